#include "editor/sheet_session.h"

#include "model/huevane_error.h"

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
    m_view.drawGrid(m_document);
    m_view.decodeSheet(m_document);
}

void SheetSession::previewRow(int row)
{
    m_document.previewRow(row, m_oldTarselPortraitMode);
    Refresh();
}

void SheetSession::nullPalette()
{
    m_document.nullPalette(m_oldTarselPortraitMode);
    Refresh();
}

void SheetSession::Converttonewtarsel1Click()
{
    requireOpen(QStringLiteral("Convert to new tarsel"));
    m_document.convertToNewLayout();
    Refresh();
}

void SheetSession::Reverttooldtarsel1Click()
{
    requireOpen(QStringLiteral("Revert to old tarsel"));
    m_document.revertToOldLayout();
    Refresh();
}

void SheetSession::requireOpen(const QString& command) const
{
    if (!m_document.isOpen()) {
        throw HuevaneError(
            QStringLiteral("No sheet is open: open a sheet before \"%1\".").arg(command));
    }
}

} // namespace huevane
