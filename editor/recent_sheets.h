// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace huevane {

// The sheets opened or saved last: newest first, each once, at most ten.
class RecentSheets
{
public:
    static constexpr qsizetype kLimit = 10;

    const QStringList& paths() const { return m_paths; }
    // Takes a kept list: repeats and the names past the limit go.
    void setPaths(const QStringList& paths);
    // path becomes the newest.
    void add(const QString& path);
    void remove(const QString& path);
    void clear() { m_paths.clear(); }

private:
    QStringList m_paths;
};

} // namespace huevane
