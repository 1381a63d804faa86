// SPDX-License-Identifier: MIT
#pragma once

// What a save dialog's choice becomes before anything is written: a name
// that holds a file is replaced only once the user agreed, and a save that
// must never go over the open sheet refuses its file, whatever the name
// that leads to it (a hard or a symbolic link).

#include <QString>
#include <optional>

class Dialogs;
class QWidget;

namespace huevane {

enum class OverOpenSheet {
    // Save As: the sheet's own file is what Save writes, and asks nothing.
    Allowed,
    // The Demo panel's Save and Export palette would destroy the sheet.
    Refused,
};

// chosen, the dialog's answer (nullopt: cancelled), once it may be written:
// when it names a regular file (or a link to one) the user is asked "FILE
// already exists. Replace it?", and Cancel gives nullopt. sheetPath is the
// open sheet's file. Throws HuevaneError, before any question, when chosen
// is the same file as the sheet (device and inode) and over is Refused.
std::optional<QString> confirmedSaveTarget(Dialogs& dialogs, QWidget* parent,
                                           const std::optional<QString>& chosen,
                                           const QString& sheetPath, OverOpenSheet over);

} // namespace huevane
