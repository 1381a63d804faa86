#include "editor/sheet_session.h"

#include "model/huevane_error.h"
#include "model/palette_file.h"

namespace huevane {

SheetSession::SheetSession(QObject* parent) : QObject(parent) {}

void SheetSession::openSheet(const QString& path)
{
    m_document.open(path);
    refresh();
    Q_EMIT opened();
}

void SheetSession::openDocument(SheetDocument document)
{
    m_document = std::move(document);
    refresh();
    Q_EMIT opened();
}

void SheetSession::save()
{
    m_document.save();
    refresh();
}

void SheetSession::refresh()
{
    if (!m_document.isOpen())
        return;
    m_view.drawGrid(m_document);
    m_view.decodeSheet(m_document);
    Q_EMIT picturesChanged();
}

void SheetSession::edit(const QString& step,
                        const std::function<ByteChange(SheetDocument&)>& operation)
{
    // The undo history takes the step and its change from here.
    Q_UNUSED(step);
    const ByteChange change = operation(m_document);
    refresh();
    if (!change.isEmpty())
        Q_EMIT documentChanged();
}

void SheetSession::requireOpen(const QString& command) const
{
    if (!m_document.isOpen()) {
        throw HuevaneError(
            QStringLiteral("No sheet is open: open a sheet before \"%1\".").arg(command));
    }
}

void SheetSession::command(const QString& name,
                           const std::function<ByteChange(SheetDocument&)>& operation)
{
    requireOpen(name);
    edit(name, operation);
}

void SheetSession::setOldTarselPortraitMode(bool on)
{
    if (on == m_oldTarselPortraitMode)
        return;
    m_oldTarselPortraitMode = on;
    Q_EMIT portraitModeChanged();
}

void SheetSession::setColor(int index, ColorValue colour)
{
    edit(QStringLiteral("Colour"), [&](SheetDocument& d) { return d.setColor(index, colour); });
}

void SheetSession::copyEntry(int from, int to)
{
    edit(QStringLiteral("Copy Single"), [&](SheetDocument& d) { return d.copyEntry(from, to); });
}

void SheetSession::copyPalette(int fromRow, int toRow)
{
    edit(QStringLiteral("Copy Row"),
         [&](SheetDocument& d) { return d.copyPalette(fromRow, toRow); });
}

void SheetSession::previewRow(int row)
{
    edit(QStringLiteral("Color Edit"),
         [&](SheetDocument& d) { return d.previewRow(row, m_oldTarselPortraitMode); });
}

void SheetSession::nullPalette()
{
    command(QStringLiteral("Null palette"),
            [&](SheetDocument& d) { return d.nullPalette(m_oldTarselPortraitMode); });
}

void SheetSession::convertToNewLayout()
{
    command(QStringLiteral("Convert to new tarsel"),
            [](SheetDocument& d) { return d.convertToNewLayout(); });
}

void SheetSession::revertToOldLayout()
{
    command(QStringLiteral("Revert to old tarsel"),
            [](SheetDocument& d) { return d.revertToOldLayout(); });
}

void SheetSession::importPalette(int row, const QList<ColorValue>& colours)
{
    command(QStringLiteral("Import palette"),
            [&](SheetDocument& d) { return d.importPalette(row, colours); });
}

void SheetSession::exportPalette(int row, const QString& path) const
{
    requireOpen(QStringLiteral("Export palette"));
    writePaletteFile(path, m_document.palette(row),
                     exportedPaletteName(m_document.SheetFileName(), row));
}

void SheetSession::moveMarker(int from, int to)
{
    m_view.moveMarker(from, to);
    Q_EMIT picturesChanged();
}

} // namespace huevane
