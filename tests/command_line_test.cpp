// SPDX-License-Identifier: MIT
// The window program's command line: what huevane [SHEET], --help and
// --version ask for, and the program itself answering them without any
// display: --help and --version with status 0, a wrong command line with one
// line and status 2, names that are not UTF-8 kept as their bytes.

#include "app/command_line.h"
#include "app/tform1.h"
#include "editor/model_text.h"
#include "model/io/file_name.h"
#include "model/version.h"
#include "support/fake_dialogs.h"
#include "support/raw_process.h"
#include "support/sheet_builder.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Tests the parsing on two levels: parse hands rows of words to parseCommandLine in this process,
// while programAnswers starts the built program and compares its status, output and error text
// byte for byte. Qt Test calls each _data slot first, then the slot of the same name once per row,
// which fetches its columns by name. The last test carries a parsed sheet name on into a real
// TForm1 whose dialogs are fakes writing to a log. Words travel as byte arrays throughout, so no
// decoding can alter them, and the declaration here lets Action be a test column.
Q_DECLARE_METATYPE(CommandLine::Action)

using Words = QList<QByteArray>;

class CommandLineTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void versionIsARelease();
    void parse_data();
    void parse();
    void programAnswers_data();
    void programAnswers();
    void sheetNotUtf8Opens();
};

void CommandLineTest::versionIsARelease()
{
    // The tests take the version the build gives; it must be a release's
    // number, as "--version" and the caption show it.
    const QString version = QStringLiteral(HUEVANE_VERSION);
    // Both ends are anchored and at most one small letter may follow: 1.4 and 1.4b pass, v1.4 and
    // 1.4.2 fail.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]+[a-z]?$")).match(version).hasMatch(),
        qPrintable(version));
}

void CommandLineTest::parse_data()
{
    using A = CommandLine::Action;
    // Each row must stream its values in this order and with these exact types; a mismatch shows
    // only when the test runs.
    QTest::addColumn<Words>("arguments");
    QTest::addColumn<A>("action");
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QByteArray>("error");
    QTest::addColumn<Words>("toolkit");
    // A null QByteArray compares equal to an empty one, so this matches an empty std::string from
    // the parser.
    const QByteArray none;
    QTest::newRow("nothing") << Words{} << A::Run << none << none << Words{};
    QTest::newRow("a sheet") << Words{"sample.bmp"} << A::Run << QByteArray("sample.bmp") << none
                             << Words{};
    // A hex escape in a literal swallows every hex digit after it; the full stop ends \x80 here,
    // as the g of "gus" ends \xFE further down.
    QTest::newRow("a sheet whose name is not UTF-8")
        << Words{"s\xFE\x80.bmp"} << A::Run << QByteArray("s\xFE\x80.bmp") << none << Words{};
    QTest::newRow("--help") << Words{"--help"} << A::Help << none << none << Words{};
    QTest::newRow("--version") << Words{"--version"} << A::Version << none << none << Words{};
    // The word after --recover is neither opened as a sheet nor reported as an error.
    QTest::newRow("--recover") << Words{"--recover", "a.bmp"} << A::Recover << none << none
                               << Words{};
    // The unknown option and the second sheet would each be wrong alone, yet a later --help leaves
    // the error empty.
    QTest::newRow("--help wins over a wrong option")
        << Words{"--bogus", "a.bmp", "b.bmp", "--help"} << A::Help << none << none << Words{};
    QTest::newRow("the first of --version and --help")
        << Words{"--version", "--help"} << A::Version << none << none << Words{};
    // A wrong line gives back no sheet, even though sample.bmp was among the words.
    QTest::newRow("unknown option") << Words{"-x", "sample.bmp"} << A::Wrong << none
                                    << QByteArray("Unknown option \"-x\".") << Words{};
    // Bytes 0xFE and 0x1B are expected as the four characters \xFE and \x1B, so the message stays
    // printable.
    QTest::newRow("an unknown option's odd bytes shown")
        << Words{"--b\xFEgus\x1B"} << A::Wrong << none
        << QByteArray("Unknown option \"--b\\xFEgus\\x1B\".") << Words{};
    QTest::newRow("two sheets") << Words{"a.bmp", "b.bmp"} << A::Wrong << none
                                << QByteArray("Only one sheet can be opened; 2 were given.")
                                << Words{};
    QTest::newRow("a sheet named like an option after --")
        << Words{"--", "--help"} << A::Run << QByteArray("--help") << none << Words{};
    QTest::newRow("a sheet named -") << Words{"-"} << A::Run << QByteArray("-") << none << Words{};
    // The option -platform takes the next word, -style=Fusion holds its own value and --reverse
    // has none, which leaves s.bmp as the sheet. The options keep their order.
    QTest::newRow("Qt's options set apart with their values")
        << Words{"-platform", "offscreen", "s.bmp", "--reverse", "-style=Fusion"} << A::Run
        << QByteArray("s.bmp") << none
        << Words{"-platform", "offscreen", "--reverse", "-style=Fusion"};
    // Here a.bmp is the window title, so the sheet stays empty and the line is still a plain Run.
    QTest::newRow("a Qt option's value is not a sheet")
        << Words{"-display", ":1", "-qwindowtitle", "a.bmp"} << A::Run << none << none
        << Words{"-display", ":1", "-qwindowtitle", "a.bmp"};
    QTest::newRow("a Qt option without its value")
        << Words{"s.bmp", "-platform"} << A::Wrong << none
        << QByteArray("Option \"-platform\" needs a value.") << Words{};
    // The -- ends the options before -platform has found its value, so it is not consumed as one.
    QTest::newRow("a Qt option's value is not taken from after --")
        << Words{"-platform", "--", "s.bmp"} << A::Wrong << none
        << QByteArray("Option \"-platform\" needs a value.") << Words{};
    QTest::newRow("no Qt option after --")
        << Words{"--", "-reverse"} << A::Run << QByteArray("-reverse") << none << Words{};
}

void CommandLineTest::parse()
{
    QFETCH(Words, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, error);
    QFETCH(Words, toolkit);
    std::vector<std::string> given;
    for (const QByteArray& a : arguments)
        given.push_back(a.toStdString());
    const CommandLine line = parseCommandLine(given);
    QCOMPARE(line.action, action);
    QCOMPARE(QByteArray::fromStdString(line.sheet), sheet);
    QCOMPARE(QByteArray::fromStdString(line.error), error);
    Words toolkitOptions;
    for (const std::string& o : line.toolkitOptions)
        toolkitOptions << QByteArray::fromStdString(o);
    QCOMPARE(toolkitOptions, toolkit);
}

void CommandLineTest::programAnswers_data()
{
    QTest::addColumn<Words>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    const QByteArray none;
    QTest::newRow("--version") << Words{"--version"} << 0
                               << QByteArray("huevane " HUEVANE_VERSION "\n") << none;
    // The expected text comes from commandLineHelp() itself, so this row checks that the program
    // prints it whole, not its wording. QByteArray copies it while the temporary string still
    // lives.
    QTest::newRow("--help") << Words{"--help"} << 0 << QByteArray(commandLineHelp().c_str())
                            << none;
    QTest::newRow("--recover") << Words{"--recover"} << 0
                               << QByteArray("No unsaved changes to recover.\n") << none;
    QTest::newRow("Qt's options taken") << Words{"-platform", "offscreen", "--version"} << 0
                                        << QByteArray("huevane " HUEVANE_VERSION "\n") << none;
    QTest::newRow("unknown option")
        << Words{"--bogus"} << 2 << none
        << QByteArray("huevane: Unknown option \"--bogus\". Try 'huevane --help'.\n");
    // The message counts the sheets instead of naming them, so the odd byte does not appear in it.
    QTest::newRow("two sheets, one of them not UTF-8")
        << Words{"a\xFE.bmp", "b.bmp"} << 2 << none
        << QByteArray("huevane: Only one sheet can be opened; 2 were given. Try 'huevane "
                      "--help'.\n");
    QTest::newRow("an unknown option that is not UTF-8")
        << Words{"-\xFE"} << 2 << none
        << QByteArray("huevane: Unknown option \"-\\xFE\". Try 'huevane --help'.\n");
    // A missing display gives status 1, apart from the 2 of a wrong command line, and no hint to
    // try --help.
    const QByteArray noDisplay("huevane: No display to open the window on: neither DISPLAY nor "
                               "WAYLAND_DISPLAY is set.\n");
    QTest::newRow("a sheet without a display") << Words{"s.bmp"} << 1 << none << noDisplay;
    QTest::newRow("nothing without a display") << Words{} << 1 << none << noDisplay;
    // Neither option names a platform, so a display is still required; T is the title's value and
    // s.bmp the sheet.
    QTest::newRow("Qt's options chose no platform")
        << Words{"-reverse", "-qwindowtitle", "T", "s.bmp"} << 1 << none << noDisplay;
    QTest::newRow("a Qt option without its value")
        << Words{"-platform"} << 2 << none
        << QByteArray("huevane: Option \"-platform\" needs a value. Try 'huevane --help'.\n");
}

void CommandLineTest::programAnswers()
{
    // The program runs as from a shell without any display: no X11 or
    // Wayland display and no platform chosen.
    QFETCH(Words, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // The variables listed last must not reach the program: a display or platform inherited from
    // the test's own surroundings would upset the rows that expect noDisplay.
    const testsupport::CliRun run = testsupport::runProgramBytes(
        QByteArray(HUEVANE_WINDOW_PATH), arguments, {},
        {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"});
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
}

void CommandLineTest::sheetNotUtf8Opens()
{
    // The name kept as its bytes reaches the window as the same file, which
    // it opens without asking for another.
    QTemporaryDir dir;
    // The odd bytes are joined to the encoded directory path directly, without passing through a
    // QString.
    const QByteArray name = QFile::encodeName(dir.path()) + "/s\xFE\x80.bmp";
    const QByteArray bytes = testsupport::patternedSheet();
    // The POSIX call takes the name as raw bytes, and O_EXCL makes it fail if the file already
    // exists.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
    // QTemporaryDir cannot remove a name that is not UTF-8.
    const auto removeSheet = qScopeGuard([&name] { ::unlink(name.constData()); });
    const CommandLine line = parseCommandLine({name.toStdString()});
    QCOMPARE(line.action, CommandLine::Action::Run);
    // Declared before the form so that it outlives the fake dialogs the form owns, which write to
    // it.
    DialogLog log;
    TForm1 form(std::make_unique<FakeDialogs>(log));
    form.setStartupSheet(huevane::fileNameFromNative(QByteArray::fromStdString(line.sheet)));
    form.show();
    // Opening may finish only after show() has returned, so this keeps the event loop turning
    // until the session is open or the wait runs out.
    QTRY_VERIFY(form.session().isOpen());
    QCOMPARE(QByteArray::fromStdString(form.session().document().path()), name);
    // The caption has the last part of the path only, each odd byte written out as a backslash, x
    // and two digits.
    QCOMPARE(form.windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - s\\xFE\\x80.bmp"));
    QCOMPARE(log.openCalls, 0);
    QCOMPARE(log.messages, QStringList());
}

// With Qt Widgets linked this creates the QApplication that the window of the last test needs.
QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
