#include "editor/sheet_session.h"

#include "model/band_conversion.h"
#include "model/huevane_error.h"
#include "model/palette_bank.h"

namespace huevane {

void SheetSession::openSheet(const QString& path)
{
    m_document.open(path);
    Refresh();
}

void SheetSession::save()
{
    m_document.save();
    Refresh();
}

void SheetSession::Refresh()
{
    if (!m_document.isOpen())
        return;
    m_document.reloadPaletteTable();
    m_view.drawGrid(m_document.PaletteTable());
    m_view.decodeSheet(m_document);
}

void SheetSession::changepalette(int spritePalette, int portraitPalette)
{
    paletteBankRewrite(m_document, spritePalette, portraitPalette, m_oldTarselPortraitMode);
    Refresh();
}

void SheetSession::Converttonewtarsel1Click()
{
    requireOpen(QStringLiteral("Convert to new tarsel"));
    convertToNewTarsel(m_document);
    changepalette(1, 1);
}

void SheetSession::Reverttooldtarsel1Click()
{
    requireOpen(QStringLiteral("Revert to old tarsel"));
    revertToOldTarsel(m_document);
    changepalette(1, 1);
}

void SheetSession::requireOpen(const QString& command) const
{
    if (!m_document.isOpen()) {
        throw HuevaneError(
            QStringLiteral("No sheet is open: open a sheet before \"%1\".").arg(command));
    }
}

} // namespace huevane
