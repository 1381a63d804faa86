// SPDX-License-Identifier: MIT
#include "cli/cli.h"

#include "cli/command.h"
#include "cli/interruption.h"

#include "model/demo/demo_composer.h"
#include "model/huevane_error.h"
#include "model/io/safe_file.h"
#include "model/io/utf8.h"
#include "model/palette/palette_file.h"
#include "model/palette/palette_format.h"
#include "model/palette/palette_formats.h"
#include "model/sheet/colour_table.h"
#include "model/sheet/sheet_document.h"
#include "model/version.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace huevane::cli {

namespace {

// Turns the words of a command line into one command's run and an exit status. The two tables, of
// options and of commands, drive everything: parsing, the check that a command knows an option,
// the help texts and the guess at a mistyped command. Control enters at run, which hands the words
// to runCommandLine; that fills an Invocation, finds the command's entry and passes both on to be
// run. The command functions check their arguments first, then read the sheet, change it in memory
// and write the output last, so an error thrown on the way leaves OUT alone. Errors travel as
// exceptions up to run, which alone turns them into messages and statuses.
const char* const kVersion = "huevane-cli " HUEVANE_VERSION;

// Where the text of the help's second column starts.
constexpr int kHelpColumn = 43;
// Where the text of the option list starts. optionLine builds it from two leading spaces, the
// words padded to 17 characters and one space: 2 + 17 + 1 = 20.
constexpr int kOptionColumn = 20;

// Each entry's flag is one bit, or-ed into the sets that the command table and Invocation hold. An
// empty argument string marks an option without a value; optionNamed and runCommandLine both
// decide by it. The order here is the order in the help and in each synopsis.
const std::vector<OptionSpec> kOptions = {
    {OldPortrait, "--old-portrait", "", "the \"Old tarsel portrait mode\" setting is on"},
    {Png, "--png", "", "demo-batch writes PNG pictures"},
    {Jobs, "--jobs", "N",
     "demo-batch composes N sheets at a time (by default as many as\n"
     "there are processors to run on; -j N says the same)",
     'j'},
    {Quiet, "--quiet", "", "demo-batch shows no progress and no report at the end (-q)", 'q'},
    {FilesFrom, "--files-from", "FILE",
     "demo-batch also composes the sheets that FILE names, one a line\n"
     "(\"-\": standard input)"},
    {NullSeparated, "--null", "",
     "with --files-from, the names end with a NUL byte, not a\nline feed (-0 says the same)", '0'},
    {Json, "--json", "", "info writes the same facts as JSON"},
    {Hue, "--hue", "DEG", "palette adjust turns the hue by DEG degrees (-180 to 180)"},
    {Saturation, "--saturation", "PCT",
     "palette adjust changes the saturation by PCT percent\n(-100 to 100)"},
    {Lightness, "--lightness", "PCT",
     "palette adjust changes the lightness by PCT percent\n(-100 to 100)"},
};

// The closing lines for every command whose table entry brings no exit status text of its own.
const char* const kExitStatus =
    "Exit status: 0 done; 1 failed, with the message on standard error (OUT is then\n"
    "neither created nor changed); 2 a wrong command line.\n";

// Text with its lines after the first indented to column.
std::string indented(const char* text, int column)
{
    // The first line gets no indent, because the caller has already brought it to the column. A
    // text must not end in a line feed, or the indent would trail after it.
    std::string out;
    for (const char* c = text; *c != '\0'; ++c) {
        out += *c;
        if (*c == '\n')
            out.append(std::size_t(column), ' ');
    }
    return out;
}

// text padded with spaces to width characters.
std::string leftJustified(std::string text, int width)
{
    // Longer text comes back whole, never cut, so callers that need a column test the length
    // first.
    if (text.size() < std::size_t(width))
        text.append(std::size_t(width) - text.size(), ' ');
    return text;
}

// "--old-portrait" or "--jobs N".
std::string optionWords(const OptionSpec& o)
{
    // The same words serve the synopsis and the option list, so the two cannot differ.
    std::string words = o.name;
    if (*o.argument != '\0')
        words += std::string(" ") + o.argument;
    return words;
}

// "palette" for "palette export".
std::string firstWord(const CommandSpec& c)
{
    const std::string_view name = c.name;
    // For a name of one word find answers npos, and substr then takes the whole name.
    return std::string(name.substr(0, name.find(' ')));
}

// The command's words, its arguments and its options in brackets.
std::string synopsis(const CommandSpec& c)
{
    // Options follow in the order of kOptions, whatever order the command's flags were or-ed in.
    std::string line = std::string(c.name) + " " + c.arguments;
    for (const OptionSpec& o : kOptions) {
        if ((c.options & o.flag) != 0)
            line += " [" + optionWords(o) + "]";
    }
    return line;
}

// Words too long for the first column get a line of their own.
std::string optionLine(const std::string& words, const char* text)
{
    // Words of up to 16 characters stay on the line, which keeps at least two spaces before the
    // text. "--saturation PCT" has 16 and fits; "--files-from FILE" has 17, so its text starts on
    // the next line, after 19 spaces here and the one added below.
    const std::string first = words.size() < std::size_t(kOptionColumn - 3)
                                  ? leftJustified(words, kOptionColumn - 3)
                                  : words + "\n" + std::string(std::size_t(kOptionColumn - 1), ' ');
    return "  " + first + " " + indented(text, kOptionColumn) + "\n";
}

// Built from the tables at each call, so a new command or option shows up here without further
// work. Only --help and --version are written by hand, as they are not in kOptions.
std::string usage()
{
    std::string text = "Usage: huevane-cli COMMAND ARGUMENTS [OPTIONS]\n"
                       "       huevane-cli COMMAND --help\n"
                       "\n"
                       "Commands:\n";
    for (const CommandSpec& c : commandSpecs()) {
        const std::string line = "  " + synopsis(c);
        // The same rule as in optionLine: a synopsis of up to 41 characters, its two leading
        // spaces counted, shares the line with its summary. "demo" with its option comes to 40 and
        // fits; "demo-batch" with its six options does not.
        text += line.size() < std::size_t(kHelpColumn - 1)
                    ? leftJustified(line, kHelpColumn)
                    : line + "\n" + std::string(std::size_t(kHelpColumn), ' ');
        text += indented(c.summary, kHelpColumn) + "\n";
    }
    text += "\nOptions may stand anywhere after the command word; \"--\" ends them:\n";
    for (const OptionSpec& o : kOptions)
        text += optionLine(optionWords(o), o.text);
    text += optionLine("--help", "this text; after a command, what it does (-h)");
    text += optionLine("--version", "the program's version (-V)");
    return text + "\n" + kExitStatus;
}

// COMMAND --help: every command of that first word (palette has two).
std::string commandHelp(const std::string& word)
{
    std::string usageLines;
    std::string descriptions;
    // The union over all matching commands, so that an option shared by several of them is listed
    // once.
    unsigned options = 0;
    const char* exitStatus = kExitStatus;
    for (const CommandSpec& c : commandSpecs()) {
        if (firstWord(c) != word)
            continue;
        // Seven spaces stand in for "Usage: ", so the further synopses line up under the first.
        usageLines += (usageLines.empty() ? "Usage: " : "       ") + std::string("huevane-cli ") +
                      synopsis(c) + "\n";
        descriptions += std::string("\n") + c.description;
        options |= c.options;
        // One text closes the help of the whole group: if several commands of the same first word
        // brought their own, the last in the table would win.
        if (c.exitStatus != nullptr)
            exitStatus = c.exitStatus;
    }
    std::string text = usageLines + descriptions + "\nOptions:\n";
    for (const OptionSpec& o : kOptions) {
        if ((options & o.flag) != 0)
            text += optionLine(optionWords(o), o.text);
    }
    text += optionLine("--help", "this text (-h)");
    return text + "\n" + exitStatus;
}

// Refuses a number out of range instead of wrapping it, so 16 is an error and not row 0. Blanks
// around the number and a plus sign pass, as wholeNumber allows them.
int rowArgument(const std::string& text)
{
    const std::optional<int> row = wholeNumber(text);
    if (!row || *row < 0 || *row > 15)
        throw UsageError{"ROW must be a number from 0 to 15, not \"" + text + "\"."};
    return *row;
}

// Called while the command line is still being read, so a bad count is reported before the command
// itself is looked at.
int jobsArgument(const std::string& text)
{
    const std::optional<int> jobs = wholeNumber(text);
    if (!jobs || *jobs < 1 || *jobs > 1024)
        throw UsageError{"--jobs takes a number from 1 to 1024, not \"" + text + "\"."};
    return *jobs;
}

// demo: the picture that choosing SCRIPT in the Scripts panel shows with
// SHEET open.
int demoCommand(const Invocation& inv)
{
    // Comes first in every command here: the lines after it index args without a check of their
    // own.
    expectArgs(inv, 3);
    // A name that is neither .bmp nor .png is told before the sheet is read.
    const PictureFormat format = namedPictureFormat(inv.args[2]);
    const SheetDocument document = openSheet(inv.args[0]);
    DemoComposer composer;
    const DemoResult result = composer.runScript(inv.args[1], document, inv.has(OldPortrait));
    writePictureFile(inv.args[2], result.picture, format);
    return 0;
}

// preview, null: the palette-bank preview as the window applies it.
int rewriteCommand(const Invocation& inv)
{
    const bool preview = inv.command == "preview";
    // Must precede the reading of ROW, since args[1] exists only once the count is known to be
    // right.
    expectArgs(inv, preview ? 3 : 2);
    const int row = preview ? rowArgument(inv.args[1]) : 0;
    SheetDocument document = openSheet(inv.args[0]);
    if (preview)
        document.previewRow(row, inv.has(OldPortrait));
    else
        document.nullPalette(inv.has(OldPortrait));
    // OUT is the last argument of both commands, args[2] for preview and args[1] for null. The
    // sheet is already whole in memory, which is why OUT may be SHEET.
    writeFileSafely(inv.args.back(), document.bytes());
    return 0;
}

// convert, revert: the band move, then every pixel to palette 0.
int bandCommand(const Invocation& inv)
{
    // Serves two table entries; the command's name picks the direction, so a third entry pointing
    // here would run as a revert.
    expectArgs(inv, 2);
    SheetDocument document = openSheet(inv.args[0]);
    if (inv.command == "convert")
        document.convertToNewLayout();
    else
        document.revertToOldLayout();
    writeFileSafely(inv.args[1], document.bytes());
    return 0;
}

// A row without a value stands for "all" and selects the whole colour table. The palette's name
// inside the file is made from SHEET's path, not from OUT's.
int paletteExportCommand(const Invocation& inv)
{
    expectArgs(inv, 3);
    const std::optional<int> row = rowOrAllArgument(inv.args[1]);
    const std::string& out = inv.args[2];
    paletteFormatFor(out); // a wrong extension is told before the sheet is read
    const SheetDocument document = openSheet(inv.args[0]);
    const std::string& sheet = inv.args[0];
    if (row)
        writePaletteFile(out, document.palette(*row), exportedPaletteName(sheet, *row));
    else
        writePaletteFile(out, colourTable(document), exportedColourTableName(sheet));
    return 0;
}

// The palette file is read in full before anything is written, so one that cannot be read leaves
// OUT as it was. As in the export, no row value means the whole colour table.
int paletteImportCommand(const Invocation& inv)
{
    expectArgs(inv, 4);
    const std::optional<int> row = rowOrAllArgument(inv.args[1]);
    const std::string& palette = inv.args[2];
    paletteFormatFor(palette); // a wrong extension is told before the sheet is read
    SheetDocument document = openSheet(inv.args[0]);
    if (row)
        document.importPalette(*row, readRowPalette(palette));
    else
        document.importColourTable(readPaletteFile(palette));
    writeFileSafely(inv.args[3], document.bytes());
    return 0;
}

// text as the UTF-16 units that the edit distance counts: a byte that is not
// UTF-8 one unit, as the window keeps it.
std::u16string utf16Units(std::string_view text)
{
    std::u16string units;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        // sequenceLength is asked only about bytes from 0x80 up. For an ASCII byte n stays 0 too,
        // so the ASCII test has to come before the n == 0 branch, which would otherwise take the
        // letter for a broken byte.
        const int n = std::uint8_t(text[i]) < 0x80 ? 0 : utf8::sequenceLength(text, i, code);
        if (std::uint8_t(text[i]) < 0x80) {
            units += char16_t(text[i]);
        } else if (n == 0) {
            // Gives each stray byte a value of its own in the low surrogates: 0xFF becomes 0xDCFF.
            // Two different bad bytes therefore still count as different letters.
            units += char16_t(0xDC00 + std::uint8_t(text[i]));
        } else if (code >= 0x10000) {
            // Splits a code point above 0xFFFF into a surrogate pair. For 0x1F600 the rest is
            // 0xF600: its upper bits 0x3D give 0xD83D, and its lower ten bits 0x200 give 0xDE00.
            units += char16_t(0xD800 + ((code - 0x10000) >> 10));
            units += char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            units += char16_t(code);
        }
        // An ASCII letter and a broken byte both move on by one, so the loop ends on any input.
        i += n == 0 ? 1 : std::size_t(n);
    }
    return units;
}

// The edits (a letter added, removed or changed) that make a into b.
std::size_t editDistance(const std::u16string& a, const std::u16string& b)
{
    // One row of the usual distance table is enough. After pass i, row[j] holds the edits from the
    // first i letters of a to the first j of b; at the start that is j additions to an empty text.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // The value up and to the left, which the single row is about to overwrite; it must be
        // saved before row[0] changes.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Still the value of the pass before; it becomes the diagonal of the next column once
            // row[j] is replaced.
            const std::size_t above = row[j];
            row[j] =
                std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    // Two exchanged letters cost two edits: "inof" is 2 away from "info".
    return row.back();
}

// The command word that word, which names none, most likely meant: the one
// command whose name it begins (with two letters at least), else the
// nearest within two edits and fewer edits than word has letters, the first
// in the help's order on a tie; empty when there is none.
std::string suggestedCommand(const std::string& word)
{
    std::vector<std::string> names;
    for (const CommandSpec& c : commandSpecs()) {
        // The five palette commands share a first word and must count once, or "pal" would match
        // five names and no longer be a clear beginning.
        if (std::find(names.begin(), names.end(), firstWord(c)) == names.end())
            names.push_back(firstWord(c));
    }
    const auto begins = [&](const std::string& n) { return n.starts_with(word); };
    const std::u16string units = utf16Units(word);
    // A clear beginning wins over a near miss: "demo-" begins only "demo-batch" and means that,
    // though "demo" is one edit away. "de" begins two names and falls through to the distances.
    if (units.size() >= 2 && std::count_if(names.begin(), names.end(), begins) == 1)
        return *std::find_if(names.begin(), names.end(), begins);
    std::string nearest;
    // One more than the edits allowed, so the strict comparison below lets 1 and 2 through, and
    // keeps the earlier name on a tie.
    std::size_t best = 3;
    for (const std::string& name : names) {
        const std::size_t edits = editDistance(units, utf16Units(name));
        // The second test stops short words from matching by being rewritten altogether: "de" is 2
        // edits from "demo" but has only 2 letters, so nothing is suggested. An empty word never
        // gets a suggestion.
        if (edits < best && edits < units.size()) {
            best = edits;
            nearest = name;
        }
    }
    return nearest;
}

// Returns the error for the caller to throw. The word goes in as typed; run escapes its control
// characters when it prints.
UsageError unknownCommand(const std::string& word)
{
    const std::string meant = suggestedCommand(word);
    if (meant.empty())
        return {"Unknown command \"" + word + "\"."};
    return {"Unknown command \"" + word + "\"; did you mean \"" + meant + "\"?"};
}

// The command that words (the command line's words but options) name; the
// words that are its arguments are left in words.
const CommandSpec& findCommand(std::vector<std::string>& words)
{
    // words must not be empty here; runCommandLine has ruled that out before the call.
    std::string name = words.front();
    words.erase(words.begin());
    if (name == "palette") {
        // A palette verb has to stand both here and in the command table: one missing here is
        // refused before the table is searched.
        static const std::string_view verbs[] = {"export", "import", "adjust", "ramp", "swap"};
        if (words.empty() ||
            std::find(std::begin(verbs), std::end(verbs), words.front()) == std::end(verbs))
            throw UsageError{"\"palette\" is followed by \"export\", \"import\", \"adjust\", "
                             "\"ramp\" or \"swap\"."};
        name += " " + words.front();
        words.erase(words.begin());
    }
    // Answers a reference into a table that lives as long as the program, so Invocation may keep a
    // pointer to the entry.
    for (const CommandSpec& c : commandSpecs()) {
        if (name == c.name)
            return c;
    }
    throw unknownCommand(name);
}

// Looks at first words only, so "palette" counts as a command word though no entry has that name
// alone. That lets "palette --help" work without a verb.
bool isCommandWord(const std::string& word)
{
    for (const CommandSpec& c : commandSpecs()) {
        if (firstWord(c) == word)
            return true;
    }
    return false;
}

// The option that a names, with the value it carries itself ("--jobs=4",
// "-j4"); nullptr when a is no option.
const OptionSpec* optionNamed(const std::string& a, std::optional<std::string>& value)
{
    for (const OptionSpec& o : kOptions) {
        const std::string name = o.name;
        // For an option without a short form this is a dash and a NUL character, so each use of it
        // is guarded by the test of shortName.
        const std::string shortName = std::string("-") + o.shortName;
        const bool takesValue = *o.argument != '\0';
        if (a == name || (o.shortName != '\0' && a == shortName))
            return &o;
        if (takesValue && a.starts_with(name + "=")) {
            // "--jobs=" carries an empty value, which is not the same as none: the next word is
            // then not taken, and jobsArgument refuses the empty text. A form such as "--png=1"
            // matches nothing, since --png takes no value.
            value = a.substr(name.size() + 1);
            return &o;
        }
        if (takesValue && o.shortName != '\0' && a.size() > 2 && a.starts_with(shortName)) {
            // The length test above leaves a bare "-j" to the exact match, where the value comes
            // from the next word.
            value = a.substr(2);
            return &o;
        }
    }
    return nullptr;
}

// Takes the value of option, given in the word itself or as the next one.
void takeValue(Invocation& inv, const OptionSpec& option, std::optional<std::string> value,
               const std::vector<std::string>& arguments, std::size_t& i)
{
    // i is the place of the option itself, so this asks whether it was the last word. The list's
    // name gets a message of its own because the general one speaks of a number.
    if (!value && i + 1 == arguments.size() && option.flag == FilesFrom)
        throw UsageError{"--files-from takes the name of a list of sheets (\"-\": standard "
                         "input)."};
    if (!value && i + 1 == arguments.size())
        throw UsageError{std::string(option.name) + " takes a number."};
    if (!value)
        value = arguments[++i];
    // Only the job count is checked here; other values are kept as text for the command to read.
    // When an option is given twice, the later value replaces the earlier.
    if (option.flag == Jobs)
        inv.jobs = jobsArgument(*value);
    else
        inv.values[option.flag] = *value;
}

// named is set to the command word as soon as one is read, for the usage
// error's pointer to its help.
int runCommandLine(const std::vector<std::string>& arguments, Console& console, std::string& named)
{
    Invocation inv;
    inv.console = &console;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        std::optional<std::string> value;
        // After "--" no word is looked up, so a sheet named like an option can still be passed.
        const OptionSpec* option = optionsEnded ? nullptr : optionNamed(a, value);
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (a == "--help" || a == "-h")) {
            help = true;
        } else if (!optionsEnded && (a == "--version" || a == "-V")) {
            version = true;
        } else if (option != nullptr) {
            inv.options |= option->flag;
            if (*option->argument != '\0')
                takeValue(inv, *option, value, arguments, i);
        } else if (!optionsEnded && a.starts_with("--") && !words.empty()) {
            // Only a double dash is refused after the command word. A word such as "-5" or "-"
            // goes on as an argument, and the command decides what to make of it.
            throw UsageError{"Unknown option \"" + a + "\"."};
        } else if (words.empty() && a.starts_with("-")) {
            // Before the command word even a single dash is an error, and "--" does not change
            // that, as no command starts with a dash.
            throw UsageError{"Unknown option \"" + a + "\"."};
        } else {
            words.push_back(a);
            // Only the first word can be the command; a sheet that happens to be called "demo"
            // later on must not redirect the hint.
            if (words.size() == 1 && isCommandWord(a))
                named = a;
        }
    }
    // Help goes before the version and before the checks of command, argument count and options,
    // so "demo --help" needs no arguments. The loop above still had to finish: an unknown option
    // anywhere on the line is reported instead.
    if (help) {
        if (words.empty()) {
            console.print(usage());
        } else if (isCommandWord(words.front())) {
            console.print(commandHelp(words.front()));
        } else {
            throw unknownCommand(words.front());
        }
        return 0;
    }
    if (version) {
        console.print(std::string(kVersion) + "\n");
        return 0;
    }
    if (words.empty())
        throw UsageError{"No command given."};
    const CommandSpec& command = findCommand(words);
    // expectArgs reads the entry for its message, so it must be set before the command runs.
    inv.entry = &command;
    inv.command = command.name;
    inv.args = words;
    // Options are accepted in any place, even before the command is known, so whether they fit it
    // can be tested only now. "null" with --png ends here, before a file is touched.
    for (const OptionSpec& o : kOptions) {
        if (inv.has(o.flag) && (command.options & o.flag) == 0)
            throw UsageError{"\"" + inv.command + "\" has no option " + o.name + "."};
    }
    return runInterruptible(inv);
}

// text's words in lines of at most 79 characters, each ending in a line feed.
std::string wrapped(const std::string& text)
{
    std::string out;
    // Where the current line begins in out; out.size() - lineStart is its length so far.
    std::size_t lineStart = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find(' ', from);
        if (end == std::string::npos)
            end = text.size();
        // The 1 is the space before the word: a line of 70 takes a word of 8, making 79, but not
        // one of 9. A word longer than a line is not split and stands alone.
        if (out.size() > lineStart && out.size() - lineStart + 1 + (end - from) > 79) {
            out += '\n';
            lineStart = out.size();
        } else if (out.size() > lineStart) {
            out += ' ';
        }
        out += text.substr(from, end - from);
        // Steps over the space, or past the end after the last word, which ends the loop.
        from = end + 1;
    }
    return out + '\n';
}

// The formats as palette export's help names them, from the table of formats:
// ".gpl (GIMP palette), ... or .hex (one colour a line, written RRGGBB)".
std::string paletteFormatsNamed()
{
    std::string list;
    const std::span<const PaletteFormatEntry> formats = paletteFormats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        // With three formats the separators are nothing, a comma and then "or"; a single format
        // gets none.
        if (i > 0)
            list += i + 1 == formats.size() ? " or " : ", ";
        list += "." + std::string(formats[i].extension) + " (" + std::string(formats[i].name) + ")";
    }
    return list;
}

} // namespace

const std::vector<OptionSpec>& optionSpecs()
{
    return kOptions;
}

const std::vector<CommandSpec>& commandSpecs()
{
    // These two texts are made at run time, and the table keeps bare pointers into them. They must
    // stay static and stand before the table, so that they exist first and outlive it.
    static const std::string exportSummary =
        "palette ROW as " + paletteExtensionList() + "\n(ROW all: the whole colour table)";
    static const std::string exportDescription = wrapped(
        "export writes the 16 colours of palette ROW (0 to 15) of SHEET to the palette file OUT, "
        "in the format its extension names: " +
        paletteFormatsNamed() +
        ", in any letter case. With ROW \"all\" it writes the whole colour table, the 256 "
        "entries of the 16 palettes in order.");
    // The order is that of the help, and it settles ties in suggestedCommand. Line feeds inside a
    // summary are indented by usage; descriptions are printed as they stand, so their lines are
    // broken here by hand.
    static const std::vector<CommandSpec> table = {
        {"demo", "SHEET SCRIPT OUT", OldPortrait,
         "compose SHEET's demo picture with SCRIPT\n(OUT ends in .png for PNG, .bmp for BMP)",
         "Composes the demo picture that choosing SCRIPT in the window's Scripts panel\n"
         "shows with SHEET open, and writes it to OUT: as PNG when OUT ends in .png, as\n"
         "BMP when it ends in .bmp (in any letter case); another name is refused. The\n"
         "picture has a cell for every sprite palette in use, drawn as the script says.\n",
         demoCommand},
        {"demo-batch", "SCRIPT OUTDIR SHEET...",
         OldPortrait | Png | Jobs | Quiet | FilesFrom | NullSeparated,
         "the same for many sheets, into OUTDIR",
         "Composes the demo picture of every SHEET with one reading of SCRIPT and writes\n"
         "it into the folder OUTDIR, under the sheet's name with .bmp (.png with --png)\n"
         "in place of its extension. The sheets are composed N at a time; the pictures\n"
         "and the messages, in their order, are the same whatever N is.\n"
         "\n"
         "Before anything is written, a sheet whose picture would be written over one\n"
         "of the sheets, or over the picture of a sheet before it, is skipped, and so\n"
         "is a sheet that cannot be read; each is reported, and the others are still\n"
         "written. On a terminal a line on standard error counts the sheets done; at\n"
         "the end a report such as \"demo-batch: 199 of 200 pictures written, 1 failed\"\n"
         "goes to standard error.\n"
         "\n"
         "With --files-from FILE the sheets that FILE names follow those on the command\n"
         "line (which may then be none): one name a line, or each ending with a NUL byte\n"
         "with --null (as find -print0 writes them); FILE \"-\" is standard input. A\n"
         "list may hold more sheets than a command line can.\n",
         demoBatchCommand,
         "Exit status: 0 every picture written; 1 a sheet failed or was skipped (the\n"
         "pictures of the others are written); 2 a wrong command line.\n"},
        {"preview", "SHEET ROW OUT", OldPortrait, "the sheet shown in the palette of grid row ROW",
         "Writes SHEET to OUT as the window's Color Edit preview leaves it after a\n"
         "release on grid row ROW (0 to 15): every sprite pixel in palette ROW mod 8,\n"
         "the portrait in palette 8 + ROW mod 8. OUT may be SHEET itself.\n",
         rewriteCommand},
        {"null", "SHEET OUT", OldPortrait, "every pixel returned to palette 0",
         "Writes SHEET to OUT with every pixel returned to palette 0, as the window's\n"
         "Null palette button does. OUT may be SHEET itself.\n",
         rewriteCommand},
        {"convert", "SHEET OUT", 0, "portrait band moved to the new tarsel layout",
         "Writes SHEET to OUT with its portrait band moved from the old tarsel layout\n"
         "to the new one and every pixel returned to palette 0, as the window's\n"
         "Convert to new tarsel does. OUT may be SHEET itself.\n",
         bandCommand},
        {"revert", "SHEET OUT", 0, "portrait band moved to the old tarsel layout",
         "Writes SHEET to OUT with its portrait band moved from the new tarsel layout\n"
         "back to the old one and every pixel returned to palette 0, as the window's\n"
         "Revert to old tarsel does. OUT may be SHEET itself.\n",
         bandCommand},
        {"info", "SHEET", Json, "what the sheet holds",
         "Prints what SHEET holds: its full path, its size in bytes, its picture size,\n"
         "for each of the 16 palettes its colours as RRGGBB, whether it is in use and\n"
         "how many pixels refer to it, and the colour-table entries whose colours lie\n"
         "off the 5-bit grid that the window's sliders write, and the entries that no\n"
         "pixel uses, as runs (\"unused entries: 96-111, 240-255\"). With --json the\n"
         "same facts come as one JSON object, for other programs to read.\n",
         infoCommand},
        {"palette export", "SHEET ROW OUT", 0, exportSummary.c_str(), exportDescription.c_str(),
         paletteExportCommand},
        {"palette import", "SHEET ROW IN OUT", 0,
         "palette ROW taken from a palette file\n(ROW all: the whole colour table)",
         "import writes SHEET to OUT with palette ROW taken from the palette file IN:\n"
         "its colours, at most 16, replace the palette's entries from the first one,\n"
         "each channel rounded down to the 5-bit grid as the sliders write it. With\n"
         "ROW \"all\" its colours, at most 256, replace the colour table's entries\n"
         "from entry 0 on, and the entries after them are kept.\n",
         paletteImportCommand},
        {"palette adjust", "SHEET ENTRIES OUT", Hue | Saturation | Lightness,
         "ENTRIES shifted in hue, saturation, lightness",
         "adjust writes SHEET to OUT with the colours of ENTRIES (one entry N or a run\n"
         "A-B, 0 to 255) turned in hue by --hue degrees and changed in saturation and\n"
         "lightness by --saturation and --lightness percent, as the window's Colours >\n"
         "Adjust does; each option is a whole number and 0 when not given. Every\n"
         "channel comes out on the 5-bit grid.\n",
         paletteAdjustCommand},
        {"palette ramp", "SHEET A B OUT", 0, "the entries between A and B as a ramp",
         "ramp writes SHEET to OUT with the entries strictly between A and B (A before\n"
         "B, 0 to 255) made the ramp from A's colour to B's, on the 5-bit grid, as the\n"
         "window's Colours > Ramp does; A and B keep their bytes.\n",
         paletteRampCommand},
        {"palette swap", "SHEET A B OUT", 0, "entries A and B exchange their colours",
         "swap writes SHEET to OUT with the colours of entries A and B (0 to 255)\n"
         "exchanged, as the window's Colours > Swap does; each entry keeps its fourth\n"
         "byte.\n",
         paletteSwapCommand},
    };
    return table;
}

void expectArgs(const Invocation& inv, std::size_t count)
{
    // Extra arguments are refused as well as missing ones. The message repeats the names in the
    // table, so each entry's text must agree with the count its function asks for.
    if (inv.args.size() != count)
        throw UsageError{"\"" + inv.command + "\" takes " + inv.entry->arguments + "."};
}

SheetDocument openSheet(const std::string& path)
{
    SheetDocument document;
    // A command writes its output once: nothing is ever undone.
    document.setRecordsChanges(false);
    document.open(path);
    return document;
}

// Reads the whole text as one int or answers nothing: "12x", "", "0x10" and a number too large for
// int all fail. " +7 " gives 7.
std::optional<int> wholeNumber(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-')
        text.remove_prefix(1);
    int value = 0;
    // Stops at the first character that is no digit without calling it an error, hence the
    // comparison of end with the end of the text below. A plus left before a minus, as in "+-7",
    // fails here.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

int run(const std::vector<std::string>& arguments, Console& console)
{
    int status = 0;
    std::string named;
    try {
        // named is filled by reference while the words are read, so it holds the command even when
        // the call ends in an exception.
        status = runCommandLine(arguments, console, named);
    } catch (const UsageError& e) {
        // The one thing that is wrong, and where to read more.
        console.error("huevane-cli: " + HuevaneError::escapeControls(e.text) +
                      "\nTry 'huevane-cli " + (named.empty() ? std::string() : named + " ") +
                      "--help'.\n");
        return 2;
    } catch (const HuevaneError& e) {
        status = 1;
        console.error("huevane-cli: " + e.text() + "\n");
    } catch (const std::bad_alloc&) {
        status = 1;
        console.error("huevane-cli: Out of memory.\n");
    }
    try {
        // Runs after a failed command too, so what was printed before the failure still gets out.
        // Output that cannot be written turns a status of 0 into 1, so a caller never takes lost
        // output for success.
        console.flushOut();
    } catch (const HuevaneError& e) {
        console.error("huevane-cli: " + e.text() + "\n");
        return 1;
    }
    return status;
}

} // namespace huevane::cli
