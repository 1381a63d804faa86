// SPDX-License-Identifier: MIT
// A batch's worker threads: each runs the work once, on a stack of the size
// they promise, and all have finished when they go.

#include "model/demo/worker_threads.h"

#include <QtTest>

#include <atomic>

using huevane::WorkerThreads;

class WorkerThreadsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachThreadRunsTheWorkOnItsStack_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("more than the stack cache holds at 8 MB") << 16;
    }

    void eachThreadRunsTheWorkOnItsStack()
    {
        QFETCH(int, count);
        std::atomic<int> runs = 0;
        std::atomic<int> wrongStacks = 0;
        {
            const WorkerThreads workers(
                [&] {
                    pthread_attr_t attributes;
                    std::size_t bytes = 0;
                    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
                        pthread_attr_getstacksize(&attributes, &bytes);
                        pthread_attr_destroy(&attributes);
                    }
                    if (bytes < WorkerThreads::kStackBytes ||
                        bytes >= 2 * WorkerThreads::kStackBytes)
                        ++wrongStacks;
                    ++runs;
                },
                count);
        }
        // Joined as they went: every run is counted by now.
        QCOMPARE(runs.load(), count);
        QCOMPARE(wrongStacks.load(), 0);
    }
};

QTEST_GUILESS_MAIN(WorkerThreadsTest)
#include "worker_threads_test.moc"
