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

// StartDir's scripts folder, with the platform's separators and a trailing one.
QString scriptFolder(const QString& startDir);

// Appends the files of folder matching mask (ignoring case), hidden ones
// included, in name order ignoring case; then searches each subfolder in the
// same order, depth first. Folders whose name begins with "." are skipped, and
// no folder is searched twice (a link back up the tree ends there). A folder
// that cannot be read contributes nothing.
void FindFiles(QList<ScriptEntry>& list, const QString& folder, const QString& mask);

// Every script below StartDir's scripts folder, in the order of FindFiles.
// A missing or empty folder gives an empty list.
QList<ScriptEntry> findDemoScripts(const QString& startDir);

} // namespace huevane
