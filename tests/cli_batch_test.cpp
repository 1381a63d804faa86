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

#include <unistd.h>

using namespace testsupport;

namespace {

const char* const kScript = "Col(3)\nBackground(102030)\nCopy(0,0,32,40,0,0,2)\nPortrait(64,0,1)\n";

// Sheet number i of a batch: its own colours, so that every picture differs.
QByteArray sheetNumber(int i)
{
    QByteArray b = patternedSheet();
    for (int e = 0; e < 16 * (1 + i % 8); ++e)
        setEntry(b, e, (e * 8 + 40 * i) & 0xF8, (248 - 8 * i) & 0xF8, (e * 16) & 0xF8);
    return b;
}

QStringList lines(const QByteArray& err)
{
    return QString::fromUtf8(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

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
    void nothingOfTheCountElsewhere();
    void quiet_data();
    void quiet();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_script;
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Sheets 0..n-1 as s0.bmp.. in folder, with "bad.bmp" (not a sheet) after
    // the second.
    QStringList writeSheets(const QString& folder, int n) const;
};

void CliBatchTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_script = writeFixture(path(QStringLiteral("s.script")), kScript);
}

QStringList CliBatchTest::writeSheets(const QString& folder, int n) const
{
    QStringList sheets;
    for (int i = 0; i < n; ++i) {
        sheets << writeFixture(path(QStringLiteral("%1/s%2.bmp").arg(folder).arg(i)),
                               sheetNumber(i));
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
    QTest::newRow("more jobs than sheets") << QStringList{"--jobs", "64"} << false;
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
    QCOMPARE(many.err, one.err);
    const QStringList errLines = lines(one.err);
    QCOMPARE(errLines.size(), 3);
    QVERIFY2(errLines[0].contains(QStringLiteral("bad.bmp")), qPrintable(errLines[0]));
    QVERIFY2(errLines[1].contains(QStringLiteral("missing.bmp")), qPrintable(errLines[1]));
    QCOMPARE(errLines[2], QStringLiteral("demo-batch: 12 of 14 pictures written, 2 failed"));

    const QStringList written = QDir(path(QStringLiteral("one"))).entryList(QDir::Files);
    QCOMPARE(written.size(), 12);
    QCOMPARE(written.filter(png ? QStringLiteral(".png") : QStringLiteral(".bmp")), written);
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
    QTest::newRow("a picture that is a link to a sheet")
        << QStringList{"d/a.bmp", "e/b.bmp"} << "out" << QStringList{"out/b.bmp -> ../d/a.bmp"}
        << QStringList{"Skipped \"D/e/b.bmp\": its picture \"D/out/b.bmp\" would be written over "
                       "the sheet \"D/d/a.bmp\".",
                       "demo-batch: 1 of 2 pictures written, 1 failed"}
        << QStringList{"out/a.bmp"};
    QTest::newRow("a picture that is a hard link to a sheet")
        << QStringList{"d/a.bmp", "e/b.bmp"} << "out" << QStringList{"out/b.bmp => d/a.bmp"}
        << QStringList{"Skipped \"D/e/b.bmp\": its picture \"D/out/b.bmp\" would be written over "
                       "the sheet \"D/d/a.bmp\".",
                       "demo-batch: 1 of 2 pictures written, 1 failed"}
        << QStringList{"out/a.bmp"};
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
        if (before.count(sheets[i]) == 0) {
            before[sheets[i]] = sheetNumber(int(i));
            writeFixture(path(sheets[i]), before[sheets[i]]);
        }
    }
    QDir().mkpath(path(QStringLiteral("out")));
    for (const QString& link : links) {
        const bool hard = link.contains(QStringLiteral(" => "));
        const QStringList ends = link.split(hard ? QStringLiteral(" => ") : QStringLiteral(" -> "));
        const QByteArray from = QFile::encodeName(path(ends[0]));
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
    for (QString m : messages) {
        m.replace(QStringLiteral("\"D/"), QLatin1Char('"') + root + QLatin1Char('/'));
        expected << (m.startsWith(QStringLiteral("demo-batch"))
                         ? m
                         : QStringLiteral("huevane-cli: ") + m);
    }
    QCOMPARE(lines(r.err), expected);
    for (const auto& [name, bytes] : before)
        QVERIFY2(readFixture(path(name)) == bytes, qPrintable(name + QStringLiteral(" changed")));
    for (const QString& picture : pictures)
        QVERIFY2(readFixture(path(picture)).startsWith("BM"), qPrintable(picture));
}

// One line that is written over in place: it counts the sheets done, makes
// room for every message and is cleared before the report.
void CliBatchTest::countOnATerminal()
{
    const QStringList sheets = writeSheets(QStringLiteral("in"), 3);
    QList<QByteArray> words{"demo-batch", QFile::encodeName(m_script),
                            QFile::encodeName(path(QStringLiteral("out")))};
    QDir().mkpath(path(QStringLiteral("out")));
    for (const QString& s : sheets)
        words << QFile::encodeName(s);
    const CliRun r = runCliBytes(words, {.stderrIsTerminal = true, .stdoutFile = {}});
    QCOMPARE(r.status, 1);
    const QString err = QString::fromUtf8(r.err);
    // The terminal writes each line feed as CR LF.
    QVERIFY2(
        err.endsWith(QStringLiteral("\r\x1b[Kdemo-batch: 3 of 4 pictures written, 1 failed\r\n")),
        qPrintable(err));
    const QRegularExpression count(QStringLiteral("\r(\\d)/4 sheets\x1b\\[K"));
    QStringList counts;
    for (auto it = count.globalMatch(err); it.hasNext();)
        counts << it.next().captured(1);
    QVERIFY2(!counts.isEmpty() && counts.last() == QStringLiteral("4"), qPrintable(err));
    QStringList sorted = counts;
    sorted.sort();
    QCOMPARE(counts, sorted);
    // Without the count, what is left is the message on a cleared line, then
    // the report.
    QString rest = err;
    rest.remove(count).remove(QStringLiteral("\r\x1b[K"));
    QCOMPARE(rest, QStringLiteral("huevane-cli: Cannot open \"%1\": The file is too short to be a "
                                  "sheet: it has 11 bytes, and a sheet needs at least 1,078 (its "
                                  "headers and 256-colour table).\r\n"
                                  "demo-batch: 3 of 4 pictures written, 1 failed\r\n")
                       .arg(path(QStringLiteral("in/bad.bmp"))));
    QVERIFY2(err.contains(QStringLiteral("\r\x1b[Khuevane-cli: Cannot open")), qPrintable(err));
}

void CliBatchTest::nothingOfTheCountElsewhere()
{
    const QStringList sheets = writeSheets(QStringLiteral("in"), 3);
    QDir().mkpath(path(QStringLiteral("out")));
    const CliRun r = runCli(
        QStringList{QStringLiteral("demo-batch"), m_script, path(QStringLiteral("out"))} << sheets);
    QCOMPARE(r.status, 1);
    QCOMPARE(lines(r.err).size(), 2);
    QVERIFY(!r.err.contains('\r'));
    QVERIFY(!r.err.contains("\x1b"));
    QVERIFY(r.err.endsWith("\ndemo-batch: 3 of 4 pictures written, 1 failed\n"));
}

void CliBatchTest::quiet_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("withBadSheet");
    QTest::newRow("pipe") << false << false;
    QTest::newRow("pipe, a bad sheet") << false << true;
    QTest::newRow("terminal") << true << false;
    QTest::newRow("terminal, a bad sheet") << true << true;
}

// --quiet drops the count and the report; the message of a sheet that fails
// stays.
void CliBatchTest::quiet()
{
    QFETCH(bool, terminal);
    QFETCH(bool, withBadSheet);
    QStringList sheets = writeSheets(QStringLiteral("in"), 3);
    if (!withBadSheet)
        sheets.removeIf([](const QString& s) { return s.endsWith(QStringLiteral("bad.bmp")); });
    QDir().mkpath(path(QStringLiteral("out")));
    QList<QByteArray> words{"demo-batch", "--quiet", QFile::encodeName(m_script),
                            QFile::encodeName(path(QStringLiteral("out")))};
    for (const QString& s : sheets)
        words << QFile::encodeName(s);
    const CliRun r = runCliBytes(words, {.stderrIsTerminal = terminal, .stdoutFile = {}});
    QCOMPARE(r.status, withBadSheet ? 1 : 0);
    const QByteArray lineEnd = terminal ? "\r\n" : "\n";
    QCOMPARE(r.err, withBadSheet ? "huevane-cli: Cannot open \"" +
                                       QFile::encodeName(path(QStringLiteral("in/bad.bmp"))) +
                                       "\": The file is too short to be a sheet: it has 11 bytes, "
                                       "and a sheet needs at least 1,078 (its headers and "
                                       "256-colour table)." +
                                       lineEnd
                                 : QByteArray());
    QCOMPARE(QDir(path(QStringLiteral("out"))).entryList(QDir::Files).size(), 3);
}

QTEST_GUILESS_MAIN(CliBatchTest)
#include "cli_batch_test.moc"
