// SPDX-License-Identifier: MIT
// huevane-cli stopped by a signal while it writes: demo-batch started on many
// sheets gets SIGINT, SIGTERM or SIGHUP once its first picture is there. It
// starts no new picture, finishes the ones being written, leaves no
// temporary file, says how many pictures it wrote, and exits with 128 plus
// the signal's number. Temporaries that a killed run left behind are removed
// by the next run into the folder once they are a minute old and their
// process is gone; every other file stays.

#include "model/io/stale_temporaries.h"
#include "support/cli_run.h"
#include "support/fixture_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <utime.h>

using namespace testsupport;

namespace {

const QString kSample = QStringLiteral(HUEVANE_SOURCE_DIR "/samples/sample.bmp");
const QString kScript = QStringLiteral(HUEVANE_SOURCE_DIR "/samples/scripts/example.script");
// Far more sheets than a run gets through before its first picture is there.
constexpr int kSheets = 2000;

// The number of a process that has ended.
qint64 endedProcess()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    p.waitForFinished();
    return p.processId() > 0 ? p.processId() : 999999;
}

void age(const QString& path, int seconds)
{
    const time_t then = time(nullptr) - seconds;
    const utimbuf times{then, then};
    QVERIFY(::utime(QFile::encodeName(path).constData(), &times) == 0);
}

QStringList temporariesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".huevane-*")},
                                  QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class InterruptionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void batchStopsCleanly_data();
    void batchStopsCleanly();
    void staleTemporariesRemoved();
    void staleTemporariesOfTheModel();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_sheets;
    QString m_out;
};

void InterruptionTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("out")));
    m_out = m_dir->filePath(QStringLiteral("out"));
    m_sheets.clear();
    // Links to one sheet: every picture is the same.
    for (int i = 0; i < kSheets; ++i) {
        const QString sheet =
            m_dir->filePath(QStringLiteral("s%1.bmp").arg(i, 4, 10, QLatin1Char('0')));
        QVERIFY(QFile::link(kSample, sheet));
        m_sheets << sheet;
    }
}

void InterruptionTest::batchStopsCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    QTest::newRow("SIGINT, BMP") << int(SIGINT) << "SIGINT"
                                 << "";
    QTest::newRow("SIGTERM, PNG") << int(SIGTERM) << "SIGTERM"
                                  << "--png";
    QTest::newRow("SIGHUP, BMP") << int(SIGHUP) << "SIGHUP"
                                 << "";
}

void InterruptionTest::batchStopsCleanly()
{
    QFETCH(int, signal);
    QFETCH(QString, name);
    QFETCH(QString, format);
    const QString extension = format.isEmpty() ? QStringLiteral(".bmp") : QStringLiteral(".png");
    // The one picture every sheet gives.
    const QString reference = m_dir->filePath(QStringLiteral("reference") + extension);
    QCOMPARE(runCli({QStringLiteral("demo"), kSample, kScript, reference}).status, 0);

    QStringList arguments{QStringLiteral("demo-batch"), kScript, m_out, QStringLiteral("--jobs"),
                          QStringLiteral("2")};
    if (!format.isEmpty())
        arguments << format;
    QProcess batch;
    batch.start(QStringLiteral(HUEVANE_CLI_PATH), arguments + m_sheets);
    QVERIFY(batch.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (QDir(m_out).entryList(QDir::Files).isEmpty() && waited.elapsed() < 30000)
        QTest::qWait(1);
    QVERIFY(::kill(pid_t(batch.processId()), signal) == 0);
    QVERIFY(batch.waitForFinished(60000));

    QCOMPARE(batch.exitStatus(), QProcess::NormalExit);
    QCOMPARE(batch.exitCode(), 128 + signal);
    const QString err = QString::fromUtf8(batch.readAllStandardError());
    const QRegularExpression report(
        QStringLiteral(
            "^huevane-cli: demo-batch: interrupted by %1: (\\d+) of %2 pictures written, (\\d+) "
            "not started\\n$")
            .arg(name)
            .arg(kSheets));
    const QRegularExpressionMatch m = report.match(err);
    QVERIFY2(m.hasMatch(), qPrintable(err));
    const int written = m.captured(1).toInt();
    QVERIFY2(written > 0 && written < kSheets, qPrintable(err));
    QCOMPARE(written + m.captured(2).toInt(), kSheets);

    // No temporary, and every picture told is there, whole.
    QCOMPARE(temporariesIn(m_out), QStringList());
    const QStringList pictures = QDir(m_out).entryList(QDir::Files);
    QCOMPARE(pictures.size(), written);
    const QByteArray expected = readFixture(reference);
    for (const QString& p : pictures)
        QVERIFY2(readFixture(m_out + u'/' + p) == expected, qPrintable(p));
}

// A run into a folder removes what killed runs left there: temporaries of
// the writer's name pattern, over a minute old, whose process is gone.
void InterruptionTest::staleTemporariesRemoved()
{
    const qint64 ended = endedProcess();
    const auto put = [&](const QString& file, int seconds) {
        const QString path = m_out + u'/' + file;
        writeFixture(path, QByteArray("left over"));
        age(path, seconds);
        return file;
    };
    const QString stale = put(QStringLiteral(".huevane-%1-0123456789.tmp").arg(ended), 120);
    const QStringList kept{
        // Too recent.
        put(QStringLiteral(".huevane-%1-abcdefghij.tmp").arg(ended), 10),
        // Its process runs.
        put(QStringLiteral(".huevane-%1-abcdefghij.tmp").arg(QCoreApplication::applicationPid()),
            120),
        // Not the pattern.
        put(QStringLiteral(".huevane-abcdefghij.tmp"), 120),
        put(QStringLiteral(".huevane-%1-abc.tmp").arg(ended), 120),
        put(QStringLiteral("huevane-%1-0123456789.tmp").arg(ended), 120),
        put(QStringLiteral(".huevane-%1-0123456789.tmp.bmp").arg(ended), 120),
    };
    const QString out = m_out + QStringLiteral("/out.bmp");
    const CliRun run = runCli({QStringLiteral("null"), kSample, out});
    QCOMPARE(run.status, 0);
    QVERIFY(!QFileInfo::exists(m_out + u'/' + stale));
    for (const QString& k : kept)
        QVERIFY2(QFileInfo::exists(m_out + u'/' + k), qPrintable(k));

    // demo-batch cleans its OUTDIR too.
    put(stale, 120);
    QCOMPARE(runCli({QStringLiteral("demo-batch"), kScript, m_out, m_sheets[0]}).status, 0);
    QVERIFY(!QFileInfo::exists(m_out + u'/' + stale));
    QCOMPARE(temporariesIn(m_out).size(), kept.size() - 1);
}

// The model's side on its own: the count, a folder that cannot be read, and
// a name of the pattern that is not a regular file.
void InterruptionTest::staleTemporariesOfTheModel()
{
    const qint64 ended = endedProcess();
    const std::string folder = QFile::encodeName(m_out).toStdString();
    const QString name =
        QString::fromStdString(huevane::temporaryNameOf(pid_t(ended), "zz00000000"));
    QVERIFY(QDir(m_out).mkdir(name));
    age(m_out + u'/' + name, 120);
    QCOMPARE(huevane::removeStaleTemporaries(folder), 0);
    QVERIFY(QFileInfo(m_out + u'/' + name).isDir());
    for (const char* random : {"aaaaaaaaaa", "bbbbbbbbbb"}) {
        const QString file =
            m_out + u'/' + QString::fromStdString(huevane::temporaryNameOf(pid_t(ended), random));
        writeFixture(file, QByteArray("x"));
        age(file, 61 + 10);
    }
    QCOMPARE(huevane::removeStaleTemporaries(folder), 2);
    QCOMPARE(huevane::removeStaleTemporaries(folder + "/missing"), 0);
}

QTEST_GUILESS_MAIN(InterruptionTest)
#include "interruption_test.moc"
