// SPDX-License-Identifier: MIT
#pragma once

// What the commands of huevane-cli share: the parsed command line, the usage
// error, and the tables of commands and options that the dispatch, the help
// texts, and (through tools/fill_docs.cpp) the manual's synopsis and the bash
// completion are made from.

#include "cli/console.h"

#include "model/demo/demo_export.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huevane {
class Picture;
class SheetDocument;
} // namespace huevane

namespace huevane::cli {

// The options; a command says which it takes.
enum Option : unsigned {
    OldPortrait = 1u << 0,
    Png = 1u << 1,
    Jobs = 1u << 2,
    Quiet = 1u << 3,
    Json = 1u << 4,
    Hue = 1u << 5,
    Saturation = 1u << 6,
    Lightness = 1u << 7,
    FilesFrom = 1u << 8,
    NullSeparated = 1u << 9,
};

// An option a command may take (all but --help and --version).
struct OptionSpec
{
    Option flag;
    const char* name;
    const char* argument; // "N" for --jobs N, else empty
    const char* text;
    char shortName = '\0'; // 'j' for -j N (or -jN); none when '\0'
};

// Every such option, in the order --help lists them.
const std::vector<OptionSpec>& optionSpecs();

// A wrong command line: exit status 2, with the usage text.
struct UsageError
{
    std::string text;
};

struct CommandSpec;

struct Invocation
{
    const CommandSpec* entry = nullptr;
    std::string command; // "demo", "palette export", ...
    std::vector<std::string> args;
    unsigned options = 0;                   // the Option flags given
    int jobs = 0;                           // --jobs N; 0 when not given
    std::map<unsigned, std::string> values; // the texts given to the other options with a value
    Console* console = nullptr;

    bool has(Option o) const { return (options & o) != 0; }
};

struct CommandSpec
{
    const char* name;        // the command words
    const char* arguments;   // "SHEET SCRIPT OUT"
    unsigned options;        // the Option flags it takes
    const char* summary;     // its lines in huevane-cli --help; may hold "\n"
    const char* description; // the body of COMMAND --help
    int (*run)(const Invocation&);
    // Its own line on the exit status, where the common one does not fit.
    const char* exitStatus = nullptr;
};

// Every command, in the order --help lists them.
const std::vector<CommandSpec>& commandSpecs();

// The commands that do not live in cli.cpp.
int infoCommand(const Invocation& inv);
int demoBatchCommand(const Invocation& inv);
int paletteAdjustCommand(const Invocation& inv);
int paletteRampCommand(const Invocation& inv);
int paletteSwapCommand(const Invocation& inv);

// Throws a UsageError unless the command got count arguments.
void expectArgs(const Invocation& inv, std::size_t count);

SheetDocument openSheet(const std::string& path);

// ROW of palette export and import: 0 to 15, or "all" (nothing) for the whole
// colour table.
std::optional<int> rowOrAllArgument(const std::string& text);

// The whole number that text gives: decimal digits after an optional sign,
// with blanks (space, tab, line breaks) around them allowed; nothing when
// text is anything else or lies outside int.
std::optional<int> wholeNumber(std::string_view text);

} // namespace huevane::cli
