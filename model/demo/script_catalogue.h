#pragma once

// The script catalogue: the ".script" files below the scripts folder of the
// folder the program started in, each listed under its bare name and
// remembering the file it came from, so that choosing it runs that very file.

#include <QList>
#include <QString>

namespace huevane {

struct ScriptEntry
{
    QString name;     // the file name with every ".script" removed, ignoring case
    QString filePath; // the file itself

    bool operator==(const ScriptEntry&) const = default;
};

// How far a search goes, so that a deep or huge tree (or a link that leads
// somewhere vast) cannot hold the window up: folders more than maxDepth
// levels below the first are not searched, and the search stops once
// maxEntries scripts and folders have been found.
struct ScriptSearchLimits
{
    int maxDepth = 64;
    std::ptrdiff_t maxEntries = 50000;
};

struct ScriptSearch
{
    QList<ScriptEntry> entries;
    bool tooDeep = false; // some folders lay deeper than the limit
    bool tooMany = false; // the search stopped at the entry limit

    bool cut() const { return tooDeep || tooMany; }
    // One line saying why the list is not complete, empty when it is.
    QString cutNotice(const ScriptSearchLimits& limits = {}) const;
};

// StartDir's scripts folder, with the platform's separators and a trailing one.
QString scriptFolder(const QString& startDir);

// The files of folder matching mask (ignoring case), hidden ones included, in
// name order ignoring case; then each subfolder in the same order, depth
// first. Folders whose name begins with "." are skipped, and no folder is
// searched twice (a link back up the tree ends there): folders are told
// apart by device and inode, so the search takes time in proportion to the
// entries it finds. A folder that cannot be read contributes nothing.
ScriptSearch searchScripts(const QString& folder, const QString& mask,
                           const ScriptSearchLimits& limits = {});

// Appends what searchScripts finds to list.
void FindFiles(QList<ScriptEntry>& list, const QString& folder, const QString& mask);

// Every script below StartDir's scripts folder, in the order of searchScripts.
// A missing or empty folder gives an empty list.
ScriptSearch searchDemoScripts(const QString& startDir);
QList<ScriptEntry> findDemoScripts(const QString& startDir);

} // namespace huevane
