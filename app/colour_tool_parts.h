// SPDX-License-Identifier: MIT
#pragma once

// What the window's palette handlers share: the palette files' filters for
// the file dialogs, and which selection a press with modifiers makes.

#include "app/palette_file_filters.h"
#include "editor/model_text.h"
#include "editor/palette_editor.h"

#include "model/palette/palette_formats.h"

#include <QStringList>
#include <Qt>

// The extension a saved name typed without one gets: the first format's.
inline QString defaultPaletteExtension()
{
    return huevane::toQString(huevane::paletteFormats().front().extension);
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
