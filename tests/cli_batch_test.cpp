// SPDX-License-Identifier: MIT
// huevane-cli demo-batch as a process: the same pictures and messages on any
// number of threads, no picture ever written over a file of the batch, the
// count on a terminal and nothing of it elsewhere, --quiet.

#include "support/cli_run.h"
#include "support/fixture_files.h"
#include "support/raw_process.h"
#include "support/sheet_builder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <unistd.h>

using namespace testsupport;

namespace {

// Runs the command-line program on small batches in a temporary folder and compares its exit
// status, standard error and picture files with what the test or its data row expects. init()
// makes a new folder holding this script; the test then writes its sheets there, sees that the
// output folder exists and starts the batch through runCli() or one of its variants. The sheets
// come from sheetNumber(), or from writeSheets(), which adds one that cannot be read. The tests
// share nothing but the folder and the script, so they can run in any order.
const char* const kScript = "Col(3)\nBackground(102030)\nCopy(0,0,32,40,0,0,2)\nPortrait(64,0,1)\n";

// Sheet number i of a batch: its own colours, so that every picture differs.
QByteArray sheetNumber(int i)
{
    QByteArray b = patternedSheet();
    // Sheet 0 has 16 entries rewritten, sheet 7 has 128, and sheet 8 starts again at 16. The
    // second value still tells sheets 0 and 8 apart: 248 against 184. The mask clears the low
    // three bits and wraps at 256: entry 35 of sheet 0 has 35 * 8 = 280, which becomes 24.
    for (int e = 0; e < 16 * (1 + i % 8); ++e)
        setEntry(b, e, (e * 8 + 40 * i) & 0xF8, (248 - 8 * i) & 0xF8, (e * 16) & 0xF8);
    return b;
}

// The bytes of a literal, NUL bytes and all.
template <std::size_t N> QByteArray bytesOf(const char (&text)[N])
{
    // N counts the NUL that ends every literal, so N - 1 leaves off just that one: for "a\0", N is
    // 3 and both written bytes are kept. The length is passed because a QByteArray made from the
    // pointer alone would end at the first NUL.
    return QByteArray(text, qsizetype(N - 1));
}

QStringList lines(const QByteArray& err)
{
    // Empty parts are skipped, so a final line feed adds no entry: "x\ny\n" gives two lines.
    // Carriage returns stay in, so output from a terminal needs its "\r\n" replaced first.
    return QString::fromUtf8(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Qt Test calls init() before each test function and again for each row of its table, so no row
// sees the files of another. The values of a row must follow the order of the addColumn() calls.
class CliBatchTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void sameFilesAndMessagesOnAnyNumberOfThreads_data();
    void sameFilesAndMessagesOnAnyNumberOfThreads();
    void neverWritesOverTheBatchsFiles_data();
    void neverWritesOverTheBatchsFiles();
    void countOnATerminal();
    void nothingOfTheCountElsewhere_data();
    void nothingOfTheCountElsewhere();
    void quiet_data();
    void quiet();
    void sheetsFromAList_data();
    void sheetsFromAList();
    void badListRefused_data();
    void badListRefused();

private:
    // Owns the folder of the current row. Replacing or destroying it removes the folder and its
    // contents, so a path from path() is of no use after the test.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_script;
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Sheets 0..n-1 as s0.bmp.. in folder, with "bad.bmp" (not a sheet) after
    // the second.
    QStringList writeSheets(const QString& folder, int n) const;
};

void CliBatchTest::init()
{
    // This has to come before the first use of path(), which reads m_dir. The assignment also
    // deletes the folder of the row before.
    m_dir = std::make_unique<QTemporaryDir>();
    m_script = writeFixture(path(QStringLiteral("s.script")), kScript);
}

QStringList CliBatchTest::writeSheets(const QString& folder, int n) const
{
    QStringList sheets;
    for (int i = 0; i < n; ++i) {
        sheets << writeFixture(path(QStringLiteral("%1/s%2.bmp").arg(folder).arg(i)),
                               sheetNumber(i));
        // The bad sheet has good ones on both sides, so the batch must carry on past it. For n = 3
        // the list is s0, s1, bad, s2; below n = 2 there is no bad sheet. Its 11 characters are
        // the "11 bytes" of the expected messages.
        if (i == 1)
            sheets << writeFixture(path(folder + QStringLiteral("/bad.bmp")), "not a sheet");
    }
    return sheets;
}

void CliBatchTest::sameFilesAndMessagesOnAnyNumberOfThreads_data()
{
    QTest::addColumn<QStringList>("jobs");
    QTest::addColumn<bool>("png");
    QTest::newRow("--jobs 2") << QStringList{"--jobs", "2"} << false;
    QTest::newRow("--jobs=5") << QStringList{"--jobs=5"} << false;
    QTest::newRow("-j 3") << QStringList{"-j", "3"} << false;
    QTest::newRow("-j4") << QStringList{"-j4"} << false;
    QTest::newRow("more jobs than sheets") << QStringList{"--jobs", "64"} << false;
    // With no option the program chooses the number of threads itself. This is also the one row
    // with PNG pictures, in both of the runs compared.
    QTest::newRow("the default, --png") << QStringList{} << true;
}

// Each run against the same batch on one thread: byte for byte the same
// files, the same standard error, messages in the order of the sheets.
void CliBatchTest::sameFilesAndMessagesOnAnyNumberOfThreads()
{
    QFETCH(QStringList, jobs);
    QFETCH(bool, png);
    const QStringList sheets = writeSheets(QStringLiteral("in"), 12);
    const QString missing = path(QStringLiteral("in/missing.bmp"));
    // writeSheets() gives 13 paths. s0, s1, bad, s2 and s3 go first, then the missing one, then s4
    // to s11: 14 sheets, of which the third and the sixth fail. That fixes the order of their
    // messages.
    const QStringList batch = QStringList{sheets.mid(0, 5)} << missing << sheets.mid(5);
    const auto runWith = [&](const QString& outDir, const QStringList& threads) {
        QDir().mkpath(outDir);
        QStringList words{QStringLiteral("demo-batch"), m_script, outDir};
        words << batch << threads;
        if (png)
            words << QStringLiteral("--png");
        return runCli(words);
    };
    const CliRun one = runWith(path(QStringLiteral("one")), {QStringLiteral("--jobs=1")});
    const CliRun many = runWith(path(QStringLiteral("many")), jobs);
    QCOMPARE(one.status, 1);
    QCOMPARE(many.status, 1);
    // The two runs differ in OUTDIR, so this holds only while no message names the output folder.
    QCOMPARE(many.err, one.err);
    const QStringList errLines = lines(one.err);
    QCOMPARE(errLines.size(), 3);
    QVERIFY2(errLines[0].contains(QStringLiteral("bad.bmp")), qPrintable(errLines[0]));
    QVERIFY2(errLines[1].contains(QStringLiteral("missing.bmp")), qPrintable(errLines[1]));
    QCOMPARE(errLines[2],
             QStringLiteral("huevane-cli: demo-batch: 12 of 14 pictures written, 2 failed"));

    const QStringList written = QDir(path(QStringLiteral("one"))).entryList(QDir::Files);
    QCOMPARE(written.size(), 12);
    QCOMPARE(written.filter(png ? QStringLiteral(".png") : QStringLiteral(".bmp")), written);
    // QDir sorts entries by name, so the lists are equal whatever the order in which the threads
    // finished.
    QCOMPARE(QDir(path(QStringLiteral("many"))).entryList(QDir::Files), written);
    for (const QString& name : written) {
        const QByteArray picture = readFixture(path(QStringLiteral("one/") + name));
        QVERIFY(!picture.isEmpty());
        QVERIFY2(readFixture(path(QStringLiteral("many/") + name)) == picture, qPrintable(name));
    }
}

void CliBatchTest::neverWritesOverTheBatchsFiles_data()
{
    // The sheets and OUTDIR relative to the test's folder (D in the
    // messages), the links made before the run ("->" symbolic, "=>" hard),
    // then the lines of standard error and the pictures that are written.
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<QString>("outDir");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("pictures");
    QTest::newRow("the sheets' own folder")
        << QStringList{"d/a.bmp", "d/b.bmp"} << "d" << QStringList{}
        << QStringList{"Skipped \"D/d/a.bmp\": its picture \"D/d/a.bmp\" would be written over "
                       "the sheet itself.",
                       "Skipped \"D/d/b.bmp\": its picture \"D/d/b.bmp\" would be written over "
                       "the sheet itself.",
                       "demo-batch: 0 of 2 pictures written, 2 failed"}
        << QStringList{};
    // The picture of e/x.bmp falls on d/x.bmp, which comes later in the batch, so refusing it
    // takes the whole list and not just the sheets seen so far. e/y.bmp has no namesake in d and
    // is written.
    QTest::newRow("a picture that is a later sheet")
        << QStringList{"e/x.bmp", "d/x.bmp", "e/y.bmp"} << "d" << QStringList{}
        << QStringList{"Skipped \"D/e/x.bmp\": its picture \"D/d/x.bmp\" would be written over "
                       "the sheet \"D/d/x.bmp\".",
                       "Skipped \"D/d/x.bmp\": its picture \"D/d/x.bmp\" would be written over "
                       "the sheet itself.",
                       "demo-batch: 1 of 3 pictures written, 2 failed"}
        << QStringList{"d/y.bmp"};
    QTest::newRow("the output folder through a link")
        << QStringList{"d/a.bmp"} << "to-d" << QStringList{"to-d -> d"}
        << QStringList{"Skipped \"D/d/a.bmp\": its picture \"D/to-d/a.bmp\" would be written "
                       "over the sheet itself.",
                       "demo-batch: 0 of 1 pictures written, 1 failed"}
        << QStringList{};
    // A symbolic link is resolved from its own folder: seen from out/b.bmp, ../d/a.bmp is d/a.bmp.
    // The names of the picture and the sheet differ, so only following the link shows that they
    // are one file.
    QTest::newRow("a picture that is a link to a sheet")
        << QStringList{"d/a.bmp", "e/b.bmp"} << "out" << QStringList{"out/b.bmp -> ../d/a.bmp"}
        << QStringList{"Skipped \"D/e/b.bmp\": its picture \"D/out/b.bmp\" would be written over "
                       "the sheet \"D/d/a.bmp\".",
                       "demo-batch: 1 of 2 pictures written, 1 failed"}
        << QStringList{"out/a.bmp"};
    // A hard link has no target to follow: both names lead to the same file on disk, so comparing
    // resolved paths would not find this one.
    QTest::newRow("a picture that is a hard link to a sheet")
        << QStringList{"d/a.bmp", "e/b.bmp"} << "out" << QStringList{"out/b.bmp => d/a.bmp"}
        << QStringList{"Skipped \"D/e/b.bmp\": its picture \"D/out/b.bmp\" would be written over "
                       "the sheet \"D/d/a.bmp\".",
                       "demo-batch: 1 of 2 pictures written, 1 failed"}
        << QStringList{"out/a.bmp"};
    // The first sheet to claim out/x.bmp keeps it and both later ones are refused, the third even
    // though it is the same sheet as the first.
    QTest::newRow("two sheets of one name")
        << QStringList{"d/x.bmp", "e/x.bmp", "d/x.bmp"} << "out" << QStringList{}
        << QStringList{"Skipped \"D/e/x.bmp\": its picture would replace the one of \"D/d/x.bmp\".",
                       "Skipped \"D/d/x.bmp\": its picture would replace the one of \"D/d/x.bmp\".",
                       "demo-batch: 1 of 3 pictures written, 2 failed"}
        << QStringList{"out/x.bmp"};
}

// Every picture that would be the same file as a sheet of the batch, or as
// an earlier picture, is refused before anything is written: every sheet is
// left as it was, and only the other pictures are written.
void CliBatchTest::neverWritesOverTheBatchsFiles()
{
    QFETCH(QStringList, sheets);
    QFETCH(QString, outDir);
    QFETCH(QStringList, links);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, pictures);
    const QString root = m_dir->path();
    std::map<QString, QByteArray> before; // every sheet's bytes
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        // A sheet named twice is written once, with the bytes of its first place: for the two
        // d/x.bmp, i = 0 gives the bytes and i = 2 is passed over.
        if (before.count(sheets[i]) == 0) {
            before[sheets[i]] = sheetNumber(int(i));
            writeFixture(path(sheets[i]), before[sheets[i]]);
        }
    }
    // The sheets and this folder must exist before the links are made: a hard link needs an
    // existing file, and out/b.bmp needs its folder.
    QDir().mkpath(path(QStringLiteral("out")));
    for (const QString& link : links) {
        const bool hard = link.contains(QStringLiteral(" => "));
        const QStringList ends = link.split(hard ? QStringLiteral(" => ") : QStringLiteral(" -> "));
        const QByteArray from = QFile::encodeName(path(ends[0]));
        // The target of a hard link is looked up from the working directory of the test, so it
        // needs the full path. A symbolic link stores its text as given.
        const QByteArray to = hard ? QFile::encodeName(path(ends[1])) : QFile::encodeName(ends[1]);
        QVERIFY(hard ? ::link(to.constData(), from.constData()) == 0
                     : ::symlink(to.constData(), from.constData()) == 0);
    }
    QStringList words{QStringLiteral("demo-batch"), m_script, path(outDir)};
    for (const QString& sheet : sheets)
        words << path(sheet);
    const CliRun r = runCli(words);
    QCOMPARE(r.status, 1);
    QStringList expected;
    // m is a copy, since replace() works in place. Only a D right after a quotation mark gives way
    // to the folder: with root /tmp/t, "D/d/a.bmp" becomes "/tmp/t/d/a.bmp".
    for (QString m : messages) {
        m.replace(QStringLiteral("\"D/"), QLatin1Char('"') + root + QLatin1Char('/'));
        expected << QStringLiteral("huevane-cli: ") + m;
    }
    QCOMPARE(lines(r.err), expected);
    // Reading a sheet by its own path also shows a write that reached it through a link.
    for (const auto& [name, bytes] : before)
        QVERIFY2(readFixture(path(name)) == bytes, qPrintable(name + QStringLiteral(" changed")));
    for (const QString& picture : pictures)
        QVERIFY2(readFixture(path(picture)).startsWith("BM"), qPrintable(picture));
}

// One line that is written over in place: it counts the sheets done, makes
// room for every message and is cleared before the report.
void CliBatchTest::countOnATerminal()
{
    // Four paths, s0, s1, the bad sheet and s2: hence the "/4" of the count and the "3 of 4" of
    // the report.
    const QStringList sheets = writeSheets(QStringLiteral("in"), 3);
    QList<QByteArray> words{"demo-batch", QFile::encodeName(m_script),
                            QFile::encodeName(path(QStringLiteral("out")))};
    QDir().mkpath(path(QStringLiteral("out")));
    for (const QString& s : sheets)
        words << QFile::encodeName(s);
    const CliRun r =
        runCliBytes(words, {.stderrIsTerminal = true, .stdoutFile = {}}, {"TERM=xterm"});
    QCOMPARE(r.status, 1);
    const QString err = QString::fromUtf8(r.err);
    // The terminal writes each line feed as CR LF.
    QVERIFY2(err.endsWith(QStringLiteral(
                 "\r\x1b[Khuevane-cli: demo-batch: 3 of 4 pictures written, 1 failed\r\n")),
             qPrintable(err));
    // The carriage return goes back to the start of the line, and the escape sequence at the end
    // erases whatever a longer text left behind it. One digit is enough for four sheets.
    const QRegularExpression count(QStringLiteral("\r(\\d)/4 sheets\x1b\\[K"));
    QStringList counts;
    for (auto it = count.globalMatch(err); it.hasNext();)
        counts << it.next().captured(1);
    // The count ends at 4 though only 3 pictures are written: a sheet that failed is done too.
    QVERIFY2(!counts.isEmpty() && counts.last() == QStringLiteral("4"), qPrintable(err));
    // Each count is a single digit, so sorting as text is sorting by number. Equal lists mean that
    // the count never goes back; a repeated number would pass.
    QStringList sorted = counts;
    sorted.sort();
    QCOMPARE(counts, sorted);
    // Without the count, what is left is the message on a cleared line, then
    // the report.
    QString rest = err;
    // Each match takes its closing erase sequence with it. The second call removes the bare
    // clearings that stand ahead of the message and the report.
    rest.remove(count).remove(QStringLiteral("\r\x1b[K"));
    QCOMPARE(rest, QStringLiteral("huevane-cli: Cannot open \"%1\": The file is too short to be a "
                                  "sheet: it has 11 bytes, and a sheet needs at least 1,078 (its "
                                  "headers and 256-colour table).\r\n"
                                  "huevane-cli: demo-batch: 3 of 4 pictures written, 1 failed\r\n")
                       .arg(path(QStringLiteral("in/bad.bmp"))));
    // The clearings are gone from rest, so the one right before the message is looked for in the
    // full text.
    QVERIFY2(err.contains(QStringLiteral("\r\x1b[Khuevane-cli: Cannot open")), qPrintable(err));
}

// Only a terminal that can move its cursor gets the count.
void CliBatchTest::nothingOfTheCountElsewhere()
{
    QFETCH(bool, terminal);
    QFETCH(QByteArray, term);
    const QStringList sheets = writeSheets(QStringLiteral("in"), 3);
    QDir().mkpath(path(QStringLiteral("out")));
    QList<QByteArray> words{"demo-batch", QFile::encodeName(m_script),
                            QFile::encodeName(path(QStringLiteral("out")))};
    for (const QString& s : sheets)
        words << QFile::encodeName(s);
    CliRun r = runCliBytes(words, {.stderrIsTerminal = terminal, .stdoutFile = {}}, {term});
    QCOMPARE(r.status, 1);
    r.err.replace("\r\n", "\n"); // as the terminal writes a line feed
    QCOMPARE(lines(r.err).size(), 2);
    // The line ends were replaced above, so a carriage return found here would come from a line
    // written over in place.
    QVERIFY2(!r.err.contains('\r'), r.err.constData());
    QVERIFY(!r.err.contains("\x1b"));
    QVERIFY(r.err.endsWith("\nhuevane-cli: demo-batch: 3 of 4 pictures written, 1 failed\n"));
}

void CliBatchTest::nothingOfTheCountElsewhere_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QByteArray>("term"); // the TERM the batch runs with
    // This row has a capable TERM but no terminal, the next a terminal with a TERM that cannot
    // move the cursor, so each condition is tested alone.
    QTest::newRow("a pipe") << false << QByteArray("TERM=xterm");
    QTest::newRow("a dumb terminal") << true << QByteArray("TERM=dumb");
}

void CliBatchTest::quiet_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("withBadSheet");
    QTest::addColumn<QByteArray>("option");
    QTest::newRow("pipe") << false << false << QByteArray("--quiet");
    QTest::newRow("pipe, a bad sheet") << false << true << QByteArray("--quiet");
    QTest::newRow("terminal") << true << false << QByteArray("--quiet");
    QTest::newRow("terminal, a bad sheet") << true << true << QByteArray("--quiet");
    QTest::newRow("terminal, -q") << true << false << QByteArray("-q");
    QTest::newRow("pipe, a bad sheet, -q") << false << true << QByteArray("-q");
}

// --quiet drops the count and the report; the message of a sheet that fails
// stays.
void CliBatchTest::quiet()
{
    QFETCH(bool, terminal);
    QFETCH(bool, withBadSheet);
    QFETCH(QByteArray, option);
    QStringList sheets = writeSheets(QStringLiteral("in"), 3);
    if (!withBadSheet)
        sheets.removeIf([](const QString& s) { return s.endsWith(QStringLiteral("bad.bmp")); });
    QDir().mkpath(path(QStringLiteral("out")));
    QList<QByteArray> words{"demo-batch", option, QFile::encodeName(m_script),
                            QFile::encodeName(path(QStringLiteral("out")))};
    for (const QString& s : sheets)
        words << QFile::encodeName(s);
    const CliRun r =
        runCliBytes(words, {.stderrIsTerminal = terminal, .stdoutFile = {}}, {"TERM=xterm"});
    // The option changes what is printed, not the status: a failed sheet still gives 1.
    QCOMPARE(r.status, withBadSheet ? 1 : 0);
    const QByteArray lineEnd = terminal ? "\r\n" : "\n";
    QCOMPARE(r.err, withBadSheet ? "huevane-cli: Cannot open \"" +
                                       QFile::encodeName(path(QStringLiteral("in/bad.bmp"))) +
                                       "\": The file is too short to be a sheet: it has 11 bytes, "
                                       "and a sheet needs at least 1,078 (its headers and "
                                       "256-colour table)." +
                                       lineEnd
                                 : QByteArray());
    // The bad sheet gives no picture, so the rows with and without it both end with those of s0,
    // s1 and s2.
    QCOMPARE(QDir(path(QStringLiteral("out"))).entryList(QDir::Files).size(), 3);
}

void CliBatchTest::sheetsFromAList_data()
{
    // The sheets named on the command line, the list (its bytes; S stands
    // for the sheets' folder), where it is read from, the options.
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("fromInput");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("standard input, one a line")
        << QStringList{} << QByteArray("S/s0.bmp\nS/s1.bmp\nS/s2.bmp\n") << true
        << QStringList{"--files-from", "-"};
    // The path of the list is not in the row: the test appends it as the last word, so
    // --files-from must end the options here.
    QTest::newRow("a file, no line feed at the end")
        << QStringList{} << QByteArray("S/s0.bmp\nS/s1.bmp\nS/s2.bmp") << false
        << QStringList{"--files-from"};
    QTest::newRow("-0, after sheets on the line")
        << QStringList{"s0.bmp"} << bytesOf("S/s1.bmp\0S/s2.bmp\0") << true
        << QStringList{"-0", "--files-from=-"};
    // No NUL follows the name in this list: the end of the list ends a name too.
    QTest::newRow("--null, a file") << QStringList{"s0.bmp", "s1.bmp"} << QByteArray("S/s2.bmp")
                                    << false << QStringList{"--null", "--files-from"};
    // A line feed is part of a name when NUL bytes end the names.
    QTest::newRow("--null, a name with a line feed")
        << QStringList{"s0.bmp", "s1.bmp"} << bytesOf("S/s\n2.bmp\0") << true
        << QStringList{"--null", "--files-from", "-"};
}

// The sheets of the list follow those of the command line: the same
// pictures and report as with every sheet on the command line.
void CliBatchTest::sheetsFromAList()
{
    QFETCH(QStringList, named);
    QFETCH(QByteArray, list);
    QFETCH(bool, fromInput);
    QFETCH(QStringList, options);
    const QString folder = path(QStringLiteral("in"));
    for (int i = 0; i < 3; ++i) {
        // Only the list with a line feed inside a name holds "s\n2"; for that row sheet 2 is
        // written as "s\n2.bmp". In every row the named and the listed sheets together are these
        // three.
        const QString name = list.contains("s\n2") && i == 2 ? QStringLiteral("s\n2.bmp")
                                                             : QStringLiteral("s%1.bmp").arg(i);
        writeFixture(folder + QLatin1Char('/') + name, sheetNumber(i));
    }
    // The names of the sheets begin with a small s, so only the placeholder matches.
    list.replace("S/", QFile::encodeName(folder) + "/");
    QStringList words{QStringLiteral("demo-batch"), m_script, path(QStringLiteral("out"))};
    for (const QString& n : named)
        words << folder + QLatin1Char('/') + n;
    words << options;
    if (!fromInput)
        words << writeFixture(path(QStringLiteral("list")), list);
    QDir().mkpath(path(QStringLiteral("out")));
    const CliRun r = runCliWithInput(words, fromInput ? list : QByteArray());
    QCOMPARE(r.err, QByteArray("huevane-cli: demo-batch: 3 of 3 pictures written\n"));
    QCOMPARE(r.status, 0);
    // The same sheets all on the command line.
    QDir().mkpath(path(QStringLiteral("ref")));
    QStringList all{QStringLiteral("demo-batch"), m_script, path(QStringLiteral("ref"))};
    // The order may differ from that of the run above. It does not matter, as the three pictures
    // have different names and none replaces another.
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        all << folder + QLatin1Char('/') + name;
    QCOMPARE(runCli(all).status, 0);
    const QStringList written = QDir(path(QStringLiteral("out"))).entryList(QDir::Files);
    QCOMPARE(written.size(), 3);
    QCOMPARE(QDir(path(QStringLiteral("ref"))).entryList(QDir::Files), written);
    for (const QString& name : written) {
        QVERIFY2(readFixture(path(QStringLiteral("out/") + name)) ==
                     readFixture(path(QStringLiteral("ref/") + name)),
                 qPrintable(name));
    }
}

void CliBatchTest::badListRefused_data()
{
    // The list's bytes (none: no such file), read from standard input or a
    // file, the options, the exit status and the message (L: the list's path).
    QTest::addColumn<std::optional<QByteArray>>("list");
    QTest::addColumn<bool>("fromInput");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such file")
        << std::optional<QByteArray>() << false << QStringList{"--files-from"} << 1
        << "huevane-cli: Cannot read the list of sheets \"L\": No such file or directory.";
    // s0.bmp is a good sheet ahead of the empty line and must get no picture either, so the names
    // have to be checked before the first sheet is written.
    QTest::newRow("an empty line")
        << std::optional<QByteArray>("S/s0.bmp\n\nS/s1.bmp\n") << true
        << QStringList{"--files-from", "-"} << 1
        << "huevane-cli: The list of sheets on standard input has an empty name at line 2.";
    QTest::newRow("an empty line first, a file")
        << std::optional<QByteArray>("\nS/s0.bmp") << false << QStringList{"--files-from"} << 1
        << "huevane-cli: The list of sheets \"L\" has an empty name at line 1.";
    // The first NUL ends s0.bmp and the second ends an empty name, which is number 2. The message
    // counts names here, since line feeds do not separate them.
    QTest::newRow("two NUL bytes together")
        << std::optional<QByteArray>(bytesOf("S/s0.bmp\0\0")) << true
        << QStringList{"-0", "--files-from", "-"} << 1
        << "huevane-cli: The list of sheets on standard input has an empty name (name 2; each "
           "ends with a NUL byte).";
    QTest::newRow("--null without --files-from")
        << std::optional<QByteArray>() << true << QStringList{"--null", "S/s0.bmp"} << 2
        << "huevane-cli: --null says how the names of --files-from FILE end: it needs "
           "--files-from.";
    // With fromInput true no path is appended, so --files-from is the last word and lacks its
    // value. The rows that misuse an option expect status 2, those with a bad list 1.
    QTest::newRow("--files-from without a name")
        << std::optional<QByteArray>() << true << QStringList{"--files-from"} << 2
        << "huevane-cli: --files-from takes the name of a list of sheets (\"-\": standard "
           "input).";
}

// A list that cannot be read, or with an empty name, writes nothing.
void CliBatchTest::badListRefused()
{
    QFETCH(std::optional<QByteArray>, list);
    QFETCH(bool, fromInput);
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString folder = path(QStringLiteral("in"));
    writeFixture(folder + QStringLiteral("/s0.bmp"), sheetNumber(0));
    writeFixture(folder + QStringLiteral("/s1.bmp"), sheetNumber(1));
    const QString listPath = path(QStringLiteral("list"));
    QByteArray bytes = list.value_or(QByteArray());
    bytes.replace("S/", QFile::encodeName(folder) + "/");
    // With no list the file is not made, yet its path is still passed below when fromInput is
    // false: that is the missing file of the first row.
    if (list && !fromInput)
        writeFixture(listPath, bytes);
    QStringList words{QStringLiteral("demo-batch"), m_script, path(QStringLiteral("out"))};
    // mid(1) drops the S and keeps the slash, so "S/s0.bmp" becomes the folder followed by
    // "/s0.bmp".
    for (const QString& o : options)
        words << (o.startsWith(QStringLiteral("S/")) ? folder + o.mid(1) : o);
    if (!fromInput)
        words << listPath;
    QDir().mkpath(path(QStringLiteral("out")));
    const CliRun r = runCliWithInput(words, bytes);
    QCOMPARE(r.status, status);
    // Only the first line is compared. value(0) gives an empty string when nothing was printed, so
    // the comparison fails in place of an index out of range.
    QCOMPARE(lines(r.err).value(0),
             QString(message).replace(QStringLiteral("\"L\""),
                                      QLatin1Char('"') + listPath + QLatin1Char('"')));
    QCOMPARE(QDir(path(QStringLiteral("out"))).entryList(QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(CliBatchTest)
#include "cli_batch_test.moc"
