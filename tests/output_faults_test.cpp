// SPDX-License-Identifier: MIT
// Faults while writing every output but the sheet itself: the Demo panel's
// Save and each OUT of huevane-cli (demo, demo-batch's OUTDIR, preview, null,
// convert, revert, palette export and import). Each of a missing folder, a
// folder where the file should be, a full disk, a read-only file and a
// read-only folder gives a message that names the path, leaves the previous
// file as it was and leaves nothing else behind.

#include "app/image_view.h"
#include "app/tform1.h"
#include "support/components.h"
#include "support/demo_sheet.h"
#include "support/fake_dialogs.h"
#include "support/file_size_limit.h"
#include "support/fixture_files.h"

#include <QDir>
#include <QDirIterator>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace testsupport;

namespace {

// Each name does several jobs: it labels the row, it shapes the output's file name and, except for
// "demo panel" and the two palette entries, it is passed unchanged as the command of huevane-cli.
const QStringList kTargets = {
    QStringLiteral("demo panel"),     QStringLiteral("demo"),
    QStringLiteral("demo-batch"),     QStringLiteral("preview"),
    QStringLiteral("null"),           QStringLiteral("convert"),
    QStringLiteral("revert"),         QStringLiteral("palette export"),
    QStringLiteral("palette import"),
};

const QByteArray kOld = "the previous version";
// Small enough that every output is larger.
constexpr rlim_t kFullDiskBytes = 64;

// The expected wording comes from the system's own error text, so the comparison does not depend
// on one platform's phrasing.
QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Everything in a folder, its files' contents included.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // A map sorted by path, so two snapshots compare equal whatever order the folder was walked
    // in.
    QMap<QString, QByteArray> all;
    // Hidden entries count too: a leftover temporary file whose name starts with a dot would
    // otherwise go unnoticed.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A folder gets a marker as its value, so even an empty folder that was added or removed
        // changes the snapshot.
        all[path] = it.fileInfo().isDir() ? QByteArray("<folder>") : readFixture(path);
    }
    return all;
}

} // namespace

// Each row runs in a fresh temporary folder. run() sets up the fault, takes a snapshot, saves
// through the window or huevane-cli, then compares the message and a second snapshot. The two save
// helpers return the message on the expected failure and a description of the trouble otherwise,
// so a broken setup shows up as a mismatch in the same comparison.
class OutputFaultsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void faults_data();
    void faults();
    void readOnlyOutputs_data();
    void readOnlyOutputs();
    void batchOutputFolderIsAFile();

private:
    void addRows(const QStringList& faults);
    void run();
    // The output file of target in folder.
    static QString outputName(const QString& target);
    QStringList cliArguments(const QString& target, const QString& folder) const;
    // The Demo panel's Save over out, with a picture composed first.
    QString saveThroughWindow(const QString& out, bool fullDisk);
    QString saveThroughCli(const QString& target, const QString& folder, bool fullDisk);

    // Held by pointer so that init() can make a new folder for each row and cleanup() can delete
    // it at a known moment.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The working directory belongs to the whole process and saveThroughWindow() changes it, so it
    // is kept here for cleanup() to restore.
    QString m_previousDir;
    QString m_in;
};

void OutputFaultsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_in = m_dir->filePath(QStringLiteral("in"));
    writeFixture(m_in + QStringLiteral("/sheet.bmp"), characterSheet());
    writeFixture(m_in + QStringLiteral("/colors.hex"), "FF0000\n00FF00\n0000FF\n");
    writeFixture(m_dir->filePath(QStringLiteral("scripts/demo.script")),
                 "Col(4)\nXPadding(8)\nBackground(303030)\nCopy(0,0,32,40,0,0,2)\n"
                 "Copy(32,0,32,40,64,0,2)\nPortrait(128,0,1)\nPalettes(6)\n");
    m_previousDir = QDir::currentPath();
}

void OutputFaultsTest::cleanup()
{
    // Leave the temporary folder before it is deleted, so the next row does not start in a
    // directory that is gone.
    QDir::setCurrent(m_previousDir);
    // Writable again, so the folder can go.
    QFile::setPermissions(m_dir->filePath(QStringLiteral("out")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Deletes the folder with its contents, which needs the write permission that the "read-only
    // folder" row took away from "out".
    m_dir.reset();
}

QString OutputFaultsTest::outputName(const QString& target)
{
    if (target == QStringLiteral("demo-batch"))
        return QStringLiteral("sheet.bmp"); // the sheet's name in OUTDIR
    if (target == QStringLiteral("palette export"))
        return QStringLiteral("palette.gpl");
    // A copy, because replace() changes the string in place: "palette import" becomes
    // "palette-import.bmp".
    QString name = target;
    return name.replace(u' ', u'-') + QStringLiteral(".bmp");
}

QStringList OutputFaultsTest::cliArguments(const QString& target, const QString& folder) const
{
    const QString sheet = m_in + QStringLiteral("/sheet.bmp");
    const QString script = m_dir->filePath(QStringLiteral("scripts/demo.script"));
    const QString out = folder + u'/' + outputName(target);
    if (target == QStringLiteral("demo"))
        return {target, sheet, script, out};
    // The only command given the folder instead of the file; the name inside it follows from the
    // sheet, as outputName() assumes.
    if (target == QStringLiteral("demo-batch"))
        return {target, script, folder, sheet};
    if (target == QStringLiteral("preview"))
        return {target, sheet, QStringLiteral("3"), out};
    if (target == QStringLiteral("palette export"))
        return {QStringLiteral("palette"), QStringLiteral("export"), sheet, QStringLiteral("2"),
                out};
    if (target == QStringLiteral("palette import"))
        return {QStringLiteral("palette"),
                QStringLiteral("import"),
                sheet,
                QStringLiteral("2"),
                m_in + QStringLiteral("/colors.hex"),
                out};
    return {target, sheet, out}; // null, convert, revert
}

QString OutputFaultsTest::saveThroughWindow(const QString& out, bool fullDisk)
{
    QDir::setCurrent(m_dir->path());
    DialogLog log;
    // Queued before the form exists, since the form asks for a sheet by itself at start-up.
    log.openAnswers.push_back(m_in + QStringLiteral("/sheet.bmp"));
    TForm1 form(std::make_unique<FakeDialogs>(log));
    form.show();
    if (!QTest::qWaitForWindowActive(&form))
        return QStringLiteral("the window did not become active");
    if (!QTest::qWaitFor([&log] { return log.openCalls == 1; }, 10000))
        return QStringLiteral("no open request at start-up");
    component<QListWidget>(form, "ListBox2")->setCurrentRow(0);
    if (!log.messages.isEmpty() || component<ImageView>(form, "Image7")->picture()->isNull())
        return QStringLiteral("no picture: ") + log.messages.join(u'|');
    log.saveAnswers.push_back(out);
    // Both answers must be waiting before the click, because the save asks for them while the
    // click is handled.
    log.replaceAnswers.push_back(true); // where out holds a file
    {
        // The limit holds for this test process too, so it lives only as long as this block and is
        // gone before anything else is written.
        std::optional<FileSizeLimit> limit;
        if (fullDisk)
            limit.emplace(kFullDiskBytes);
        QTest::mouseClick(component<QPushButton>(form, "Button7"), Qt::LeftButton);
    }
    // Exactly one dialog and one message: a fault reported twice fails as surely as one passed
    // over in silence.
    if (log.saveCalls != 1 || log.messages.size() != 1)
        return QStringLiteral("%1 save dialogs, messages: %2")
            .arg(log.saveCalls)
            .arg(log.messages.join(u'|'));
    return log.messages[0];
}

QString OutputFaultsTest::saveThroughCli(const QString& target, const QString& folder,
                                         bool fullDisk)
{
    QProcess cli;
    // The modifier runs in the child process before huevane-cli starts, so the test's own writes
    // stay unlimited.
    if (fullDisk)
        cli.setChildProcessModifier([] { limitChildFileSize(kFullDiskBytes); });
    cli.start(QStringLiteral(HUEVANE_CLI_PATH), cliArguments(target, folder));
    if (!cli.waitForFinished(60000))
        return QStringLiteral("huevane-cli did not finish");
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    if (cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 1)
        return QStringLiteral("exit %1: %2").arg(cli.exitCode()).arg(err);
    // The first line is the failure; demo-batch adds its summary.
    const QString first = err.section(u'\n', 0, 0);
    if (!first.startsWith(QStringLiteral("huevane-cli: ")))
        return err;
    // 13 is the length of "huevane-cli: "; what remains can be compared with the window's message.
    return first.mid(13);
}

// Crosses every fault with every target: three faults and nine targets give 27 rows, such as
// "null, full disk".
void OutputFaultsTest::addRows(const QStringList& faults)
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("fault");
    for (const QString& fault : faults)
        for (const QString& target : kTargets)
            QTest::newRow(qPrintable(target + QStringLiteral(", ") + fault)) << target << fault;
}

void OutputFaultsTest::faults_data()
{
    addRows({QStringLiteral("missing folder"), QStringLiteral("target is a folder"),
             QStringLiteral("full disk")});
}

void OutputFaultsTest::faults()
{
    run();
}

// Kept apart from faults() so that a run as root skips only the rows that depend on permissions.
void OutputFaultsTest::readOnlyOutputs_data()
{
    addRows({QStringLiteral("read-only file"), QStringLiteral("read-only folder")});
}

void OutputFaultsTest::readOnlyOutputs()
{
    if (geteuid() == 0)
        QSKIP("root ignores permissions; output_faults_test_unprivileged runs these cases as an "
              "unprivileged user (with setpriv)");
    run();
}

void OutputFaultsTest::run()
{
    QFETCH(QString, target);
    QFETCH(QString, fault);
    const bool missing = fault == QStringLiteral("missing folder");
    // Two levels are missing, so the last check can also tell whether a save created the parent
    // folder.
    const QString folder =
        m_dir->filePath(missing ? QStringLiteral("missing/out") : QStringLiteral("out"));
    const QString out = folder + u'/' + outputName(target);
    QString why;
    if (missing) {
        why = reason(ENOENT);
    } else if (fault == QStringLiteral("target is a folder")) {
        // Writing a file below the output's path turns that path into a folder, and the file
        // inside shows whether its contents survive.
        writeFixture(out + QStringLiteral("/inside.txt"), kOld);
        why = QStringLiteral("it is a folder");
    } else {
        writeFixture(out, kOld);
        if (fault == QStringLiteral("full disk")) {
            // The full disk is imitated by a file size limit, so the system reports a file too
            // large, not a lack of space.
            why = reason(EFBIG);
        } else if (fault == QStringLiteral("read-only file")) {
            // The folder stays writable here, so replacing the file by a rename would still be
            // possible; the save has to refuse because of the file itself.
            QVERIFY(QFile::setPermissions(out, QFile::ReadOwner));
            why = QStringLiteral("the file is read-only");
        } else {
            // Read and execute remain, so snapshot() can still list the folder and read the file,
            // while no entry can be created or renamed in it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            why = reason(EACCES);
        }
    }
    // demo-batch reports a missing OUTDIR as such, without naming an output file; in the other
    // cases the message names the file.
    const QString expected =
        missing && target == QStringLiteral("demo-batch")
            ? QStringLiteral("The output folder \"%1\" does not exist.")
                  .arg(QDir::toNativeSeparators(folder))
            : QStringLiteral("Cannot save \"%1\": %2.").arg(QDir::toNativeSeparators(out), why);
    // Taken after the fault is in place, so the setup itself does not count as a change.
    const QMap<QString, QByteArray> before = snapshot(m_dir->path());

    const bool fullDisk = fault == QStringLiteral("full disk");
    const QString message = target == QStringLiteral("demo panel")
                                ? saveThroughWindow(out, fullDisk)
                                : saveThroughCli(target, folder, fullDisk);
    QCOMPARE(message, expected);
    // The previous file, the inputs and the folders as they were; nothing added.
    QCOMPARE(snapshot(m_dir->path()), before);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("missing"))));
}

// Only demo-batch takes a folder as its output, so this case stands outside the table of targets.
void OutputFaultsTest::batchOutputFolderIsAFile()
{
    const QString folder = writeFixture(m_dir->filePath(QStringLiteral("out")), kOld);
    const QMap<QString, QByteArray> before = snapshot(m_dir->path());
    QCOMPARE(saveThroughCli(QStringLiteral("demo-batch"), folder, false),
             QStringLiteral("The output folder \"%1\" is a file, not a folder.")
                 .arg(QDir::toNativeSeparators(folder)));
    QCOMPARE(snapshot(m_dir->path()), before);
}

// The form needs a full application with widgets, so the variant without a GUI would not do.
QTEST_MAIN(OutputFaultsTest)
#include "output_faults_test.moc"
