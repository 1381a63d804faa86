// SPDX-License-Identifier: MIT
// info: what a sheet holds, for people or, with --json, for other programs.

#include "cli/command.h"

#include "model/demo/demo_composer.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/io/utf8.h"
#include "model/palette/color_value.h"
#include "model/palette/entry_runs.h"
#include "model/palette/palette_format.h"
#include "model/sheet/entry_use.h"
#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"
#include "model/sheet/sheet_format.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace huevane::cli {

namespace {

// What the report says of one palette. factsOf fills it in two passes: pixels while it walks the
// picture, then colors and used.
struct PaletteFacts
{
    std::vector<std::string> colors; // RRGGBB
    bool used = false;
    // Counted by the high four bits of each pixel, independently of how used is decided.
    std::int64_t pixels = 0;
};

// Everything that text and jsonText print, gathered once, so that both forms report the same facts
// and neither has to go back to the document.
struct SheetFacts
{
    std::string file;
    std::int64_t size = 0;
    SheetHeader header;
    std::array<PaletteFacts, geo::kPaletteCount> palettes;
    std::vector<std::pair<int, std::string>> offGrid; // entry and its RRGGBB
    std::vector<int> unused;                          // the entries no pixel holds
};

// Opens the sheet, copies out what the report needs and lets the document go on return, so nothing
// in the result may point into its bytes.
SheetFacts factsOf(const std::string& path)
{
    const SheetDocument document = openSheet(path);
    SheetFacts facts;
    facts.file = absoluteFileName(path);
    facts.size = document.size();
    facts.header = document.header();
    const SheetHeader& h = facts.header;
    const std::uint8_t* bytes = document.bytes().data();
    // Rows are taken in stored order whatever topDown says, as a count does not depend on it. Only
    // the first width bytes of each stride are read; padding after them would otherwise be counted
    // as pixels.
    for (int row = 0; row < h.height; ++row) {
        const std::uint8_t* line = bytes + geo::kPixelOffset + h.stride * row;
        // The high four bits of a pixel are its palette and the low four its place there: 0x3A
        // counts for palette 3. The shift gives 0 to 15, so palettes must have sixteen elements.
        for (int x = 0; x < h.width; ++x)
            ++facts.palettes[size_t(line[x] >> 4)].pixels;
    }
    for (int p = 0; p < geo::kPaletteCount; ++p) {
        PaletteFacts& palette = facts.palettes[size_t(p)];
        for (ColorValue c : document.palette(p))
            palette.colors.push_back(rgbHex(c));
        // Asked about the remainder, so palettes whose numbers differ by a multiple of
        // kSpritePaletteCount share one answer, while pixels is counted for each by itself.
        palette.used = paletteInUse(document, p % geo::kSpritePaletteCount);
    }
    // An entry is off the grid when quantising would change its colour. Walking the table upwards
    // keeps the list in entry order.
    for (int e = 0; e < geo::kColorCount; ++e) {
        const ColorValue c = document.color(e);
        if (quantisedColor(c) != c)
            facts.offGrid.emplace_back(e, rgbHex(c));
    }
    facts.unused = unusedEntries(entryPixelCounts(document));
    return facts;
}

// The separator goes only between parts, never after the last: "a" and "b" with ", " give "a, b",
// and an empty list gives an empty string. The JSON arrays rely on both.
std::string joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i == 0 ? std::string() : std::string(separator)) + parts[i];
    return out;
}

// Picks between two words; jsonText uses it with "true" and "false" for its bare booleans.
std::string yesNo(bool value, const char* yes, const char* no)
{
    return value ? yes : no;
}

std::string text(const SheetFacts& f)
{
    std::string out;
    // Shown as messages show names: a line break in one cannot fake a line.
    out += "file: " + HuevaneError::escapeControls(f.file) + "\n";
    out += "size: " + groupedNumber(f.size) + " bytes\n";
    out += "picture: " + std::to_string(f.header.width) + " x " + std::to_string(f.header.height) +
           " pixels" + (f.header.topDown ? " (stored top-down)" : "") + "\n";
    for (int p = 0; p < geo::kPaletteCount; ++p) {
        const PaletteFacts& palette = f.palettes[size_t(p)];
        // One-digit numbers get an extra space, so that "palette  9:" and "palette 10:" line up.
        out += std::string("palette ") + (p < 10 ? " " : "") + std::to_string(p) + ": " +
               joined(palette.colors, " ") + "  used: " + yesNo(palette.used, "yes", "no") +
               "  pixels: " + std::to_string(palette.pixels) + "\n";
    }
    // Each item reads like "17 (F8F8F8)". An empty list is printed as "none", so the line is never
    // left without a value.
    std::vector<std::string> offGrid;
    for (const auto& [entry, color] : f.offGrid)
        offGrid.push_back(std::to_string(entry) + " (" + color + ")");
    out +=
        "entries off the 5-bit grid: " + (offGrid.empty() ? "none" : joined(offGrid, ", ")) + "\n";
    out += "unused entries: " + entryRunsText(f.unused) + "\n";
    return out;
}

// "\u00e9": the JSON escape of the UTF-16 unit u.
std::string unitEscape(unsigned u)
{
    static const char* const kDigits = "0123456789abcdef";
    std::string out = "\\u";
    // Takes four bits at a time from the highest down, which keeps leading zeros: 0x7F gives the
    // digits 0, 0, 7, f. Bits above the sixteenth are dropped, so larger characters must be split
    // before they come here.
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kDigits[(u >> unsigned(shift)) & 0xFu];
    return out;
}

// A JSON string. A byte of a name that is not UTF-8 is written as the escape
// of the character the window keeps it as (\udcXX, editor/model_text.h), so
// that a reader that keeps such bytes the same way gets the name's bytes
// back; a character beyond U+FFFF is written as its two escaped surrogates.
std::string jsonString(std::string_view s)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        // Made unsigned because char may be signed, and a byte such as 0xC3 would then compare as
        // below 0x80 and be taken for ASCII.
        const auto b = std::uint8_t(s[i]);
        char32_t code = 0;
        // sequenceLength also stores the decoded character in code; a length of 0 marks a byte
        // that starts no valid sequence. For ASCII it is not called and code stays 0.
        int length = b < 0x80 ? 1 : utf8::sequenceLength(s, i, code);
        if (b < 0x80) {
            if (b == '"' || b == '\\')
                out += std::string("\\") + char(b);
            else if (b < 0x20 || b == 0x7F)
                out += unitEscape(b);
            else
                out += char(b);
        } else if (length == 0) {
            out += unitEscape(0xDC00u + b);
            length = 1;
        } else if (code >= 0x10000) {
            out += unitEscape(0xD800u + ((code - 0x10000) >> 10)) +
                   unitEscape(0xDC00u + ((code - 0x10000) & 0x3FFu));
        } else if (code <= 0x9F) {
            // U+0080 to U+009F are control characters as well, so they are escaped like those
            // below 0x20.
            out += unitEscape(code);
        } else {
            out += s.substr(i, std::size_t(length));
        }
        // length must be at least 1 here, or the loop would never end; that is why the invalid
        // byte sets it to 1.
        i += std::size_t(length);
    }
    return out + "\"";
}

// Puts the object together by hand in a fixed key order. Strings must go through jsonString, while
// numbers and booleans are written bare.
std::string jsonText(const SheetFacts& f)
{
    const auto strings = [](const std::vector<std::string>& list) {
        std::vector<std::string> quoted;
        for (const std::string& s : list)
            quoted.push_back(jsonString(s));
        return "[" + joined(quoted, ", ") + "]";
    };
    // "format" numbers this layout: raised when a key changes meaning or goes.
    std::string out = "{\n  \"format\": 1,\n";
    out += "  \"file\": " + jsonString(f.file) + ",\n";
    out += "  \"size\": " + std::to_string(f.size) + ",\n";
    out += "  \"width\": " + std::to_string(f.header.width) +
           ",\n  \"height\": " + std::to_string(f.header.height) +
           ",\n  \"topDown\": " + yesNo(f.header.topDown, "true", "false") + ",\n";
    out += "  \"palettes\": [\n";
    // JSON allows no comma after the last element, hence the test on p + 1 at the end of each
    // line.
    for (int p = 0; p < geo::kPaletteCount; ++p) {
        const PaletteFacts& palette = f.palettes[size_t(p)];
        out += "    {\"palette\": " + std::to_string(p) +
               ", \"colours\": " + strings(palette.colors) +
               ", \"used\": " + yesNo(palette.used, "true", "false") +
               ", \"pixels\": " + std::to_string(palette.pixels) + "}" +
               (p + 1 < geo::kPaletteCount ? "," : "") + "\n";
    }
    out += "  ],\n  \"offGrid\": [";
    std::vector<std::string> offGrid;
    for (const auto& [entry, color] : f.offGrid)
        offGrid.push_back("{\"entry\": " + std::to_string(entry) +
                          ", \"colour\": " + jsonString(color) + "}");
    out += joined(offGrid, ", ") + "],\n  \"unusedEntries\": [";
    // Here each entry is a number of its own, where text hands the same list to entryRunsText.
    std::vector<std::string> unused;
    for (const int e : f.unused)
        unused.push_back(std::to_string(e));
    out += joined(unused, ", ") + "]\n}\n";
    return out;
}

} // namespace

// The facts are complete before the first byte is printed, so if factsOf throws, no half report
// has gone out.
int infoCommand(const Invocation& inv)
{
    expectArgs(inv, 1);
    const SheetFacts facts = factsOf(inv.args[0]);
    inv.console->print(inv.has(Json) ? jsonText(facts) : text(facts));
    return 0;
}

} // namespace huevane::cli
