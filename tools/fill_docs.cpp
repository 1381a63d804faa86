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

#include "cli/command.h"

#include "model/palette/palette_formats.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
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

// A word for troff, its dashes escaped.
std::string roff(std::string_view word)
{
    std::string text;
    for (char c : word)
        text += c == '-' ? std::string("\\-") : std::string(1, c);
    return text;
}

std::string lowered(std::string_view word)
{
    std::string text(word);
    for (char& c : text)
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return text;
}

// The options a command takes, as the synopsis gives each:
// ".RB [ \-\-jobs\n.IR n ]".
std::string manOptions(unsigned options)
{
    std::string text;
    for (const cli::OptionSpec& o : cli::optionSpecs()) {
        if ((options & o.flag) == 0)
            continue;
        if (*o.argument == '\0')
            text += "\n.RB [ " + roff(o.name) + " ]";
        else
            text += "\n.RB [ " + roff(o.name) + "\n.IR " + lowered(o.argument) + " ]";
    }
    return text;
}

// The manual's SYNOPSIS: a line a command, from the table of commands.
std::string manSynopsis()
{
    std::string text;
    for (const cli::CommandSpec& c : cli::commandSpecs()) {
        std::string arguments = lowered(c.arguments);
        const bool repeated = arguments.ends_with("...");
        if (repeated)
            arguments.resize(arguments.size() - 3);
        text += ".SY huevane-cli\n.B " + roff(c.name) + "\n.I " + arguments +
                (repeated ? "\n\\&..." : "") + manOptions(c.options) + '\n';
    }
    text.pop_back();
    return text;
}

// The first word of each command, once, in the table's order; with
// verbs, the second word of the commands whose first word is "palette".
std::string commandWords(bool verbs)
{
    std::string text;
    std::set<std::string> seen;
    for (const cli::CommandSpec& c : cli::commandSpecs()) {
        const std::string_view name = c.name;
        const std::size_t space = name.find(' ');
        const std::string first(name.substr(0, space));
        if (verbs && space == std::string_view::npos)
            continue;
        const std::string word = verbs ? std::string(name.substr(space + 1)) : first;
        if (seen.insert(word).second)
            text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

// The completion's options of each command: a case branch a command that
// takes any, keyed "palette adjust" for a palette verb.
std::string completionOptions()
{
    std::string text;
    for (const cli::CommandSpec& c : cli::commandSpecs()) {
        std::string options;
        for (const cli::OptionSpec& o : cli::optionSpecs()) {
            if ((c.options & o.flag) != 0)
                options += std::string(" ") + o.name;
        }
        if (!options.empty())
            text +=
                "            \"" + std::string(c.name) + "\") options+=\"" + options + "\" ;;\n";
    }
    text.pop_back();
    return text;
}

// The options that take a value, as an alternation: "jobs|files-from|...".
std::string valueOptions()
{
    std::string text;
    for (const cli::OptionSpec& o : cli::optionSpecs()) {
        if (*o.argument != '\0')
            text += (text.empty() ? "" : "|") + std::string(o.name + 2);
    }
    return text;
}

std::string commandNames()
{
    return commandWords(false);
}

std::string paletteVerbs()
{
    return commandWords(true);
}

const std::map<std::string, std::string (*)()>& lists()
{
    static const std::map<std::string, std::string (*)()> table = {
        {"man-palette-formats", manPaletteFormats},
        {"palette-extensions", completionPaletteExtensions},
        {"palette-extension-list", paletteExtensionList},
        {"man-synopsis", manSynopsis},
        {"commands", commandNames},
        {"palette-verbs", paletteVerbs},
        {"command-options", completionOptions},
        {"value-options", valueOptions},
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
