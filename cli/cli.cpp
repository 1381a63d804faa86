#include "cli/cli.h"

#include "model/demo_composer.h"
#include "model/demo_export.h"
#include "model/huevane_error.h"
#include "model/palette_format.h"
#include "model/safe_file.h"
#include "model/script_parser.h"
#include "model/sheet_document.h"
#include "model/version.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <array>
#include <functional>
#include <map>

namespace huevane::cli {

namespace {

const char* const kUsage =
    "Usage: huevane-cli COMMAND ARGUMENTS [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  demo SHEET SCRIPT OUT [--old-portrait]   compose SHEET's demo picture with SCRIPT\n"
    "                                           (PNG when OUT ends in .png, else BMP)\n"
    "  demo-batch SCRIPT OUTDIR SHEET... [--old-portrait] [--png]\n"
    "                                           the same for many sheets, into OUTDIR\n"
    "  preview SHEET ROW OUT [--old-portrait]   the sheet shown in the palette of grid row ROW\n"
    "  null SHEET OUT [--old-portrait]          every pixel returned to palette 0\n"
    "  convert SHEET OUT                        portrait band moved to the new tarsel layout\n"
    "  revert SHEET OUT                         portrait band moved to the old tarsel layout\n"
    "  info SHEET                               what the sheet holds\n"
    "  palette export SHEET ROW OUT             palette ROW as .gpl, .pal, .act or .hex\n"
    "  palette import SHEET ROW IN OUT          palette ROW taken from a palette file\n"
    "\n"
    "Options may stand anywhere after the command word:\n"
    "  --old-portrait   the \"Old tarsel portrait mode\" setting is on\n"
    "  --png            demo-batch writes PNG pictures\n"
    "  --help           this text\n"
    "  --version        the program's version\n";

const char* const kVersion = "huevane-cli " HUEVANE_VERSION;

// A usage error: exit status 2 with the usage text.
struct UsageError
{
    QString text;
};

struct Invocation
{
    QString command;
    QStringList args;
    bool oldPortrait = false;
    bool png = false;
    QTextStream* out = nullptr;
    QTextStream* err = nullptr;
    bool stderrIsTerminal = false;
};

int rowArgument(const QString& text)
{
    bool ok = false;
    const int row = text.toInt(&ok);
    if (!ok || row < 0 || row > 15)
        throw UsageError{
            QStringLiteral("ROW must be a number from 0 to 15, not \"%1\".").arg(text)};
    return row;
}

void expectArgs(const Invocation& inv, qsizetype count, const char* shape)
{
    if (inv.args.size() != count) {
        throw UsageError{
            QStringLiteral("\"%1\" takes %2.").arg(inv.command, QString::fromLatin1(shape))};
    }
}

void allowOptions(const Invocation& inv, bool oldPortrait, bool png)
{
    if (inv.oldPortrait && !oldPortrait)
        throw UsageError{QStringLiteral("\"%1\" has no option --old-portrait.").arg(inv.command)};
    if (inv.png && !png)
        throw UsageError{QStringLiteral("\"%1\" has no option --png.").arg(inv.command)};
}

SheetDocument openSheet(const QString& path)
{
    SheetDocument document;
    document.open(path);
    return document;
}

PictureFormat pictureFormatFor(const QString& out, bool png)
{
    return png || out.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? PictureFormat::Png
                                                                            : PictureFormat::Bmp;
}

// demo: the picture that choosing SCRIPT in the Scripts panel shows with
// SHEET open.
int demoCommand(const Invocation& inv)
{
    expectArgs(inv, 3, "SHEET SCRIPT OUT");
    allowOptions(inv, true, false);
    const SheetDocument document = openSheet(inv.args[0]);
    DemoComposer composer;
    const DemoResult result = composer.runScript(inv.args[1], document, inv.oldPortrait);
    writePictureFile(inv.args[2], result.picture, pictureFormatFor(inv.args[2], false));
    return 0;
}

// demo-batch: the same for many sheets with one parse of the script. A bad
// sheet is reported and skipped; the others are still written.
int demoBatchCommand(const Invocation& inv)
{
    if (inv.args.size() < 3)
        throw UsageError{QStringLiteral("\"demo-batch\" takes SCRIPT OUTDIR SHEET...")};
    allowOptions(inv, true, true);
    const QString outDir = inv.args[1];
    const QFileInfo outInfo(outDir);
    if (!outInfo.isDir()) {
        const QString text =
            outInfo.exists() ? QStringLiteral("The output folder \"%1\" is a file, not a folder.")
                             : QStringLiteral("The output folder \"%1\" does not exist.");
        throw HuevaneError(text.arg(QDir::toNativeSeparators(outDir)));
    }
    const DemoScript script = parseScript(inv.args[0]);
    const QStringList sheets = inv.args.mid(2);
    const QString extension = inv.png ? QStringLiteral(".png") : QStringLiteral(".bmp");
    DemoComposer composer;
    QTextStream& err = *inv.err;
    std::map<QString, QString> written; // output file -> the sheet it came from
    int failed = 0;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const QString& sheet = sheets[i];
        if (inv.stderrIsTerminal) {
            err << "\r[" << (i + 1) << '/' << sheets.size() << "] " << sheet << "\x1b[K";
            err.flush();
        }
        const QString out = QDir(outDir).filePath(QFileInfo(sheet).completeBaseName() + extension);
        try {
            const auto clash = written.find(QFileInfo(out).absoluteFilePath());
            if (clash != written.end()) {
                throw HuevaneError(QStringLiteral("Skipped \"%1\": its picture would replace the "
                                                  "one of \"%2\".")
                                       .arg(sheet, clash->second));
            }
            const SheetDocument document = openSheet(sheet);
            const DemoResult result = composer.compose(document, script, inv.oldPortrait);
            writePictureFile(out, result.picture, pictureFormatFor(out, inv.png));
            written[QFileInfo(out).absoluteFilePath()] = sheet;
        } catch (const HuevaneError& e) {
            if (inv.stderrIsTerminal)
                err << "\r\x1b[K";
            err << "huevane-cli: " << e.text() << '\n';
            ++failed;
        }
    }
    if (inv.stderrIsTerminal)
        err << "\r\x1b[K";
    err << "demo-batch: " << (sheets.size() - failed) << " of " << sheets.size()
        << " pictures written"
        << (failed > 0 ? QStringLiteral(", %1 failed").arg(failed) : QString()) << '\n';
    return failed > 0 ? 1 : 0;
}

// preview, null: the palette-bank preview as the window applies it.
int rewriteCommand(const Invocation& inv)
{
    const bool preview = inv.command == QStringLiteral("preview");
    expectArgs(inv, preview ? 3 : 2, preview ? "SHEET ROW OUT" : "SHEET OUT");
    allowOptions(inv, true, false);
    const int row = preview ? rowArgument(inv.args[1]) : 0;
    SheetDocument document = openSheet(inv.args[0]);
    if (preview)
        document.previewRow(row, inv.oldPortrait);
    else
        document.nullPalette(inv.oldPortrait);
    writeFileSafely(inv.args.last(), document.SheetStream());
    return 0;
}

// convert, revert: the band move, then every pixel to palette 0.
int bandCommand(const Invocation& inv)
{
    expectArgs(inv, 2, "SHEET OUT");
    allowOptions(inv, false, false);
    SheetDocument document = openSheet(inv.args[0]);
    if (inv.command == QStringLiteral("convert"))
        document.convertToNewLayout();
    else
        document.revertToOldLayout();
    writeFileSafely(inv.args[1], document.SheetStream());
    return 0;
}

int infoCommand(const Invocation& inv)
{
    expectArgs(inv, 1, "SHEET");
    allowOptions(inv, false, false);
    const SheetDocument document = openSheet(inv.args[0]);
    const SheetHeader& h = document.header();
    QTextStream& out = *inv.out;
    out << "file: " << QFileInfo(inv.args[0]).absoluteFilePath() << '\n';
    out << "size: " << groupedNumber(document.size()) << " bytes\n";
    out << "picture: " << h.width << " x " << h.height << " pixels"
        << (h.topDown ? " (stored top-down)" : "") << '\n';

    std::array<qint64, geo::kPaletteCount> pixels{};
    const auto* bytes = reinterpret_cast<const quint8*>(document.SheetStream().constData());
    for (int row = 0; row < h.height; ++row) {
        const quint8* line = bytes + geo::kPixelOffset + h.stride * row;
        for (int x = 0; x < h.width; ++x)
            ++pixels[size_t(line[x] >> 4)];
    }
    for (int p = 0; p < geo::kPaletteCount; ++p) {
        out << "palette " << QStringLiteral("%1").arg(p, 2) << ':';
        for (ColorValue c : document.palette(p))
            out << ' ' << rgbHex(c);
        out << "  used: " << (paletteInUse(document, p % geo::kSpritePaletteCount) ? "yes" : "no");
        out << "  pixels: " << pixels[size_t(p)] << '\n';
    }
    QStringList offGrid;
    for (int e = 0; e < geo::kColorCount; ++e) {
        const ColorValue c = document.color(e);
        if (quantisedColor(c) != c)
            offGrid << QStringLiteral("%1 (%2)").arg(e).arg(rgbHex(c));
    }
    out << "entries off the 5-bit grid: "
        << (offGrid.isEmpty() ? QStringLiteral("none") : offGrid.join(QStringLiteral(", ")))
        << '\n';
    return 0;
}

int paletteCommand(const Invocation& inv)
{
    allowOptions(inv, false, false);
    const QString verb = inv.args.value(0);
    if (verb == QStringLiteral("export")) {
        if (inv.args.size() != 4)
            throw UsageError{QStringLiteral("\"palette export\" takes SHEET ROW OUT.")};
        const int row = rowArgument(inv.args[2]);
        const PaletteFormat& format = paletteFormatFor(inv.args[3]);
        const SheetDocument document = openSheet(inv.args[1]);
        const QString name =
            QStringLiteral("%1 palette %2").arg(QFileInfo(inv.args[1]).completeBaseName()).arg(row);
        writeFileSafely(inv.args[3], format.write(document.palette(row), name));
        return 0;
    }
    if (verb == QStringLiteral("import")) {
        if (inv.args.size() != 5)
            throw UsageError{QStringLiteral("\"palette import\" takes SHEET ROW IN OUT.")};
        const int row = rowArgument(inv.args[2]);
        const PaletteFormat& format = paletteFormatFor(inv.args[3]);
        SheetDocument document = openSheet(inv.args[1]);
        const QByteArray file = readWholeFile(inv.args[3], 1 << 20);
        document.importPalette(row, format.read(file));
        writeFileSafely(inv.args[4], document.SheetStream());
        return 0;
    }
    throw UsageError{QStringLiteral("\"palette\" is followed by \"export\" or \"import\".")};
}

using Command = std::function<int(const Invocation&)>;

const std::map<QString, Command>& commands()
{
    static const std::map<QString, Command> table = {
        {QStringLiteral("demo"), demoCommand},
        {QStringLiteral("demo-batch"), demoBatchCommand},
        {QStringLiteral("preview"), rewriteCommand},
        {QStringLiteral("null"), rewriteCommand},
        {QStringLiteral("convert"), bandCommand},
        {QStringLiteral("revert"), bandCommand},
        {QStringLiteral("info"), infoCommand},
        {QStringLiteral("palette"), paletteCommand},
    };
    return table;
}

} // namespace

int run(const QStringList& arguments, QTextStream& out, QTextStream& err, bool stderrIsTerminal)
{
    Invocation inv;
    inv.out = &out;
    inv.err = &err;
    inv.stderrIsTerminal = stderrIsTerminal;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    try {
        QStringList words;
        for (const QString& a : arguments) {
            if (!optionsEnded && a == QStringLiteral("--")) {
                optionsEnded = true;
            } else if (!optionsEnded && a == QStringLiteral("--help")) {
                help = true;
            } else if (!optionsEnded && a == QStringLiteral("--version")) {
                version = true;
            } else if (!optionsEnded && a == QStringLiteral("--old-portrait")) {
                inv.oldPortrait = true;
            } else if (!optionsEnded && a == QStringLiteral("--png")) {
                inv.png = true;
            } else if (!optionsEnded && a.startsWith(QStringLiteral("--")) && !words.isEmpty()) {
                throw UsageError{QStringLiteral("Unknown option \"%1\".").arg(a)};
            } else if (words.isEmpty() && a.startsWith(QStringLiteral("-"))) {
                throw UsageError{QStringLiteral("Unknown option \"%1\".").arg(a)};
            } else {
                words << a;
            }
        }
        if (help) {
            out << kUsage;
            return 0;
        }
        if (version) {
            out << kVersion << '\n';
            return 0;
        }
        if (words.isEmpty())
            throw UsageError{QStringLiteral("No command given.")};
        inv.command = words.takeFirst();
        inv.args = words;
        const auto found = commands().find(inv.command);
        if (found == commands().end())
            throw UsageError{QStringLiteral("Unknown command \"%1\".").arg(inv.command)};
        return found->second(inv);
    } catch (const UsageError& e) {
        err << "huevane-cli: " << e.text << "\n\n" << kUsage;
        return 2;
    } catch (const HuevaneError& e) {
        err << "huevane-cli: " << e.text() << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        err << "huevane-cli: Out of memory.\n";
        return 1;
    }
}

} // namespace huevane::cli
