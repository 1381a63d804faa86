// SPDX-License-Identifier: MIT
#pragma once

// The runs of changed bytes as plain values: found one byte at a time between
// two versions, or read from a record, so that the two can be compared.

#include "editor/model_text.h"
#include "model/sheet/byte_change.h"

#include <QByteArray>
#include <QList>

namespace testsupport {

struct ByteRun
{
    qsizetype offset;
    QByteArray before;
    QByteArray after;

    bool operator==(const ByteRun&) const = default;
};

// The maximal runs of bytes in which a and b differ, each at offset plus its
// index.
inline QList<ByteRun> differences(const QByteArray& a, const QByteArray& b, qsizetype offset = 0)
{
    QList<ByteRun> runs;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == b[i])
            continue;
        qsizetype j = i;
        while (j < a.size() && a[j] != b[j])
            ++j;
        runs.append({offset + i, a.mid(i, j - i), b.mid(i, j - i)});
        i = j;
    }
    return runs;
}

// How many changed bytes the runs hold.
inline qsizetype byteCount(const QList<ByteRun>& runs)
{
    qsizetype n = 0;
    for (const ByteRun& r : runs)
        n += r.before.size();
    return n;
}

inline QList<ByteRun> runsOf(const huevane::ByteChange& change)
{
    QList<ByteRun> runs;
    for (qsizetype i = 0; i < change.runCount(); ++i) {
        const huevane::ByteChange::Run r = change.run(i);
        runs.append(
            {qsizetype(r.offset), huevane::toQByteArray(r.before), huevane::toQByteArray(r.after)});
    }
    return runs;
}

} // namespace testsupport
