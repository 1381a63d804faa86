// SPDX-License-Identifier: MIT
#include "editor/colour_tools.h"

#include "editor/model_text.h"
#include "editor/palette_editor.h"
#include "editor/sheet_session.h"
#include "model/huevane_error.h"
#include "model/palette/colour_clipboard.h"

#include <QCoreApplication>

#include <vector>

namespace huevane {

// Holds references only: the session and the editor must outlive this object.
ColourTools::ColourTools(SheetSession& session, PaletteEditor& editor)
    : m_session(session), m_editor(editor)
{}

// With three different entries selected, at least one lies between the first and the last, so the
// ramp has something to fill.
bool ColourTools::canRamp() const
{
    return m_session.isOpen() && m_editor.selection().count() >= 3;
}

bool ColourTools::canSwap() const
{
    return m_session.isOpen() && m_editor.selection().count() == 2;
}

void ColourTools::ramp()
{
    // Asked first because canRamp is also false without an open sheet, and the message about the
    // selection would then mislead.
    m_session.requireOpen(QCoreApplication::translate("ColourTools", "Ramp"));
    if (!canRamp())
        throw HuevaneError(toUtf8(QCoreApplication::translate(
            "ColourTools", "Ramp needs at least three selected entries: select the "
                           "two ends and one between (Shift or Ctrl and a press "
                           "on the grid).")));
    // Only the two ends are passed on: a selection of 3, 5 and 9 ramps from 3 to 9, including
    // entries between them that are not selected.
    const std::vector<int> entries = m_editor.selectedEntries();
    m_session.ramp(entries.front(), entries.back());
}

void ColourTools::swap()
{
    m_session.requireOpen(QCoreApplication::translate("ColourTools", "Swap"));
    if (!canSwap())
        throw HuevaneError(toUtf8(QCoreApplication::translate(
            "ColourTools", "Swap needs exactly two selected entries (Ctrl and a "
                           "press on the grid adds one).")));
    // canSwap has made sure of exactly two entries, so front and back are different ones.
    const std::vector<int> entries = m_editor.selectedEntries();
    m_session.swap(entries.front(), entries.back());
}

void ColourTools::previewAdjustment(const ColourAdjustment& adjustment)
{
    m_session.previewAdjustment(m_editor.selectedEntries(), adjustment);
}

void ColourTools::finishAdjustment(const std::optional<ColourAdjustment>& chosen)
{
    // The preview ends in both cases, and before the edit, so that the chosen values are applied
    // to the original colours and not on top of the previewed ones. Without chosen values this is
    // all that happens.
    m_session.endAdjustmentPreview();
    if (chosen)
        m_session.adjustColours(m_editor.selectedEntries(), *chosen);
}

QString ColourTools::copyText() const
{
    std::vector<ColorValue> colours;
    for (const int e : m_editor.selectedEntries())
        colours.push_back(m_session.document().color(e));
    return QString::fromStdString(coloursAsText(colours));
}

void ColourTools::paste(const QString& text)
{
    m_session.requireOpen(QCoreApplication::translate("ColourTools", "Paste"));
    // Parsed before the session is asked to change anything, so text without a colour ends in the
    // error below with no edit made.
    const std::vector<ColorValue> colours = coloursFromText(text.toStdString());
    if (colours.empty())
        throw HuevaneError(toUtf8(QCoreApplication::translate(
            "ColourTools", "The clipboard holds no colour to paste: Paste takes "
                           "lines of #RRGGBB, RRGGBB or \"R G B\".")));
    // Only the anchor matters here; how many entries are selected does not limit the paste.
    m_session.pasteColours(m_editor.selectedIndex(), colours);
}

} // namespace huevane
