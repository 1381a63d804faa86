// SPDX-License-Identifier: MIT
#pragma once

// A colour-table entry's colour read from a document's bytes, as the tests
// compare it and QtTest prints it.

#include <QByteArray>
#include <QString>
#include <QtTest>

namespace testsupport {

struct Rgb
{
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

inline char* toString(const Rgb& c)
{
    return QTest::toString(QStringLiteral("%1, %2, %3").arg(c.red).arg(c.green).arg(c.blue));
}

inline Rgb entryOf(const QByteArray& bytes, int e)
{
    const qsizetype at = 54 + 4 * e;
    return {quint8(bytes[at + 2]), quint8(bytes[at + 1]), quint8(bytes[at])};
}

} // namespace testsupport
