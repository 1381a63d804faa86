// The window program's command line: what huevane [SHEET], --help and
// --version ask for, and the program itself answering them, --help and
// --version without any display, a wrong command line with status 2.

#include "app/command_line.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run runWindowProgram(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HUEVANE_WINDOW_PATH), arguments);
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void programAnswers_data();
    void programAnswers();
};

void CommandLineTest::parse_data()
{
    using A = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<A>("action");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("error");
    const QString none;
    QTest::newRow("nothing") << QStringList{} << A::Run << none << none;
    QTest::newRow("a sheet") << QStringList{"sample.bmp"} << A::Run << "sample.bmp" << none;
    QTest::newRow("--help") << QStringList{"--help"} << A::Help << none << none;
    QTest::newRow("--version") << QStringList{"--version"} << A::Version << none << none;
    QTest::newRow("--recover") << QStringList{"--recover", "a.bmp"} << A::Recover << none << none;
    QTest::newRow("--help wins over a wrong option")
        << QStringList{"--bogus", "a.bmp", "b.bmp", "--help"} << A::Help << none << none;
    QTest::newRow("the first of --version and --help")
        << QStringList{"--version", "--help"} << A::Version << none << none;
    QTest::newRow("unknown option")
        << QStringList{"-x", "sample.bmp"} << A::Wrong << none << "Unknown option \"-x\".";
    QTest::newRow("two sheets") << QStringList{"a.bmp", "b.bmp"} << A::Wrong << none
                                << "Only one sheet can be opened; 2 were given.";
    QTest::newRow("a sheet named like an option after --")
        << QStringList{"--", "--help"} << A::Run << "--help" << none;
    QTest::newRow("a sheet named -") << QStringList{"-"} << A::Run << "-" << none;
}

void CommandLineTest::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, sheet);
    QFETCH(QString, error);
    const CommandLine line = parseCommandLine(arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.sheet, sheet);
    QCOMPARE(line.error, error);
}

void CommandLineTest::programAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("--version without a display")
        << QStringList{"--version"} << false << 0 << QByteArray("huevane 1.31b\n") << QByteArray();
    QTest::newRow("--help without a display")
        << QStringList{"--help"} << false << 0 << QByteArray("Usage: huevane [SHEET]\n")
        << QByteArray();
    QTest::newRow("--recover without a display")
        << QStringList{"--recover"} << false << 0 << QByteArray("No unsaved changes to recover.\n")
        << QByteArray();
    QTest::newRow("Qt's options taken")
        << QStringList{"-platform", "offscreen", "--version"} << false << 0
        << QByteArray("huevane 1.31b\n") << QByteArray();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << true << 2 << QByteArray()
                                    << QByteArray("huevane: Unknown option \"--bogus\".\n\n"
                                                  "Usage: huevane [SHEET]\n");
    QTest::newRow("two sheets") << QStringList{"a.bmp", "b.bmp"} << true << 2 << QByteArray()
                                << QByteArray("huevane: Only one sheet can be opened; 2 were "
                                              "given.\n\nUsage:");
}

void CommandLineTest::programAnswers()
{
    // out and err are how the program's outputs begin.
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (display)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Run run = runWindowProgram(arguments, environment);
    QCOMPARE(run.status, status);
    QVERIFY2(run.out.startsWith(out), run.out.constData());
    QVERIFY2(out.isEmpty() == run.out.isEmpty(), run.out.constData());
    // Qt may note things of its own on standard error (a missing runtime folder).
    QVERIFY2(err.isEmpty() ? !run.err.contains("huevane") : run.err.contains(err),
             run.err.constData());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
