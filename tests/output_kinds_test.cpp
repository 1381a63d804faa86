// SPDX-License-Identifier: MIT
// What a save may replace, through every way in: huevane-cli's OUT, File ›
// Save and the Demo panel's Save. A regular file, a new name and a symbolic
// link to a regular file are written (the link stays); a named pipe, a socket
// and a link to a device are refused with a message naming the path and what
// it is, and stay as they were. A name as long as the folder allows is saved
// like any other.

#include "app/image_view.h"
#include "app/tform1.h"
#include "editor/model_text.h"
#include "support/cli_run.h"
#include "support/components.h"
#include "support/demo_sheet.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/odd_entries.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

const QByteArray kOld = "the old version";

// A name of 255 bytes, the most a folder entry may have.
const QString kLongName = QString(251, u'n') + QStringLiteral(".bmp");

} // namespace

class OutputKindsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void cli_data();
    void cli();
    void fileSave_data();
    void fileSave();
    void demoSave_data();
    void demoSave();

private:
    void addRows();
    // Puts an output of kind at m_out (or makes m_out a link to one) and
    // returns the reason a save gives, or an empty string when it succeeds.
    QString makeOutput(const QString& kind);
    // The file a successful save writes: the link's target for a link.
    QString written(const QString& kind) const;
    void checkOutcome(const QString& kind, const QString& reason, const QString& message,
                      const QByteArray& bytes, const QMap<QString, QString>& before);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder; // the output folder, with no link in its path
    QString m_out;
    QString m_sheet;
    QString m_previousDir;
};

void OutputKindsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_sheet = writeFixture(m_dir->filePath(QStringLiteral("in/sheet.bmp")), characterSheet());
    writeFixture(m_dir->filePath(QStringLiteral("scripts/demo.script")),
                 "Col(4)\nCopy(0,0,32,40,0,0,2)\nPortrait(80,0,1)\n");
    m_folder = QFileInfo(m_dir->path()).canonicalFilePath() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(m_folder));
    m_out = m_folder + QStringLiteral("/out.bmp");
    m_previousDir = QDir::currentPath();
}

void OutputKindsTest::cleanup()
{
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void OutputKindsTest::addRows()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"new name", "regular file", "link to a file", "long name",
                             "named pipe", "socket", "link to a device"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

QString OutputKindsTest::makeOutput(const QString& kind)
{
    if (kind == QStringLiteral("long name"))
        m_out = m_folder + u'/' + kLongName;
    if (kind == QStringLiteral("regular file") || kind == QStringLiteral("long name")) {
        writeFixture(m_out, kOld);
    } else if (kind == QStringLiteral("link to a file")) {
        writeFixture(m_folder + QStringLiteral("/real/target.bmp"), kOld);
        if (!makeSymlink(QStringLiteral("real/target.bmp"), m_out))
            return QStringLiteral("<no link made>");
    } else if (kind == QStringLiteral("named pipe")) {
        if (!makeFifo(m_out))
            return QStringLiteral("<no pipe made>");
        return QStringLiteral("it is a named pipe, not a regular file");
    } else if (kind == QStringLiteral("socket")) {
        if (!makeSocket(m_out))
            return QStringLiteral("<no socket made>");
        return QStringLiteral("it is a socket, not a regular file");
    } else if (kind == QStringLiteral("link to a device")) {
        const QString device = nullDeviceFor(m_folder);
        if (!makeSymlink(device, m_out))
            return QStringLiteral("<no link made>");
        return QStringLiteral(
                   "it is a symbolic link to \"%1\", which is a character device, not a regular "
                   "file")
            .arg(device);
    }
    return QString();
}

QString OutputKindsTest::written(const QString& kind) const
{
    return kind == QStringLiteral("link to a file") ? QStringLiteral("real/target.bmp")
                                                    : QFileInfo(m_out).fileName();
}

void OutputKindsTest::checkOutcome(const QString& kind, const QString& reason,
                                   const QString& message, const QByteArray& bytes,
                                   const QMap<QString, QString>& before)
{
    QMap<QString, QString> expected = before;
    if (reason.isEmpty()) {
        QCOMPARE(message, QString());
        QVERIFY(!bytes.isEmpty());
        expected[written(kind)] = QString::fromLatin1(bytes.toHex());
    } else {
        QCOMPARE(
            message,
            QStringLiteral("Cannot save \"%1\": %2.").arg(QDir::toNativeSeparators(m_out), reason));
    }
    // The output as expected; the link, the pipe or the device as it was;
    // nothing else in the folder.
    QCOMPARE(describeFolder(m_folder), expected);
}

void OutputKindsTest::cli_data()
{
    addRows();
}

void OutputKindsTest::cli()
{
    QFETCH(QString, kind);
    // What "null" of the sheet writes to an ordinary new file.
    const QString reference = m_dir->filePath(QStringLiteral("reference.bmp"));
    QCOMPARE(runCli({QStringLiteral("null"), m_sheet, reference}).status, 0);
    const QString reason = makeOutput(kind);
    QVERIFY2(!reason.startsWith(u'<'), qPrintable(reason));
    const QMap<QString, QString> before = describeFolder(m_folder);

    const CliRun run = runCli({QStringLiteral("null"), m_sheet, m_out});
    QCOMPARE(run.status, reason.isEmpty() ? 0 : 1);
    QString message = QString::fromUtf8(run.err);
    if (!message.isEmpty()) {
        QVERIFY2(message.startsWith(QStringLiteral("huevane-cli: ")) && message.endsWith(u'\n'),
                 qPrintable(message));
        message = message.mid(13).chopped(1);
    }
    checkOutcome(kind, reason, message, readFixture(reference), before);
}

void OutputKindsTest::fileSave_data()
{
    addRows();
}

// File › Save writes back to the file that was opened: the sheet is opened
// from m_out, which then becomes the output of the row.
void OutputKindsTest::fileSave()
{
    QFETCH(QString, kind);
    if (kind == QStringLiteral("long name"))
        m_out = m_folder + u'/' + kLongName;
    writeFixture(m_out, characterSheet());
    DialogLog log;
    log.openAnswers.push_back(m_out);
    TForm1 form(std::make_unique<FakeDialogs>(log));
    component<QAction>(form, "Open1")->trigger();
    QCOMPARE(log.messages, QStringList());
    const QByteArray document = huevane::toQByteArray(form.session().document().bytes());
    QVERIFY(QFile::remove(m_out));
    const QString reason = makeOutput(kind);
    QVERIFY2(!reason.startsWith(u'<'), qPrintable(reason));
    const QMap<QString, QString> before = describeFolder(m_folder);

    component<QAction>(form, "Save")->trigger();
    QVERIFY(log.messages.size() <= 1);
    checkOutcome(kind, reason, log.messages.value(0), document, before);
    QCOMPARE(huevane::toQByteArray(form.session().document().bytes()), document);
}

void OutputKindsTest::demoSave_data()
{
    addRows();
}

void OutputKindsTest::demoSave()
{
    QFETCH(QString, kind);
    QDir::setCurrent(m_dir->path());
    DialogLog log;
    log.openAnswers.push_back(m_sheet);
    TForm1 form(std::make_unique<FakeDialogs>(log));
    component<QAction>(form, "Open1")->trigger();
    component<QListWidget>(form, "ListBox2")->setCurrentRow(0);
    QCOMPARE(log.messages, QStringList());
    const QString reason = makeOutput(kind);
    QVERIFY2(!reason.startsWith(u'<'), qPrintable(reason));
    const QMap<QString, QString> before = describeFolder(m_folder);

    log.saveAnswers.push_back(m_out);
    log.replaceAnswers.push_back(true); // where a file stands there
    component<QPushButton>(form, "Button7")->click();
    QCOMPARE(log.saveCalls, 1);
    QVERIFY(log.messages.size() <= 1);
    const QByteArray picture =
        reason.isEmpty() ? readFixture(m_folder + u'/' + written(kind)) : QByteArray();
    // A BMP of the composed picture's size.
    if (reason.isEmpty()) {
        QVERIFY(picture.startsWith("BM"));
        QCOMPARE(QImage::fromData(picture, "BMP").size(),
                 component<ImageView>(form, "Image7")->picture()->size());
    }
    checkOutcome(kind, reason, log.messages.value(0), picture, before);
}

QTEST_MAIN(OutputKindsTest)
#include "output_kinds_test.moc"
