// SPDX-License-Identifier: MIT
// Recovery after a crash, across processes: the real window (offscreen, in a
// process of its own, tests/support/recovery_window.cpp) changes a sheet and
// is killed with SIGKILL, by a drag too; a second start offers the copy back
// and gives the same bytes. A copy whose process lives is not offered, the
// recovery file is its owner's only, a sheet changed on disk since is said
// so, and a damaged recovery file is set aside. Each process gets its own
// XDG_CONFIG_HOME and XDG_STATE_HOME.

#include "support/fixture_files.h"
#include "support/noise_sheet.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>

using namespace testsupport;

namespace {

struct Finished
{
    int status = -1;
    QStringList lines;
};

} // namespace

class RecoveryProcessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_sheet = writeFixture(m_dir->filePath("sheets/sample.bmp"), noiseSheet());
    }
    void cleanup()
    {
        for (QProcess* p : std::as_const(m_running)) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
        m_running.clear();
        m_dir.reset();
    }

    // The change made, and the copy of it written, the window is killed in
    // the middle of its work; the next start recovers the same bytes, with
    // the changes unsaved, and the copy goes on being kept.
    void killedAndRecovered_data()
    {
        QTest::addColumn<bool>("duringDrag");
        QTest::newRow("after a change") << false;
        QTest::newRow("during a drag") << true;
    }
    void killedAndRecovered()
    {
        QFETCH(bool, duringDrag);
        const QByteArray kept = editAndKill(duringDrag);
        QCOMPARE(recoveryFiles().size(), 1);

        const Finished run = start("recover");
        QCOMPARE(run.status, 0);
        QCOMPARE(run.lines.filter("question: ").size(), 1);
        QVERIFY(run.lines.filter("question: ")[0].contains(QRegularExpression(
            "^question: Recover unsaved changes to sample\\.bmp from \\d\\d:\\d\\d\\?$")));
        QVERIFY2(!run.lines.filter(QRegularExpression("^caption: Huevane v.* - sample\\.bmp\\*$"))
                      .isEmpty(),
                 qPrintable(run.lines.join('\n')));
        QVERIFY(run.lines.contains("first row: sample.bmp (recovered)"));
        QVERIFY(run.lines.contains("steps: 0"));
        QCOMPARE(readFixture(m_dir->filePath("out.bmp")), kept);
        // The sheet on disk is as it was; the window ended cleanly, so the
        // copy went with it.
        QCOMPARE(readFixture(m_sheet), noiseSheet());
        QCOMPARE(recoveryFiles(), QStringList());
    }

    void answers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("discard") << "discard" << false;
        QTest::newRow("later") << "later" << true;
    }
    void answers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, kept);
        editAndKill(false);
        const Finished run = start(answer);
        QCOMPARE(run.lines.filter("question: ").size(), 1);
        QCOMPARE(readFixture(m_dir->filePath("out.bmp")), QByteArray());
        QCOMPARE(recoveryFiles().size(), kept ? 1 : 0);
        QCOMPARE(start(answer).lines.filter("question: ").size(), kept ? 1 : 0);
    }

    // A copy whose window lives is its own: neither a second window nor
    // --recover offers it. It is for its owner only.
    void livingCopyNotOffered()
    {
        QProcess* first = launchEdit(false);
        QVERIFY(first);
        const QStringList files = recoveryFiles();
        QCOMPARE(files.size(), 1);
        const QString folder = stateFolder() + "/huevane/recovery";
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(folder + "/" + files[0]), 0600);

        const Finished second = start("recover");
        QCOMPARE(second.lines.filter("question: "), QStringList());
        QCOMPARE(readFixture(m_dir->filePath("out.bmp")), QByteArray());
        QCOMPARE(recoverListing(), QByteArray("No unsaved changes to recover.\n"
                                              "1 more belong to a Huevane that is running.\n"));
        QCOMPARE(recoveryFiles(), files);

        ::kill(first->processId(), SIGKILL);
        first->waitForFinished();
        QVERIFY(recoverListing().startsWith("Recover unsaved changes to sample.bmp from "));
    }

    // The sheet written by someone else after the crash: the question says so
    // first, and Recover still gives the bytes of the copy.
    void sheetChangedOnDisk()
    {
        const QByteArray kept = editAndKill(false);
        writeFixture(m_sheet, noiseSheet(huevane::geo::kSheetHeight, 0, 9));
        const Finished run = start("recover");
        QCOMPARE(run.lines.filter("question: ").size(), 1);
        QVERIFY2(run.lines.filter("question: ")[0].startsWith(
                     "question: sample.bmp has changed on disk since it was opened or saved.|"
                     "Recover unsaved changes to sample.bmp from "),
                 qPrintable(run.lines.join('\n')));
        QCOMPARE(readFixture(m_dir->filePath("out.bmp")), kept);
        QCOMPARE(readFixture(m_sheet), noiseSheet(huevane::geo::kSheetHeight, 0, 9));
    }

    void damagedCopySetAside()
    {
        QByteArray kept;
        {
            editAndKill(false);
            const QString file = stateFolder() + "/huevane/recovery/" + recoveryFiles()[0];
            kept = readFixture(file);
            QByteArray broken = kept;
            broken[broken.size() / 2] = char(broken[broken.size() / 2] ^ 0x55);
            writeFixture(file, broken);
            kept = broken;
        }
        const QString file = stateFolder() + "/huevane/recovery/" + recoveryFiles()[0];
        const Finished run = start("recover");
        QCOMPARE(run.lines.filter("question: "), QStringList());
        QCOMPARE(run.lines.filter("message: "),
                 QStringList("message: The recovery file \"" + file +
                             "\" cannot be used (its checksum does not match its content); it "
                             "was set aside as \"" +
                             file + ".damaged\"."));
        QCOMPARE(recoveryFiles(), QStringList());
        QCOMPARE(readFixture(file + ".damaged"), kept);
        QCOMPARE(readFixture(m_dir->filePath("out.bmp")), QByteArray());
    }

private:
    static int modeOf(const QString& path)
    {
        struct stat info = {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                       : -1;
    }
    QString stateFolder() const { return m_dir->filePath("state"); }
    QStringList recoveryFiles() const
    {
        return QDir(stateFolder() + "/huevane/recovery")
            .entryList({QStringLiteral("*.recovery")}, QDir::Files);
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_STATE_HOME", stateFolder());
        env.insert("XDG_CONFIG_HOME", m_dir->filePath("config"));
        return env;
    }
    QProcess* launch(const QString& program, const QStringList& arguments)
    {
        auto* p = new QProcess;
        p->setProcessEnvironment(environment());
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(program, arguments);
        m_running << p;
        return p;
    }
    // The editing window, once it says its copy is written.
    QProcess* launchEdit(bool duringDrag)
    {
        QStringList args{"edit", m_sheet, m_dir->filePath("kept.bmp")};
        if (duringDrag)
            args << "drag";
        QProcess* p = launch(RECOVERY_WINDOW_PATH, args);
        if (!p->waitForReadyRead(20000) || !p->readLine().startsWith("ready")) {
            qWarning("%s", p->readAllStandardError().constData());
            return nullptr;
        }
        return p;
    }
    QByteArray editAndKill(bool duringDrag)
    {
        QProcess* p = launchEdit(duringDrag);
        if (p == nullptr)
            return {};
        ::kill(p->processId(), SIGKILL);
        p->waitForFinished();
        return readFixture(m_dir->filePath("kept.bmp"));
    }
    Finished start(const QString& answer)
    {
        QFile::remove(m_dir->filePath("out.bmp"));
        QProcess* p = launch(RECOVERY_WINDOW_PATH, {"start", answer, m_dir->filePath("out.bmp")});
        p->waitForFinished(30000);
        Finished f{p->exitCode(), {}};
        for (const QByteArray& line : p->readAllStandardOutput().split('\n'))
            f.lines << QString::fromUtf8(line);
        return f;
    }
    QByteArray recoverListing()
    {
        QProcess* p = launch(HUEVANE_WINDOW_PATH, {"--recover"});
        p->waitForFinished(30000);
        return p->readAllStandardOutput();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_sheet;
    QList<QProcess*> m_running;
};

QTEST_GUILESS_MAIN(RecoveryProcessTest)
#include "recovery_process_test.moc"
