// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace huevane {

// Where the Scripts panel looks for scripts: the "scripts" folder of the
// first of these places that has one.
struct ScriptFolderPlaces
{
    QString chosen;     // the folder chosen in Settings › "Scripts folder..." (itself)
    QString startDir;   // the folder the program started in
    QString sheetDir;   // the open sheet's folder; empty while none is open
    QString dataHome;   // $XDG_DATA_HOME; its scripts are data/huevane/scripts
    QString samplesDir; // the installed samples

    // The places as this process finds them: $XDG_DATA_HOME, or
    // $HOME/.local/share when it is unset, empty or not an absolute path;
    // the samples installed beside the program (prefix/share/huevane/samples
    // for prefix/bin/huevane).
    static ScriptFolderPlaces fromEnvironment(const QString& chosen, const QString& startDir,
                                              const QString& sheetFile);
};

// The folders looked at, in order, each with a trailing "/"; places that are
// not given are left out.
QStringList scriptFolderCandidates(const ScriptFolderPlaces& places);

// The first candidate that is a folder; the start folder's scripts folder
// when none is, so that the list is empty and its tooltip still says where
// it looked first.
QString findScriptFolder(const ScriptFolderPlaces& places);

} // namespace huevane
