// SPDX-License-Identifier: MIT
#pragma once

// The palette files' filters of the file dialogs, made from the table of
// formats, in the window's language: "Palette files (*.gpl *.pal ...)", then
// one filter a format, "GIMP palette (*.gpl)". With no translation loaded
// they are the model's own filters, character for character.

#include <QStringList>

// Every palette format, then each on its own.
QStringList paletteFilesToOpen();

// For a save, one format a filter.
QStringList paletteFilesToSave();
