#include "model/sheet_document.h"

#include "model/huevane_error.h"
#include "model/safe_file.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

namespace huevane {

SheetDocument::SheetDocument()
    : m_WorkBuffer(std::make_unique<std::array<quint8, geo::kWorkBufferSize>>()),
      m_bandScratch(std::make_unique<std::array<quint8, geo::kBandSize>>())
{
    m_WorkBuffer->fill(0);
    m_bandScratch->fill(0);
}

void SheetDocument::open(const QString& path)
{
    QByteArray bytes = readWholeFile(path, geo::kWorkBufferSize);
    SheetHeader header;
    try {
        header = checkSheet(bytes);
    } catch (const HuevaneError& e) {
        throw HuevaneError(
            QStringLiteral("Cannot open \"%1\": %2").arg(QDir::toNativeSeparators(path), e.text()));
    }
    replace(std::move(bytes), header, QFileInfo(path).absoluteFilePath());
    reloadPaletteTable();
}

void SheetDocument::replace(QByteArray bytes, const SheetHeader& header, QString fileName)
{
    m_SheetStream = std::move(bytes);
    m_SheetStream.detach();
    m_header = header;
    m_SheetFileName = std::move(fileName);
}

void SheetDocument::reloadPaletteTable()
{
    std::memcpy(m_PaletteTable.data(), m_SheetStream.constData() + geo::kColorTableOffset,
                m_PaletteTable.size());
}

void SheetDocument::writeBackPaletteTable()
{
    std::memcpy(m_SheetStream.data() + geo::kColorTableOffset, m_PaletteTable.data(),
                m_PaletteTable.size());
}

void SheetDocument::save() const
{
    if (!isOpen())
        throw HuevaneError(QStringLiteral("No sheet is open, so there is nothing to save."));
    writeFileSafely(m_SheetFileName, m_SheetStream);
}

} // namespace huevane
