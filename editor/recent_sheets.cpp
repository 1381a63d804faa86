// SPDX-License-Identifier: MIT
#include "editor/recent_sheets.h"

namespace huevane {

// Keeps the list in memory and searches it linearly, letting the first of equal paths from a
// loaded list win.
void RecentSheets::setPaths(const QStringList& paths)
{
    m_paths.clear();
    for (const QString& path : paths) {
        if (!path.isEmpty() && !m_paths.contains(path) && m_paths.size() < kLimit)
            m_paths << path;
    }
}

void RecentSheets::add(const QString& path)
{
    // Removing first moves a known path instead of doubling it.
    m_paths.removeAll(path);
    m_paths.prepend(path);
    if (m_paths.size() > kLimit)
        m_paths.resize(kLimit);
}

void RecentSheets::remove(const QString& path)
{
    m_paths.removeAll(path);
}

} // namespace huevane
