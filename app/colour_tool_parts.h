// SPDX-License-Identifier: MIT
#pragma once

// What the window's palette handlers share: the palette files' filters for
// the file dialogs, and which selection a press with modifiers makes.

#include "editor/palette_editor.h"

#include <QStringList>
#include <Qt>

// Every palette format, then each on its own.
inline const QStringList& paletteFilesToOpen()
{
    static const QStringList filters = {
        QStringLiteral("Palette files (*.gpl *.pal *.act *.hex)"),
        QStringLiteral("GIMP palette (*.gpl)"), QStringLiteral("JASC palette (*.pal)"),
        QStringLiteral("Adobe color table (*.act)"), QStringLiteral("Hex colours (*.hex)")};
    return filters;
}

// For a save, one format a filter.
inline QStringList paletteFilesToSave()
{
    return paletteFilesToOpen().mid(1);
}

// Shift selects a run from the anchor, Ctrl adds or removes one entry.
inline huevane::SelectionKey selectionKeyOf(Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::ShiftModifier))
        return huevane::SelectionKey::Range;
    if (modifiers.testFlag(Qt::ControlModifier))
        return huevane::SelectionKey::Toggle;
    return huevane::SelectionKey::None;
}
