// SPDX-License-Identifier: MIT
#pragma once

// A tree of script folders one inside the other, for the tests of how deep
// the catalogue searches.

#include "support/fixture_files.h"

#include <QStringList>
#include <functional>

namespace testsupport {

// Writes "level0.script" into top, "level1.script" into top/d, and so on
// down levels folders, each with content(level); returns the names in the
// order the catalogue lists them.
inline QStringList writeScriptTower(const QString& top, int levels,
                                    const std::function<QByteArray(int)>& content = {})
{
    QString folder = top;
    QStringList names;
    for (int level = 0; level < levels; ++level) {
        names << QStringLiteral("level%1").arg(level);
        writeFixture(folder + u'/' + names.last() + QStringLiteral(".script"),
                     content ? content(level) : QByteArray());
        folder += QStringLiteral("/d");
    }
    return names;
}

} // namespace testsupport
