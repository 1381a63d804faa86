// CI's judgement of lintian's report on the package (.ci/lintian-verdict): an
// error or a warning fails the package, the other levels pass and are listed,
// and a report it cannot read fails rather than passing unread.

#include <QProcess>
#include <QtTest>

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
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    const QByteArray none;
    const QByteArray info = "I: huevane: hardening-no-fortify-functions [usr/bin/huevane]\n";
    const QByteArray error = "E: huevane: no-copyright-file\n";
    const QByteArray warning =
        "W: huevane: initial-upload-closes-no-bugs [usr/share/doc/huevane/changelog.Debian.gz:1]\n";
    QTest::newRow("nothing to report") << none << 0 << none << none;
    QTest::newRow("information passes and is listed") << info << 0 << info << none;
    QTest::newRow("pedantic, experimental and overridden notes pass")
        << QByteArray("P: huevane: a\nX: huevane: b\nO: huevane: c\n") << 0
        << QByteArray("P: huevane: a\nX: huevane: b\nO: huevane: c\n") << none;
    QTest::newRow("an error fails") << error << 1 << none << error;
    QTest::newRow("a warning among notes fails")
        << (info + warning + info) << 1 << (info + info) << warning;
    QTest::newRow("a note naming E: in its pointer passes")
        << QByteArray("I: huevane: some-tag [E: x]\n") << 0
        << QByteArray("I: huevane: some-tag [E: x]\n") << none;
    QTest::newRow("explanations are skipped")
        << QByteArray("N:\nN:   An explanation.\n") + info << 0 << info << none;
    QTest::newRow("a line it cannot read fails")
        << QByteArray("error: cannot open huevane.deb\n") << 1 << none
        << QByteArray("lintian-verdict: not a lintian tag line: error: cannot open huevane.deb\n");
}

void PackageCheckTest::verdict()
{
    QFETCH(QByteArray, report);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QProcess verdict;
    verdict.start(QStringLiteral("bash"),
                  {QStringLiteral(HUEVANE_SOURCE_DIR "/.ci/lintian-verdict")});
    QVERIFY(verdict.waitForStarted());
    verdict.write(report);
    verdict.closeWriteChannel();
    QVERIFY(verdict.waitForFinished(60000));
    QCOMPARE(verdict.exitStatus(), QProcess::NormalExit);
    QCOMPARE(verdict.readAllStandardOutput(), out);
    QCOMPARE(verdict.readAllStandardError(), err);
    QCOMPARE(verdict.exitCode(), status);
}

QTEST_GUILESS_MAIN(PackageCheckTest)
#include "package_check_test.moc"
