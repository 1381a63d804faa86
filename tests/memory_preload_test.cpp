// SPDX-License-Identifier: MIT
// The memory made ready beside the window's start: once released, the blocks
// the first paint cuts (a backing store, pictures, small ones) take no fresh
// pages from the system, where the same blocks without it take hundreds.

#include "app/memory_preload.h"

#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <vector>

namespace {

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Pages the system had to give while the blocks of a first paint were cut
// and written; the blocks stay held, so that nothing later reuses them.
long freshPagesOfAFirstPaint(std::vector<void*>& held)
{
    const long before = minorFaults();
    const std::size_t sizes[] = {
        std::size_t(1920) << 10, 500 << 10, 125 << 10, 64 << 10, 4 << 10, 4 << 10, 1 << 10};
    for (const std::size_t size : sizes) {
        void* block = std::malloc(size);
        std::memset(block, 1, size);
        held.push_back(block);
    }
    return minorFaults() - before;
}

} // namespace

class MemoryPreloadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void releasedMemoryServesTheFirstPaint()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer keeps a heap of its own");
#endif
        std::vector<void*> held;
        // Without a block made ready: what a first paint costs.
        long without = 0;
        {
            const MemoryPreload nothing(0);
            MemoryPreload::release();
            without = freshPagesOfAFirstPaint(held);
        }
        long with = 0;
        {
            const MemoryPreload preload(MemoryPreload::kFirstPaintBytes);
            MemoryPreload::release();
            with = freshPagesOfAFirstPaint(held);
        }
        for (void* block : held)
            std::free(block);
        QVERIFY2(without > 400, qPrintable(QString::number(without)));
        QVERIFY2(with < 40, qPrintable(QString::number(with)));
    }
};

QTEST_GUILESS_MAIN(MemoryPreloadTest)
#include "memory_preload_test.moc"
