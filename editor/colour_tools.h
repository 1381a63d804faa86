// SPDX-License-Identifier: MIT
#pragma once

#include "model/palette/colour_adjust.h"

#include <QString>
#include <optional>

namespace huevane {

class PaletteEditor;
class SheetSession;

// The palette tools on the colour editor's selection: the Colours menu
// (Adjust, Ramp, Swap) and the clipboard's Copy and Paste. Each edit is one
// step of the session's history; the sliders and the swatch then show the
// anchor as the edit left it.
class ColourTools
{
public:
    ColourTools(SheetSession& session, PaletteEditor& editor);

    // Ramp needs at least three selected entries, Swap exactly two.
    bool canRamp() const;
    bool canSwap() const;
    // The entries strictly between the first and the last selected entry
    // become the ramp between those two.
    void ramp();
    // The two selected entries exchange their colours.
    void swap();

    // The Adjust Colours dialog on the selected entries: every change shows at
    // once; finish with the dialog's values (OK) makes one step of them, and
    // without (Cancel) leaves the bytes as they were.
    void previewAdjustment(const ColourAdjustment& adjustment);
    void finishAdjustment(const std::optional<ColourAdjustment>& chosen);

    // The selected entries' colours, one "#RRGGBB" line each in table order.
    QString copyText() const;
    // Writes the colours of text's lines from the anchor on, at most to the
    // end of its palette. Throws HuevaneError, changing nothing, when the
    // text holds no colour.
    void paste(const QString& text);

private:
    SheetSession& m_session;
    PaletteEditor& m_editor;
};

} // namespace huevane
