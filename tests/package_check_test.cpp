// SPDX-License-Identifier: MIT
// CI's judgement of lintian's report on the package (.ci/lintian-verdict): an
// error, a warning, or a note of a missing hardening feature or an unstripped
// section that is not accepted fails the package; other notes pass and are
// listed; a report it cannot read fails rather than passing unread.

#include <QProcess>
#include <QtTest>

// Table-driven: Qt Test runs verdict() once for each row of verdict_data(), and each run starts
// the script afresh, so no row depends on another.
class PackageCheckTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void verdict_data();
    void verdict();
};

void PackageCheckTest::verdict_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // A null byte array compares equal to an empty one, so this serves both as an empty report and
    // as "prints nothing".
    const QByteArray none;
    const QStringList fortify{QStringLiteral("hardening-no-fortify-functions")};
    // The samples end in a newline because they are joined into longer reports and the output is
    // compared byte for byte.
    const QByteArray noFortify = "I: huevane: hardening-no-fortify-functions [usr/bin/huevane]\n";
    const QByteArray noBindNow = "I: huevane: hardening-no-bindnow [usr/bin/huevane]\n";
    const QByteArray comment =
        "I: huevane: binary-has-unneeded-section .comment [usr/bin/huevane]\n";
    const QByteArray spelling =
        "I: huevane: spelling-error-in-binary itseL itself [usr/bin/huevane-cli]\n";
    const QByteArray error = "E: huevane: no-copyright-file\n";
    const QByteArray warning =
        "W: huevane: initial-upload-closes-no-bugs [usr/share/doc/huevane/changelog.Debian.gz:1]\n";
    QTest::newRow("nothing to report") << none << QStringList() << 0 << none << none;
    QTest::newRow("an accepted hardening note passes and is listed")
        << noFortify << fortify << 0 << noFortify << none;
    // A failing report still lists the notes that pass: the accepted note goes to standard output,
    // the other to standard error.
    QTest::newRow("a hardening note not accepted fails")
        << (noFortify + noBindNow) << fortify << 1 << noFortify << noBindNow;
    QTest::newRow("an unstripped section fails") << comment << fortify << 1 << none << comment;
    QTest::newRow("other notes pass and are listed")
        << (spelling + QByteArray("P: huevane: no-homepage-field\n")) << QStringList() << 0
        << (spelling + QByteArray("P: huevane: no-homepage-field\n")) << none;
    QTest::newRow("overridden, masked and classification lines pass")
        << QByteArray("O: huevane: a\nM: huevane: b\nC: huevane: c\n") << QStringList() << 0
        << QByteArray("O: huevane: a\nM: huevane: b\nC: huevane: c\n") << none;
    // The accepted list covers notes alone: naming an error's tag there does not let it through.
    QTest::newRow("an error fails, accepted or not")
        << error << QStringList{QStringLiteral("no-copyright-file")} << 1 << none << error;
    // The warning stands between two notes, so the second note in the output shows that reading
    // goes on after a failing line.
    QTest::newRow("a warning among notes fails")
        << (noFortify + warning + spelling) << fortify << 1 << (noFortify + spelling) << warning;
    // The severity is the letter that begins the line; an "E:" further along counts for nothing.
    QTest::newRow("a note naming E: in its pointer is a note")
        << QByteArray("I: huevane: some-tag [E: x]\n") << QStringList() << 0
        << QByteArray("I: huevane: some-tag [E: x]\n") << none;
    QTest::newRow("explanations are skipped")
        << QByteArray("N:\nN:   An explanation.\n") + noFortify << fortify << 0 << noFortify
        << none;
    QTest::newRow("a line it cannot read fails")
        << QByteArray("error: cannot open huevane.deb\n") << QStringList() << 1 << none
        << QByteArray("lintian-verdict: not a lintian tag line: error: cannot open huevane.deb\n");
}

void PackageCheckTest::verdict()
{
    QFETCH(QByteArray, report);
    QFETCH(QStringList, accepted);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QProcess verdict;
    // Each accepted tag becomes an argument of its own after the script's path. HUEVANE_SOURCE_DIR
    // has to be a string literal, since it is joined to the path by the preprocessor's literal
    // concatenation.
    verdict.start(QStringLiteral("bash"),
                  QStringList{QStringLiteral(HUEVANE_SOURCE_DIR "/.ci/lintian-verdict")} +
                      accepted);
    QVERIFY(verdict.waitForStarted());
    verdict.write(report);
    // This gives the script its end of input; a script that reads to the end would otherwise wait
    // until the timeout below.
    verdict.closeWriteChannel();
    QVERIFY(verdict.waitForFinished(60000));
    // The exit code means something after a normal exit alone, so this comes first. The texts are
    // compared before the code, so that a wrong verdict shows the differing lines.
    QCOMPARE(verdict.exitStatus(), QProcess::NormalExit);
    QCOMPARE(verdict.readAllStandardOutput(), out);
    QCOMPARE(verdict.readAllStandardError(), err);
    QCOMPARE(verdict.exitCode(), status);
}

QTEST_GUILESS_MAIN(PackageCheckTest)
#include "package_check_test.moc"
