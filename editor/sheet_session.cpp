#include "editor/sheet_session.h"

#include "model/band_conversion.h"
#include "model/huevane_error.h"
#include "model/palette_bank.h"

#include <cstring>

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
    m_document.reloadPaletteTable();
    m_view.drawGrid(m_document.PaletteTable());
    m_view.decodeSheet(m_document);
    Q_EMIT picturesChanged();
}

void SheetSession::edit(const QString& step, const std::function<void(SheetDocument&)>& change)
{
    Q_UNUSED(step);
    change(m_document);
    refresh();
    Q_EMIT documentChanged();
}

void SheetSession::setColor(int index, ColorValue colour)
{
    edit(QStringLiteral("Colour"), [&](SheetDocument& document) {
        setEntryColor(document.PaletteTable(), index, redOf(colour), greenOf(colour),
                      blueOf(colour));
        document.writeBackPaletteTable();
    });
}

void SheetSession::copyEntry(int from, int to)
{
    edit(QStringLiteral("Copy Single"), [&](SheetDocument& document) {
        document.wholeFileEdit([&](auto work, qsizetype) {
            std::memmove(work.data() + geo::colorEntryOffset(to),
                         work.data() + geo::colorEntryOffset(from), size_t(geo::kEntrySize));
        });
    });
}

void SheetSession::copyPalette(int fromRow, int toRow)
{
    edit(QStringLiteral("Copy Row"), [&](SheetDocument& document) {
        document.wholeFileEdit([&](auto work, qsizetype) {
            std::memmove(work.data() + geo::paletteRowOffset(toRow),
                         work.data() + geo::paletteRowOffset(fromRow), size_t(geo::kPaletteBytes));
        });
    });
}

void SheetSession::rewritePalettes(SheetDocument& document, int spritePalette,
                                   int portraitPalette) const
{
    paletteBankRewrite(document, spritePalette, portraitPalette, m_oldTarselPortraitMode);
}

void SheetSession::previewRow(int row)
{
    const int p = row % geo::kSpritePaletteCount;
    edit(QStringLiteral("Color Edit"), [&](SheetDocument& document) {
        rewritePalettes(document, p + 1, p + 1 + geo::kSpritePaletteCount);
    });
}

void SheetSession::nullPalette()
{
    const QString command = QStringLiteral("Null palette");
    requireOpen(command);
    edit(command, [&](SheetDocument& document) { rewritePalettes(document, 1, 1); });
}

void SheetSession::convertToNewLayout()
{
    moveBand(QStringLiteral("Convert to new tarsel"), convertToNewTarsel);
}

void SheetSession::revertToOldLayout()
{
    moveBand(QStringLiteral("Revert to old tarsel"), revertToOldTarsel);
}

void SheetSession::moveBand(const QString& command, void (*move)(SheetDocument&))
{
    requireOpen(command);
    edit(command, [&](SheetDocument& document) {
        move(document);
        rewritePalettes(document, 1, 1);
    });
}

void SheetSession::moveMarker(int from, int to)
{
    m_view.moveMarker(from, to);
    Q_EMIT picturesChanged();
}

void SheetSession::requireOpen(const QString& command) const
{
    if (!m_document.isOpen()) {
        throw HuevaneError(
            QStringLiteral("No sheet is open: open a sheet before \"%1\".").arg(command));
    }
}

} // namespace huevane
