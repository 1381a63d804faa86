// SPDX-License-Identifier: MIT
// Fills in the lists that huevane-cli's manual page and bash completion take
// from the program's tables, at build time:
//
//   huevane_fill_docs TEMPLATE OUT
//
// writes TEMPLATE to OUT with every "@@name@@" replaced by the list of that
// name; a name it does not know stops it with status 1, writing nothing, so
// that a misspelt marker fails the build. The other "@...@" names are left
// for cmake --install.

#include "model/palette/palette_formats.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

using namespace huevane;

namespace {

// The manual's PALETTE FILES list: a tagged paragraph a format.
std::string manPaletteFormats()
{
    std::string text;
    for (const PaletteFormatEntry& entry : paletteFormats())
        text += ".TP\n.B ." + std::string(entry.extension) + '\n' + std::string(entry.name) + '\n';
    text.pop_back();
    return text;
}

// The completion's pattern of palette file names: "gpl|pal|act|hex".
std::string completionPaletteExtensions()
{
    std::string text;
    for (const PaletteFormatEntry& entry : paletteFormats())
        text += (text.empty() ? "" : "|") + std::string(entry.extension);
    return text;
}

const std::map<std::string, std::string (*)()>& lists()
{
    static const std::map<std::string, std::string (*)()> table = {
        {"man-palette-formats", manPaletteFormats},
        {"palette-extensions", completionPaletteExtensions},
        {"palette-extension-list", paletteExtensionList},
    };
    return table;
}

// text with its markers filled in; throws the name of a marker it does not
// know.
std::string filled(const std::string& text)
{
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("@@", from)) != std::string::npos;) {
        const std::size_t end = text.find("@@", at + 2);
        if (end == std::string::npos)
            throw std::string("an unclosed @@");
        const std::string name = text.substr(at + 2, end - at - 2);
        const auto list = lists().find(name);
        if (list == lists().end())
            throw "no list named \"" + name + "\"";
        out += text.substr(from, at - from) + list->second();
        from = end + 2;
    }
    return out + text.substr(from);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: huevane_fill_docs TEMPLATE OUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in) {
        std::cerr << "huevane_fill_docs: cannot read " << argv[1] << '\n';
        return 1;
    }
    try {
        const std::string out = filled(text);
        std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
        if (!(file << out) || !file.flush()) {
            std::cerr << "huevane_fill_docs: cannot write " << argv[2] << '\n';
            return 1;
        }
    } catch (const std::string& problem) {
        std::cerr << "huevane_fill_docs: " << argv[1] << ": " << problem << '\n';
        return 1;
    }
    return 0;
}
