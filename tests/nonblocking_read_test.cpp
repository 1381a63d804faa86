// SPDX-License-Identifier: MIT
// Every read opens its file without waiting and checks what it opened: a
// path that turns into a named pipe between the check and the open must
// never leave the program waiting for a writer that does not come. A thread
// swaps a regular sheet and a named pipe in and out of one path as fast as it
// can while huevane-cli info and the model's own read read that path again
// and again; every read ends with the sheet's facts or the refusal of a
// named pipe. In-process reads are timed on a thread of their own.

#include "model/huevane_error.h"
#include "model/io/safe_file.h"
#include "support/cli_run.h"
#include "support/fixture_files.h"
#include "support/sheet_builder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <future>
#include <sys/stat.h>
#include <thread>

using namespace testsupport;

namespace {

constexpr int kRuns = 40;

// Swaps a regular file and a named pipe in and out of one path.
class Swapper
{
public:
    explicit Swapper(const QString& folder)
        : m_path(QFile::encodeName(folder + QStringLiteral("/sheet.bmp"))),
          m_file(QFile::encodeName(folder + QStringLiteral("/file.bmp"))),
          m_pipe(QFile::encodeName(folder + QStringLiteral("/pipe.bmp")))
    {
        writeFixture(QFile::decodeName(m_file), blankSheet());
        m_made = ::mkfifo(m_pipe.constData(), 0600) == 0;
        m_thread = std::thread([this] { run(); });
    }
    ~Swapper()
    {
        m_stop = true;
        m_thread.join();
    }
    bool made() const { return m_made; }
    QString path() const { return QFile::decodeName(m_path); }

private:
    void run()
    {
        while (!m_stop) {
            for (const QByteArray* which : {&m_file, &m_pipe}) {
                std::rename(which->constData(), m_path.constData());
                std::rename(m_path.constData(), which->constData());
            }
        }
    }

    QByteArray m_path;
    QByteArray m_file;
    QByteArray m_pipe;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

class NonblockingReadTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cliNeverWaits();
    void modelReadNeverWaits();
};

void NonblockingReadTest::cliNeverWaits()
{
    QTemporaryDir dir;
    Swapper swapper(dir.path());
    QVERIFY(swapper.made());
    int read = 0;
    for (int i = 0; i < kRuns; ++i) {
        QProcess cli;
        cli.start(QStringLiteral(HUEVANE_CLI_PATH), {QStringLiteral("info"), swapper.path()});
        if (!cli.waitForFinished(10000)) {
            cli.kill();
            cli.waitForFinished();
            QFAIL("huevane-cli info waited on a named pipe");
        }
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QVERIFY2(cli.exitStatus() == QProcess::NormalExit, qPrintable(err));
        // The path may also be missing for an instant.
        QVERIFY2(cli.exitCode() == 0 || err.contains(QStringLiteral("not a regular file")) ||
                     err.contains(QStringLiteral("named pipe")) ||
                     err.contains(QStringLiteral("No such file")),
                 qPrintable(err));
        read += cli.exitCode() == 0 ? 1 : 0;
    }
    qInfo("%d of %d runs read the sheet", read, kRuns);
}

void NonblockingReadTest::modelReadNeverWaits()
{
    QTemporaryDir dir;
    Swapper swapper(dir.path());
    QVERIFY(swapper.made());
    for (int i = 0; i < 50 * kRuns; ++i) {
        // A read that waits is left behind on its thread: the test fails, and
        // the process ends with it.
        auto done = std::async(std::launch::async, [&] {
            try {
                huevane::readWholeFile(QFile::encodeName(swapper.path()).toStdString(), 1 << 20);
            } catch (const huevane::HuevaneError&) {
            }
        });
        if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            std::fputs("FAIL: a read waited on a named pipe\n", stderr);
            std::_Exit(1);
        }
    }
}

QTEST_GUILESS_MAIN(NonblockingReadTest)
#include "nonblocking_read_test.moc"
