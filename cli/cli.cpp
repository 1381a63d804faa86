// SPDX-License-Identifier: MIT
#include "cli/cli.h"

#include "cli/command.h"
#include "cli/interruption.h"
#include "editor/model_text.h"

#include "model/demo/demo_composer.h"
#include "model/huevane_error.h"
#include "model/io/safe_file.h"
#include "model/palette/palette_file.h"
#include "model/palette/palette_format.h"
#include "model/palette/palette_formats.h"
#include "model/sheet/colour_table.h"
#include "model/sheet/sheet_document.h"
#include "model/version.h"

#include <algorithm>
#include <optional>
#include <span>

namespace huevane::cli {

namespace {

const char* const kVersion = "huevane-cli " HUEVANE_VERSION;

// Where the text of the help's second column starts.
constexpr int kHelpColumn = 43;
constexpr int kOptionColumn = 20;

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

const char* const kExitStatus =
    "Exit status: 0 done; 1 failed, with the message on standard error (OUT is then\n"
    "neither created nor changed); 2 a wrong command line.\n";

// Text with its lines after the first indented to column.
QString indented(const char* text, int column)
{
    return QString::fromUtf8(text).replace(QLatin1Char('\n'),
                                           QLatin1Char('\n') + QString(column, QLatin1Char(' ')));
}

// "--old-portrait" or "--jobs N".
QString optionWords(const OptionSpec& o)
{
    QString words = QLatin1String(o.name);
    if (*o.argument != '\0')
        words += QLatin1Char(' ') + QLatin1String(o.argument);
    return words;
}

// "palette" for "palette export".
QString firstWord(const CommandSpec& c)
{
    return QString::fromLatin1(c.name).section(QLatin1Char(' '), 0, 0);
}

// The command's words, its arguments and its options in brackets.
QString synopsis(const CommandSpec& c)
{
    QString line = QLatin1String(c.name) + QLatin1Char(' ') + QLatin1String(c.arguments);
    for (const OptionSpec& o : kOptions) {
        if ((c.options & o.flag) != 0)
            line += QStringLiteral(" [%1]").arg(optionWords(o));
    }
    return line;
}

// Words too long for the first column get a line of their own.
QString optionLine(const QString& words, const char* text)
{
    const QString first = words.size() < kOptionColumn - 3
                              ? words.leftJustified(kOptionColumn - 3)
                              : words + QLatin1Char('\n') + QString(kOptionColumn - 1, u' ');
    return QStringLiteral("  ") + first + QLatin1Char(' ') + indented(text, kOptionColumn) +
           QLatin1Char('\n');
}

QString usage()
{
    QString text = QStringLiteral("Usage: huevane-cli COMMAND ARGUMENTS [OPTIONS]\n"
                                  "       huevane-cli COMMAND --help\n"
                                  "\n"
                                  "Commands:\n");
    for (const CommandSpec& c : commandSpecs()) {
        const QString line = QStringLiteral("  ") + synopsis(c);
        text += line.size() < kHelpColumn - 1
                    ? line.leftJustified(kHelpColumn)
                    : line + QLatin1Char('\n') + QString(kHelpColumn, QLatin1Char(' '));
        text += indented(c.summary, kHelpColumn) + QLatin1Char('\n');
    }
    text +=
        QStringLiteral("\nOptions may stand anywhere after the command word; \"--\" ends them:\n");
    for (const OptionSpec& o : kOptions)
        text += optionLine(optionWords(o), o.text);
    text += optionLine(QStringLiteral("--help"), "this text; after a command, what it does (-h)");
    text += optionLine(QStringLiteral("--version"), "the program's version (-V)");
    return text + QLatin1Char('\n') + QLatin1String(kExitStatus);
}

// COMMAND --help: every command of that first word (palette has two).
QString commandHelp(const QString& word)
{
    QString usageLines;
    QString descriptions;
    unsigned options = 0;
    const char* exitStatus = kExitStatus;
    for (const CommandSpec& c : commandSpecs()) {
        if (firstWord(c) != word)
            continue;
        usageLines +=
            (usageLines.isEmpty() ? QStringLiteral("Usage: ") : QStringLiteral("       ")) +
            QStringLiteral("huevane-cli ") + synopsis(c) + QLatin1Char('\n');
        descriptions += QLatin1Char('\n') + QString::fromUtf8(c.description);
        options |= c.options;
        if (c.exitStatus != nullptr)
            exitStatus = c.exitStatus;
    }
    QString text = usageLines + descriptions + QStringLiteral("\nOptions:\n");
    for (const OptionSpec& o : kOptions) {
        if ((options & o.flag) != 0)
            text += optionLine(optionWords(o), o.text);
    }
    text += optionLine(QStringLiteral("--help"), "this text (-h)");
    return text + QLatin1Char('\n') + QLatin1String(exitStatus);
}

int rowArgument(const QString& text)
{
    bool ok = false;
    const int row = text.toInt(&ok);
    if (!ok || row < 0 || row > 15)
        throw UsageError{
            QStringLiteral("ROW must be a number from 0 to 15, not \"%1\".").arg(text)};
    return row;
}

int jobsArgument(const QString& text)
{
    bool ok = false;
    const int jobs = text.toInt(&ok);
    if (!ok || jobs < 1 || jobs > 1024)
        throw UsageError{
            QStringLiteral("--jobs takes a number from 1 to 1024, not \"%1\".").arg(text)};
    return jobs;
}

// demo: the picture that choosing SCRIPT in the Scripts panel shows with
// SHEET open.
int demoCommand(const Invocation& inv)
{
    expectArgs(inv, 3);
    // A name that is neither .bmp nor .png is told before the sheet is read.
    const PictureFormat format = namedPictureFormat(toUtf8(inv.args[2]));
    const SheetDocument document = openSheet(inv.args[0]);
    DemoComposer composer;
    const DemoResult result =
        composer.runScript(toUtf8(inv.args[1]), document, inv.has(OldPortrait));
    writePictureFile(toUtf8(inv.args[2]), result.picture, format);
    return 0;
}

// preview, null: the palette-bank preview as the window applies it.
int rewriteCommand(const Invocation& inv)
{
    const bool preview = inv.command == QStringLiteral("preview");
    expectArgs(inv, preview ? 3 : 2);
    const int row = preview ? rowArgument(inv.args[1]) : 0;
    SheetDocument document = openSheet(inv.args[0]);
    if (preview)
        document.previewRow(row, inv.has(OldPortrait));
    else
        document.nullPalette(inv.has(OldPortrait));
    writeFileSafely(toUtf8(inv.args.last()), document.bytes());
    return 0;
}

// convert, revert: the band move, then every pixel to palette 0.
int bandCommand(const Invocation& inv)
{
    expectArgs(inv, 2);
    SheetDocument document = openSheet(inv.args[0]);
    if (inv.command == QStringLiteral("convert"))
        document.convertToNewLayout();
    else
        document.revertToOldLayout();
    writeFileSafely(toUtf8(inv.args[1]), document.bytes());
    return 0;
}

int paletteExportCommand(const Invocation& inv)
{
    expectArgs(inv, 3);
    const std::optional<int> row = rowOrAllArgument(inv.args[1]);
    const std::string out = toUtf8(inv.args[2]);
    paletteFormatFor(out); // a wrong extension is told before the sheet is read
    const SheetDocument document = openSheet(inv.args[0]);
    const std::string sheet = toUtf8(inv.args[0]);
    if (row)
        writePaletteFile(out, document.palette(*row), exportedPaletteName(sheet, *row));
    else
        writePaletteFile(out, colourTable(document), exportedColourTableName(sheet));
    return 0;
}

int paletteImportCommand(const Invocation& inv)
{
    expectArgs(inv, 4);
    const std::optional<int> row = rowOrAllArgument(inv.args[1]);
    const std::string palette = toUtf8(inv.args[2]);
    paletteFormatFor(palette); // a wrong extension is told before the sheet is read
    SheetDocument document = openSheet(inv.args[0]);
    if (row)
        document.importPalette(*row, readRowPalette(palette));
    else
        document.importColourTable(readPaletteFile(palette));
    writeFileSafely(toUtf8(inv.args[3]), document.bytes());
    return 0;
}

// The edits (a letter added, removed or changed) that make a into b.
qsizetype editDistance(const QString& a, const QString& b)
{
    std::vector<qsizetype> row(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[size_t(j)] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[size_t(j)];
            row[size_t(j)] = std::min(
                {above + 1, row[size_t(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// The command word that word, which names none, most likely meant: the one
// command whose name it begins (with two letters at least), else the
// nearest within two edits and fewer edits than word has letters, the first
// in the help's order on a tie; empty when there is none.
QString suggestedCommand(const QString& word)
{
    QStringList names;
    for (const CommandSpec& c : commandSpecs()) {
        if (!names.contains(firstWord(c)))
            names << firstWord(c);
    }
    QStringList begun;
    for (const QString& name : names) {
        if (name.startsWith(word))
            begun << name;
    }
    if (word.size() >= 2 && begun.size() == 1)
        return begun.first();
    QString nearest;
    qsizetype best = 3;
    for (const QString& name : names) {
        const qsizetype edits = editDistance(word, name);
        if (edits < best && edits < word.size()) {
            best = edits;
            nearest = name;
        }
    }
    return nearest;
}

UsageError unknownCommand(const QString& word)
{
    const QString meant = suggestedCommand(word);
    if (meant.isEmpty())
        return {QStringLiteral("Unknown command \"%1\".").arg(word)};
    return {QStringLiteral("Unknown command \"%1\"; did you mean \"%2\"?").arg(word, meant)};
}

// The command that words (the command line's words but options) name; the
// words that are its arguments are left in words.
const CommandSpec& findCommand(QStringList& words)
{
    QString name = words.takeFirst();
    if (name == QStringLiteral("palette")) {
        static const QStringList verbs = {QStringLiteral("export"), QStringLiteral("import"),
                                          QStringLiteral("adjust"), QStringLiteral("ramp"),
                                          QStringLiteral("swap")};
        if (!verbs.contains(words.value(0)))
            throw UsageError{QStringLiteral("\"palette\" is followed by \"export\", \"import\", "
                                            "\"adjust\", \"ramp\" or \"swap\".")};
        name += QLatin1Char(' ') + words.takeFirst();
    }
    for (const CommandSpec& c : commandSpecs()) {
        if (name == QLatin1String(c.name))
            return c;
    }
    throw unknownCommand(name);
}

bool isCommandWord(const QString& word)
{
    for (const CommandSpec& c : commandSpecs()) {
        if (firstWord(c) == word)
            return true;
    }
    return false;
}

// The option that a names, with the value it carries itself ("--jobs=4",
// "-j4"); nullptr when a is no option.
const OptionSpec* optionNamed(const QString& a, std::optional<QString>& value)
{
    for (const OptionSpec& o : kOptions) {
        const QString name = QLatin1String(o.name);
        const QString shortName = QStringLiteral("-") + QLatin1Char(o.shortName);
        const bool takesValue = *o.argument != '\0';
        if (a == name || (o.shortName != '\0' && a == shortName))
            return &o;
        if (takesValue && a.startsWith(name + QLatin1Char('='))) {
            value = a.mid(name.size() + 1);
            return &o;
        }
        if (takesValue && o.shortName != '\0' && a.size() > 2 && a.startsWith(shortName)) {
            value = a.mid(2);
            return &o;
        }
    }
    return nullptr;
}

// Takes the value of option, given in the word itself or as the next one.
void takeValue(Invocation& inv, const OptionSpec& option, std::optional<QString> value,
               const QStringList& arguments, qsizetype& i)
{
    if (!value && i + 1 == arguments.size() && option.flag == FilesFrom)
        throw UsageError{QStringLiteral("--files-from takes the name of a list of "
                                        "sheets (\"-\": standard input).")};
    if (!value && i + 1 == arguments.size())
        throw UsageError{QStringLiteral("%1 takes a number.").arg(QLatin1String(option.name))};
    if (!value)
        value = arguments[++i];
    if (option.flag == Jobs)
        inv.jobs = jobsArgument(*value);
    else
        inv.values[option.flag] = *value;
}

// named is set to the command word as soon as one is read, for the usage
// error's pointer to its help.
int runCommandLine(const QStringList& arguments, Console& console, QString& named)
{
    Invocation inv;
    inv.console = &console;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    QStringList words;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        std::optional<QString> value;
        const OptionSpec* option = optionsEnded ? nullptr : optionNamed(a, value);
        if (!optionsEnded && a == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && (a == QStringLiteral("--help") || a == QStringLiteral("-h"))) {
            help = true;
        } else if (!optionsEnded &&
                   (a == QStringLiteral("--version") || a == QStringLiteral("-V"))) {
            version = true;
        } else if (option != nullptr) {
            inv.options |= option->flag;
            if (*option->argument != '\0')
                takeValue(inv, *option, value, arguments, i);
        } else if (!optionsEnded && a.startsWith(QStringLiteral("--")) && !words.isEmpty()) {
            throw UsageError{QStringLiteral("Unknown option \"%1\".").arg(a)};
        } else if (words.isEmpty() && a.startsWith(QStringLiteral("-"))) {
            throw UsageError{QStringLiteral("Unknown option \"%1\".").arg(a)};
        } else {
            words << a;
            if (words.size() == 1 && isCommandWord(a))
                named = a;
        }
    }
    if (help) {
        if (words.isEmpty()) {
            console.print(usage());
        } else if (isCommandWord(words.first())) {
            console.print(commandHelp(words.first()));
        } else {
            throw unknownCommand(words.first());
        }
        return 0;
    }
    if (version) {
        console.print(QLatin1String(kVersion) + QLatin1Char('\n'));
        return 0;
    }
    if (words.isEmpty())
        throw UsageError{QStringLiteral("No command given.")};
    const CommandSpec& command = findCommand(words);
    inv.entry = &command;
    inv.command = QLatin1String(command.name);
    inv.args = words;
    for (const OptionSpec& o : kOptions) {
        if (inv.has(o.flag) && (command.options & o.flag) == 0) {
            throw UsageError{
                QStringLiteral("\"%1\" has no option %2.").arg(inv.command, QLatin1String(o.name))};
        }
    }
    return runInterruptible(inv);
}

// text's words in lines of at most 79 characters, each ending in a line feed.
std::string wrapped(const std::string& text)
{
    std::string out;
    std::size_t lineStart = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find(' ', from);
        if (end == std::string::npos)
            end = text.size();
        if (out.size() > lineStart && out.size() - lineStart + 1 + (end - from) > 79) {
            out += '\n';
            lineStart = out.size();
        } else if (out.size() > lineStart) {
            out += ' ';
        }
        out += text.substr(from, end - from);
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
    static const std::string exportSummary =
        "palette ROW as " + paletteExtensionList() + "\n(ROW all: the whole colour table)";
    static const std::string exportDescription = wrapped(
        "export writes the 16 colours of palette ROW (0 to 15) of SHEET to the palette file OUT, "
        "in the format its extension names: " +
        paletteFormatsNamed() +
        ", in any letter case. With ROW \"all\" it writes the whole colour table, the 256 "
        "entries of the 16 palettes in order.");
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

void expectArgs(const Invocation& inv, qsizetype count)
{
    if (inv.args.size() != count) {
        throw UsageError{QStringLiteral("\"%1\" takes %2.")
                             .arg(inv.command, QString::fromLatin1(inv.entry->arguments))};
    }
}

SheetDocument openSheet(const QString& path)
{
    SheetDocument document;
    // A command writes its output once: nothing is ever undone.
    document.setRecordsChanges(false);
    document.open(toUtf8(path));
    return document;
}

int run(const QStringList& arguments, Console& console)
{
    int status = 0;
    QString named;
    try {
        status = runCommandLine(arguments, console, named);
    } catch (const UsageError& e) {
        // The one thing that is wrong, and where to read more.
        console.error(QStringLiteral("huevane-cli: ") +
                      toQString(HuevaneError::escapeControls(toUtf8(e.text))) +
                      QStringLiteral("\nTry 'huevane-cli ") +
                      (named.isEmpty() ? QString() : named + QLatin1Char(' ')) +
                      QStringLiteral("--help'.\n"));
        return 2;
    } catch (const HuevaneError& e) {
        status = 1;
        console.error(QStringLiteral("huevane-cli: ") + toQString(e.text()) + QLatin1Char('\n'));
    } catch (const std::bad_alloc&) {
        status = 1;
        console.error(QStringLiteral("huevane-cli: Out of memory.\n"));
    }
    try {
        console.flushOut();
    } catch (const HuevaneError& e) {
        console.error(QStringLiteral("huevane-cli: ") + toQString(e.text()) + QLatin1Char('\n'));
        return 1;
    }
    return status;
}

} // namespace huevane::cli
