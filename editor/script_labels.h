// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace huevane {

// The lines of the Scripts panel, one for each script found below folder:
// the script's name (names[i], from the file filePaths[i]), or, when another
// script has the same name, the folder below folder that holds it and the
// name ("closeups/head"; a script in folder itself keeps its bare name).
// Where even that is shared (a.script and a.script.script are both "a"),
// the line is the file's own path below folder.
QStringList scriptLabels(const QStringList& names, const QStringList& filePaths,
                         const QString& folder);

} // namespace huevane
