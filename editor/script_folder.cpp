// SPDX-License-Identifier: MIT
#include "editor/script_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace huevane {

namespace {

// Turns the known places into an ordered list of folder paths and picks the first that exists as a
// folder. fromEnvironment() gathers the places, scriptFolderCandidates() builds paths without
// touching the disk, and findScriptFolder() does the checking. An empty place means "not given"
// throughout.
QString folderOf(const QString& path)
{
    return QDir::cleanPath(path) + QLatin1Char('/');
}

QString scriptsBelow(const QString& folder, const QString& sub)
{
    // QDir takes an empty path as the current folder, so without this test a missing place would
    // quietly point there.
    return folder.isEmpty() ? QString() : folderOf(QDir(folder).filePath(sub));
}

} // namespace

ScriptFolderPlaces ScriptFolderPlaces::fromEnvironment(const QString& chosen,
                                                       const QString& startDir,
                                                       const QString& sheetFile)
{
    ScriptFolderPlaces places;
    places.chosen = chosen;
    places.startDir = startDir;
    if (!sheetFile.isEmpty())
        places.sheetDir = QFileInfo(sheetFile).absolutePath();
    places.dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset variable arrives as an empty string, which is not absolute either, so one test
    // covers each case.
    if (!QDir::isAbsolutePath(places.dataHome))
        places.dataHome = QDir(QDir::homePath()).filePath(QStringLiteral(".local/share"));
    // applicationDirPath() needs an application object; without one samplesDir stays empty and is
    // left out later.
    if (QCoreApplication::instance() != nullptr) {
        places.samplesDir = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral(HUEVANE_SAMPLES_FROM_BINARY));
    }
    return places;
}

QStringList scriptFolderCandidates(const ScriptFolderPlaces& places)
{
    QStringList folders;
    // The chosen folder is used directly: "/a/b" gives "/a/b/", while a start folder "/a" gives
    // "/a/scripts/".
    if (!places.chosen.isEmpty())
        folders << folderOf(places.chosen);
    for (const QString& folder : {scriptsBelow(places.startDir, QStringLiteral("scripts")),
                                  scriptsBelow(places.sheetDir, QStringLiteral("scripts")),
                                  scriptsBelow(places.dataHome, QStringLiteral("huevane/scripts")),
                                  scriptsBelow(places.samplesDir, QStringLiteral("scripts"))}) {
        if (!folder.isEmpty())
            folders << folder;
    }
    return folders;
}

QString findScriptFolder(const ScriptFolderPlaces& places)
{
    const QStringList folders = scriptFolderCandidates(places);
    for (const QString& folder : folders) {
        if (QFileInfo(folder).isDir())
            return folder;
    }
    // With no start folder either, this is an empty string.
    return scriptsBelow(places.startDir, QStringLiteral("scripts"));
}

} // namespace huevane
