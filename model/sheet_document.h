#pragma once

#include "model/geometry.h"
#include "model/palette_table.h"
#include "model/sheet_format.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstring>
#include <memory>
#include <span>

namespace huevane {

// The open sheet: the whole file, byte for byte, and the only copy of the
// document. Every edit changes these bytes in place; the views are derived
// from them. Holds the colour table as it was last read (PaletteTable) and the
// fixed work area that whole-file edits go through (WorkBuffer).
class SheetDocument
{
public:
    SheetDocument();

    // Reads and checks path, then makes it the document with its colour table
    // read. On failure the document stays exactly as it was.
    void open(const QString& path);

    // Replaces the document with checked bytes that came from fileName.
    void replace(QByteArray bytes, const SheetHeader& header, QString fileName);

    bool isOpen() const { return !m_SheetFileName.isEmpty(); }
    qsizetype size() const { return m_SheetStream.size(); }
    const QByteArray& SheetStream() const { return m_SheetStream; }
    const QString& SheetFileName() const { return m_SheetFileName; }
    const SheetHeader& header() const { return m_header; }

    // The colour table as the last reload read it.
    const PaletteTableBytes& PaletteTable() const { return m_PaletteTable; }
    PaletteTableBytes& PaletteTable() { return m_PaletteTable; }
    void reloadPaletteTable();
    // Writes all 1,024 bytes of PaletteTable at file offset 54.
    void writeBackPaletteTable();

    // Copies the document into WorkBuffer (index = file offset), lets edit
    // change it, and writes the document's size in bytes back. edit receives the
    // whole 262,144-byte buffer and the document size.
    template <class Edit> void wholeFileEdit(Edit&& edit)
    {
        const qsizetype n = m_SheetStream.size();
        quint8* buffer = m_WorkBuffer->data();
        std::memcpy(buffer, m_SheetStream.constData(), size_t(n));
        edit(std::span<quint8, geo::kWorkBufferSize>(*m_WorkBuffer), n);
        std::memcpy(m_SheetStream.data(), buffer, size_t(n));
    }

    // The document's bytes for an edit in place (index = file offset).
    std::span<quint8> editableBytes()
    {
        return {reinterpret_cast<quint8*>(m_SheetStream.data()), size_t(m_SheetStream.size())};
    }

    // The band conversion's scratch area, apart from the document's bytes.
    std::span<quint8, geo::kBandSize> bandScratch() { return *m_bandScratch; }

    // Writes the document unchanged to SheetFileName.
    void save() const;

private:
    QByteArray m_SheetStream;
    QString m_SheetFileName;
    SheetHeader m_header;
    PaletteTableBytes m_PaletteTable{};
    std::unique_ptr<std::array<quint8, geo::kWorkBufferSize>> m_WorkBuffer;
    std::unique_ptr<std::array<quint8, geo::kBandSize>> m_bandScratch;
};

} // namespace huevane
