// SPDX-License-Identifier: MIT
// The window's palette tools: Colours › Adjust, Ramp and Swap, Edit › Copy
// and Paste through the clipboard, File › Import and Export colour table, and
// Esc on the selection. Each handler is one call into the editor.

#include "app/colour_tool_parts.h"
#include "app/dialogs.h"
#include "app/save_target.h"
#include "app/tform1.h"
#include "editor/model_text.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

// The connections act only on signals still to come, so the closing call to showColoursState gives
// Ramp and Swap their first state.
void TForm1::wireColours()
{
    on(Adjust1, &QAction::triggered, &TForm1::Adjust1Click);
    on(Ramp1, &QAction::triggered, &TForm1::Ramp1Click);
    on(Swap1, &QAction::triggered, &TForm1::Swap1Click);
    on(Copy1, &QAction::triggered, &TForm1::Copy1Click);
    on(Paste1, &QAction::triggered, &TForm1::Paste1Click);
    on(Importcolourtable1, &QAction::triggered, &TForm1::Importcolourtable1Click);
    on(Exportcolourtable1, &QAction::triggered, &TForm1::Exportcolourtable1Click);
    on(Selectanchor1, &QAction::triggered, &TForm1::Selectanchor1Click);
    connect(&m_palette, &huevane::PaletteEditor::selectionChanged, this, &TForm1::showColoursState);
    connect(&m_session, &huevane::SheetSession::opened, this, &TForm1::showColoursState);
    showColoursState();
}

// Only Ramp and Swap are greyed out. Adjust, Copy, Import and Export are checked on the click
// instead, through requireOpen, which returns nothing and so can stop a handler only by throwing.
void TForm1::showColoursState()
{
    Ramp1->setEnabled(m_tools.canRamp());
    Swap1->setEnabled(m_tools.canSwap());
}

void TForm1::Adjust1Click()
{
    m_session.requireOpen(tr("Adjust..."));
    // A preview that fails is told once the dialog is closed, and the colours
    // go back as they were.
    std::optional<huevane::HuevaneError> failure;
    // The preview runs while the dialog is up, so its error is caught inside the callback and does
    // not unwind through the dialog. Once set, failure stays set: a later preview that works does
    // not clear it.
    const std::optional<huevane::ColourAdjustment> chosen = m_dialogs->adjustColours(
        this, [this, &failure](const huevane::ColourAdjustment& adjustment) {
            try {
                m_tools.previewAdjustment(adjustment);
            } catch (const huevane::HuevaneError& e) {
                failure = e;
            }
        });
    // Called on every outcome and before the throw, so the preview is always ended. A cancelled
    // dialog and a failed preview both arrive as nullopt.
    m_tools.finishAdjustment(failure ? std::nullopt : chosen);
    if (failure)
        throw *failure;
}

void TForm1::Ramp1Click()
{
    m_tools.ramp();
}

void TForm1::Swap1Click()
{
    m_tools.swap();
}

void TForm1::Copy1Click()
{
    m_session.requireOpen(tr("Copy"));
    QGuiApplication::clipboard()->setText(m_tools.copyText());
}

void TForm1::Paste1Click()
{
    m_tools.paste(QGuiApplication::clipboard()->text());
}

void TForm1::Importcolourtable1Click()
{
    m_session.requireOpen(tr("Import colour table"));
    const std::optional<QString> path =
        m_dialogs->openFile(this, tr("Import Colour Table"),
                            dialogFolder(QStringLiteral("importPalette")), paletteFilesToOpen());
    if (path) {
        // Kept before the import, so the folder is remembered even when the file is refused.
        // Import palette uses the same key and so starts in the same folder.
        keepDialogFolder(QStringLiteral("importPalette"), *path);
        m_session.importColourTable(*path);
    }
}

void TForm1::Exportcolourtable1Click()
{
    m_session.requireOpen(tr("Export colour table"));
    // The save dialog is an argument, so it has closed before confirmedSaveTarget weighs its
    // answer against the open sheet's path. An empty result, from either, writes nothing.
    const std::optional<QString> path = huevane::confirmedSaveTarget(
        *m_dialogs, this,
        m_dialogs->saveFile(this, tr("Export Colour Table"),
                            dialogFolder(QStringLiteral("exportPalette")), paletteFilesToSave(),
                            QStringLiteral("act")),
        huevane::toQString(m_session.document().path()), huevane::OverOpenSheet::Refused);
    if (path) {
        keepDialogFolder(QStringLiteral("exportPalette"), *path);
        m_session.exportColourTable(*path);
    }
}

void TForm1::Selectanchor1Click()
{
    m_palette.selectAnchorOnly();
}
