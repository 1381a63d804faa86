// SPDX-License-Identifier: MIT
// Faults while saving: a missing folder, a folder where the file should be,
// read-only files and folders, a full disk, and a saver killed at random
// moments. Every failure is reported with the path and leaves the file on
// disk as it was; a kill leaves the old or the new version, never a mix.

#include "app/tform1.h"
#include "editor/model_text.h"
#include "model/huevane_error.h"
#include "model/io/safe_file.h"
#include "support/components.h"
#include "support/fake_dialogs.h"
#include "support/file_size_limit.h"
#include "support/fixture_files.h"
#include "support/sheet_builder.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using namespace testsupport;

namespace {

// Returns the error's text, or an empty string when the save goes through. Only HuevaneError is
// caught, so any other exception ends the test as a failure.
QString saveError(const QString& path, const QByteArray& bytes)
{
    try {
        huevane::writeFileSafely(huevane::toUtf8(path), huevane::toBytes(bytes));
    } catch (const huevane::HuevaneError& e) {
        return huevane::toQString(e.text());
    }
    return QString();
}

} // namespace

// Some tests call the writer directly, some go through the window's Save, and one kills a separate
// process. All of them look at the file and at the folder around it, hidden names included.
class SaveFaultsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void faults_data();
    void faults();
    void permissions_data();
    void permissions();
    void fullDiskThroughWindow();
    void killedSaverLeavesOldOrNew();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SaveFaultsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Permission cases run as an unprivileged user too: let them in.
    QFile::setPermissions(m_dir->path(), QFile::permissions(m_dir->path()) | QFile::ReadOther |
                                             QFile::WriteOther | QFile::ExeOther);
}

// Where the cause comes from the system, only the start of the message is checked; the folder row
// has a reason of its own to match.
void SaveFaultsTest::faults_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "no-such-folder/s.bmp"
                                    << "Cannot save";
    QTest::newRow("target is a folder") << "folder"
                                        << "it is a folder";
    QTest::newRow("full disk") << "full.bmp"
                               << "Cannot save";
}

void SaveFaultsTest::faults()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    const QString path = m_dir->filePath(target);
    // Made in every row, though only one saves onto it, and so taken out of the listing below in
    // every row.
    QVERIFY(QDir().mkdir(m_dir->filePath(QStringLiteral("folder"))));
    const QByteArray old("the old version");
    if (target == QStringLiteral("full.bmp"))
        writeFixture(path, old);
    QString error;
    {
        // Optional, so that just one row runs under the limit, and in a block of its own, so that
        // the limit is lifted before the results are read. A cap on the file's size plays the part
        // of the full disk.
        std::optional<FileSizeLimit> limit;
        if (target == QStringLiteral("full.bmp"))
            limit.emplace(4096);
        error = saveError(path, patternedSheet());
    }
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    if (target == QStringLiteral("full.bmp"))
        QCOMPARE(readFixture(path), old);
    // Temporary names begin with a dot, so a listing without hidden files would miss a leftover.
    QStringList left =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    left.removeAll(QStringLiteral("folder"));
    left.removeAll(QStringLiteral("full.bmp"));
    QCOMPARE(left, QStringList());
}

void SaveFaultsTest::permissions_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

// Takes away write permission from the file or from its folder, then saves twice: through the
// writer and through the window.
void SaveFaultsTest::permissions()
{
    QFETCH(bool, readOnlyFolder);
    if (geteuid() == 0)
        QSKIP("root ignores permissions; the unprivileged run of this test covers it");
    const QString folder = m_dir->filePath(QStringLiteral("sub"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/s.bmp");
    const QByteArray old = blankSheet();
    writeFixture(path, old);
    // Read and execute permission on the folder still allow listing it and opening the file, but
    // no entry can be added, renamed or removed.
    if (readOnlyFolder)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    else
        QFile::setPermissions(path, QFile::ReadOwner);

    // Renaming over a file needs write permission on the folder only, so the system alone would
    // not protect a read-only file. The refusal has to come from the writer.
    const QString error = saveError(path, patternedSheet());
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(readFixture(path), old);

    // File › Save of the open sheet says the same and keeps the document.
    DialogLog log;
    log.openAnswers.push_back(path);
    TForm1 form(std::make_unique<FakeDialogs>(log));
    component<QAction>(form, "Open1")->trigger();
    // Opening needs read permission only and must pass in silence; the one message counted below
    // then belongs to Save.
    QCOMPARE(log.messages, QStringList());
    component<QAction>(form, "Save")->trigger();
    QCOMPARE(log.messages.size(), 1);
    QVERIFY2(log.messages[0].contains(QDir::toNativeSeparators(path)), qPrintable(log.messages[0]));
    QCOMPARE(readFixture(path), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"s.bmp"});
    // The temporary folder can be removed only if the entries in this one can be deleted, which
    // takes write permission again.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void SaveFaultsTest::fullDiskThroughWindow()
{
    const QString path = m_dir->filePath(QStringLiteral("s.bmp"));
    // The document is not changed after opening. Save writes it all the same, which is why the
    // limit below produces an error.
    const QByteArray old = patternedSheet();
    writeFixture(path, old);
    DialogLog log;
    log.openAnswers.push_back(path);
    TForm1 form(std::make_unique<FakeDialogs>(log));
    component<QAction>(form, "Open1")->trigger();
    {
        // The limit ends with this block, so the second save below runs without it.
        FileSizeLimit limit(4096);
        component<QAction>(form, "Save")->trigger();
    }
    QCOMPARE(log.messages.size(), 1);
    QVERIFY2(log.messages[0].contains(QDir::toNativeSeparators(path)), qPrintable(log.messages[0]));
    QCOMPARE(readFixture(path), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"s.bmp"});
    // With room again, the same save goes through.
    component<QAction>(form, "Save")->trigger();
    // Still one message, the one from the failed save, so the second save reported nothing.
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(readFixture(path), huevane::toQByteArray(form.session().document().bytes()));
}

// In each of 200 rounds a saver is started, killed after a random delay, and the file it left is
// checked. The file and the folder carry over from round to round.
void SaveFaultsTest::killedSaverLeavesOldOrNew()
{
    const QString path = m_dir->filePath(QStringLiteral("s.bmp"));
    const QByteArray a = patternedSheet();
    QByteArray b = a;
    // The two versions differ in every byte, so a file that mixes them matches neither.
    for (char& c : b)
        c = char(~c);
    // A fixed seed gives the same sequence of delays on every run, though the moment a kill lands
    // still depends on the machine.
    QRandomGenerator random(20261222);
    int sawA = 0;
    int sawB = 0;
    for (int round = 0; round < 200; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(SAVE_LOOP_PATH), {path});
        QVERIFY(saver.waitForStarted());
        // The delay counts from the saver's first output, not from its start. In the first round a
        // kill before any save would leave no s.bmp to compare.
        QVERIFY(saver.waitForReadyRead(10000));
        // Between 0 and 2999 microseconds, to spread the kills over different steps of a save.
        // SIGKILL cannot be caught, so the saver gets no chance to clean up.
        QThread::usleep(random.bounded(3000));
        ::kill(pid_t(saver.processId()), SIGKILL);
        // The file is read only once the process is gone, so nothing can still be changing it.
        QVERIFY(saver.waitForFinished(10000));
        const QByteArray now = readFixture(path);
        QVERIFY2(now == a || now == b, qPrintable(QStringLiteral("round %1").arg(round)));
        (now == a ? sawA : sawB)++;
        // Nothing half-written is ever left. A kill in the moment between
        // naming the finished temporary file and renaming it can leave that
        // complete copy under its hidden temporary name.
        QStringList entries = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
        const QStringList temporaries =
            QDir(m_dir->path())
                .entryList({QStringLiteral(".huevane-*.tmp")}, QDir::Files | QDir::Hidden);
        for (const QString& name : temporaries) {
            const QByteArray left = readFixture(m_dir->filePath(name));
            QVERIFY(left == a || left == b);
            // Removed and struck from the listing, so that s.bmp is the only entry left to expect
            // and the next round starts without leftovers.
            QVERIFY(QFile::remove(m_dir->filePath(name)));
            entries.removeAll(name);
        }
        QCOMPARE(entries, QStringList{QStringLiteral("s.bmp")});
    }
    // The kills landed at different moments of the loop.
    QVERIFY(sawA > 0 && sawB > 0);
    // After all the kills an ordinary save still works and leaves nothing beside the file.
    huevane::writeFileSafely(huevane::toUtf8(path), huevane::toBytes(a));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("s.bmp")});
}

// Two of the tests build the window, so a full application object is needed.
QTEST_MAIN(SaveFaultsTest)
#include "save_faults_test.moc"
