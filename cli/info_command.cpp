// SPDX-License-Identifier: MIT
// info: what a sheet holds, for people or, with --json, for other programs.

#include "cli/command.h"

#include "editor/model_text.h"
#include "model/demo/demo_composer.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/palette/color_value.h"
#include "model/palette/entry_runs.h"
#include "model/palette/palette_format.h"
#include "model/sheet/entry_use.h"
#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"

#include <array>
#include <vector>

namespace huevane::cli {

namespace {

struct PaletteFacts
{
    QStringList colors; // RRGGBB
    bool used = false;
    qint64 pixels = 0;
};

struct SheetFacts
{
    QString file;
    qint64 size = 0;
    SheetHeader header;
    std::array<PaletteFacts, geo::kPaletteCount> palettes;
    QList<std::pair<int, QString>> offGrid; // entry and its RRGGBB
    std::vector<int> unused;                // the entries no pixel holds
};

SheetFacts factsOf(const QString& path)
{
    const SheetDocument document = openSheet(path);
    SheetFacts facts;
    facts.file = toQString(absoluteFileName(toUtf8(path)));
    facts.size = document.size();
    facts.header = document.header();
    const SheetHeader& h = facts.header;
    const quint8* bytes = document.bytes().data();
    for (int row = 0; row < h.height; ++row) {
        const quint8* line = bytes + geo::kPixelOffset + h.stride * row;
        for (int x = 0; x < h.width; ++x)
            ++facts.palettes[size_t(line[x] >> 4)].pixels;
    }
    for (int p = 0; p < geo::kPaletteCount; ++p) {
        PaletteFacts& palette = facts.palettes[size_t(p)];
        for (ColorValue c : document.palette(p))
            palette.colors << toQString(rgbHex(c));
        palette.used = paletteInUse(document, p % geo::kSpritePaletteCount);
    }
    for (int e = 0; e < geo::kColorCount; ++e) {
        const ColorValue c = document.color(e);
        if (quantisedColor(c) != c)
            facts.offGrid.append({e, toQString(rgbHex(c))});
    }
    facts.unused = unusedEntries(entryPixelCounts(document));
    return facts;
}

QString text(const SheetFacts& f)
{
    QString out;
    // Shown as messages show names: a line break in one cannot fake a line.
    out += QStringLiteral("file: ") + toQString(HuevaneError::escapeControls(toUtf8(f.file))) +
           QLatin1Char('\n');
    out += QStringLiteral("size: ") + toQString(groupedNumber(f.size)) + QStringLiteral(" bytes\n");
    out += QStringLiteral("picture: %1 x %2 pixels%3\n")
               .arg(f.header.width)
               .arg(f.header.height)
               .arg(f.header.topDown ? QStringLiteral(" (stored top-down)") : QString());
    for (int p = 0; p < geo::kPaletteCount; ++p) {
        const PaletteFacts& palette = f.palettes[size_t(p)];
        out += QStringLiteral("palette %1: %2  used: %3  pixels: %4\n")
                   .arg(p, 2)
                   .arg(palette.colors.join(QLatin1Char(' ')),
                        palette.used ? QStringLiteral("yes") : QStringLiteral("no"))
                   .arg(palette.pixels);
    }
    QStringList offGrid;
    for (const auto& [entry, color] : f.offGrid)
        offGrid << QStringLiteral("%1 (%2)").arg(entry).arg(color);
    out += QStringLiteral("entries off the 5-bit grid: ") +
           (offGrid.isEmpty() ? QStringLiteral("none") : offGrid.join(QStringLiteral(", "))) +
           QLatin1Char('\n');
    out += QStringLiteral("unused entries: ") + QString::fromStdString(entryRunsText(f.unused)) +
           QLatin1Char('\n');
    return out;
}

// A JSON string. A byte of a name that is not UTF-8 is written as the escape
// of its kept character (\udcXX, file_name.h), so that a reader that keeps
// such bytes the same way gets the name's bytes back.
QString jsonString(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (const QChar ch : s) {
        const char16_t c = ch.unicode();
        if (c == u'"' || c == u'\\')
            out += QLatin1Char('\\') + ch;
        else if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || ch.isSurrogate())
            out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        else
            out += ch;
    }
    return out + QLatin1Char('"');
}

QString jsonText(const SheetFacts& f)
{
    const auto strings = [](const QStringList& list) {
        QStringList quoted;
        for (const QString& s : list)
            quoted << jsonString(s);
        return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
    };
    // "format" numbers this layout: raised when a key changes meaning or goes.
    QString out = QStringLiteral("{\n  \"format\": 1,\n");
    out += QStringLiteral("  \"file\": %1,\n").arg(jsonString(f.file));
    out += QStringLiteral("  \"size\": %1,\n").arg(f.size);
    out += QStringLiteral("  \"width\": %1,\n  \"height\": %2,\n  \"topDown\": %3,\n")
               .arg(f.header.width)
               .arg(f.header.height)
               .arg(f.header.topDown ? QStringLiteral("true") : QStringLiteral("false"));
    out += QStringLiteral("  \"palettes\": [\n");
    for (int p = 0; p < geo::kPaletteCount; ++p) {
        const PaletteFacts& palette = f.palettes[size_t(p)];
        out += QStringLiteral(
                   "    {\"palette\": %1, \"colours\": %2, \"used\": %3, \"pixels\": %4}%5\n")
                   .arg(p)
                   .arg(strings(palette.colors),
                        palette.used ? QStringLiteral("true") : QStringLiteral("false"))
                   .arg(palette.pixels)
                   .arg(p + 1 < geo::kPaletteCount ? QStringLiteral(",") : QString());
    }
    out += QStringLiteral("  ],\n  \"offGrid\": [");
    QStringList offGrid;
    for (const auto& [entry, color] : f.offGrid)
        offGrid
            << QStringLiteral("{\"entry\": %1, \"colour\": %2}").arg(entry).arg(jsonString(color));
    out += offGrid.join(QStringLiteral(", ")) + QStringLiteral("],\n  \"unusedEntries\": [");
    QStringList unused;
    for (const int e : f.unused)
        unused << QString::number(e);
    out += unused.join(QStringLiteral(", ")) + QStringLiteral("]\n}\n");
    return out;
}

} // namespace

int infoCommand(const Invocation& inv)
{
    expectArgs(inv, 1);
    const SheetFacts facts = factsOf(inv.args[0]);
    inv.console->print(inv.has(Json) ? jsonText(facts) : text(facts));
    return 0;
}

} // namespace huevane::cli
