// SPDX-License-Identifier: MIT
// The safe writer itself: what it may replace (regular files, new names,
// links to regular files) and what it refuses and leaves as it is; names as
// long as a folder allows; temporary names that clash; two processes saving
// one file at once; the owner of a replaced file.

#include "editor/model_text.h"
#include "model/huevane_error.h"
#include "model/io/safe_file.h"
#include "support/error_text.h"
#include "support/fixture_files.h"
#include "support/odd_entries.h"
#include "support/sheet_builder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// Short and unlike any sheet, so the old and the new content cannot be confused.
const QByteArray kOld = "the old version";

// Runs a whole save and returns the error's text, or an empty string when it goes through.
// Construction, writing and commit all sit inside the lambda, so a refusal at any of the three
// steps is caught. The writer is also destroyed in there, so its cleanup is over before a test
// looks at the folder.
QString saveError(const QString& path, const QByteArray& bytes, huevane::TemporaryNames names = {})
{
    return errorOf([&] {
        huevane::SafeFileWriter writer(huevane::toUtf8(path), std::move(names));
        writer.write(bytes.constData(), bytes.size());
        writer.commit();
    });
}

// Builds the full message around a reason. Passing both values in one arg() call fills the two
// places in a single pass, so a "%2" that happens to be in the path is not replaced.
QString cannotSave(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot save \"%1\": %2.").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

// Most tests take a snapshot of the folder, save, and compare a second snapshot with the first
// one, changed only where the save should show. That catches a leftover temporary file as well as
// damage to a neighbour.
class SafeFileTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void outputKinds_data();
    void outputKinds();
    void longNames_data();
    void longNames();
    void temporaryNameTaken_data();
    void temporaryNameTaken();
    void targetReplacedWhileWriting_data();
    void targetReplacedWhileWriting();
    void abandonedWriterLeavesNothing();
    void concurrentSaves();
    void ownerAndGroupKept();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder; // m_dir's path with no link in it
};

void SafeFileTest::init()
{
    // Assigning the new folder destroys the previous one, which removes its files, so each data
    // row starts in an empty folder.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The folder has to exist by now, as canonicalFilePath() returns an empty string for a missing
    // path. The expected messages contain this path, so a link on the way to the temporary folder
    // would make them differ.
    m_folder = QFileInfo(m_dir->path()).canonicalFilePath();
}

// The kind selects what outputKinds() puts at out.bmp. With the folder /tmp/t, the row "link to a
// folder" expects: it is a symbolic link to "/tmp/t/sub", which is a folder.
void SafeFileTest::outputKinds_data()
{
    QTest::addColumn<QString>("kind");
    // Empty when the save goes through; %1 stands for the test's folder, %2
    // for the device a link leads to.
    QTest::addColumn<QString>("reason");
    QTest::newRow("new name") << "new" << QString();
    QTest::newRow("regular file") << "file" << QString();
    QTest::newRow("link to a file") << "link to file" << QString();
    QTest::newRow("link to a link to a file") << "link to link" << QString();
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
    QTest::newRow("named pipe") << "fifo"
                                << "it is a named pipe, not a regular file";
    QTest::newRow("socket") << "socket"
                            << "it is a socket, not a regular file";
    QTest::newRow("character device") << "character device"
                                      << "it is a character device, not a regular file";
    QTest::newRow("block device") << "block device"
                                  << "it is a block device, not a regular file";
    QTest::newRow("link to a character device")
        << "link to null"
        << "it is a symbolic link to \"%2\", which is a character device, not a regular file";
    QTest::newRow("link to a named pipe")
        << "link to fifo"
        << "it is a symbolic link to \"%1/pipe\", which is a named pipe, not a regular file";
    QTest::newRow("link to a folder") << "link to folder"
                                      << "it is a symbolic link to \"%1/sub\", which is a folder";
    // Here the link's own text appears in the message as it was written, not as a full path as in
    // the rows with %1.
    QTest::newRow("link to nothing")
        << "dangling link"
        << "it is a symbolic link to \"nowhere.bmp\", which does not exist";
    // The words after the colon are the system's text for the error ELOOP, so this row depends on
    // the C library's wording.
    QTest::newRow("link to itself")
        << "link loop"
        << "it is a symbolic link that cannot be followed: Too many levels of symbolic links";
}

// Sets up one kind of entry at out.bmp, saves over it, and compares the folder with what it should
// hold. The kind "new" matches no branch below, so nothing exists at out.bmp then.
void SafeFileTest::outputKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString out = m_folder + QStringLiteral("/out.bmp");
    // The real file lies in a folder of its own, so saving through a link has to work in a folder
    // other than the link's.
    const QString real = m_folder + QStringLiteral("/real/target.bmp");
    QString device; // what a link to a device leads to
    // Collects the result of the setup, so that one check below stops the row if the entry could
    // not be made.
    bool made = true;
    if (kind == QStringLiteral("file")) {
        writeFixture(out, kOld);
    } else if (kind == QStringLiteral("link to file")) {
        writeFixture(real, kOld);
        made = makeSymlink(QStringLiteral("real/target.bmp"), out);
    } else if (kind == QStringLiteral("link to link")) {
        writeFixture(real, kOld);
        // Two steps: out.bmp leads to mid, and mid leads to real/target.bmp. Both links have to
        // survive the save.
        made = makeSymlink(QStringLiteral("real/target.bmp"), m_folder + QStringLiteral("/mid")) &&
               makeSymlink(QStringLiteral("mid"), out);
    } else if (kind == QStringLiteral("folder")) {
        // Writing a file below out.bmp makes out.bmp a folder, and one with content that must
        // still be there afterwards.
        writeFixture(out + QStringLiteral("/inside.txt"), kOld);
    } else if (kind == QStringLiteral("fifo")) {
        made = makeFifo(out);
    } else if (kind == QStringLiteral("socket")) {
        made = makeSocket(out);
    } else if (kind.endsWith(QStringLiteral(" device"))) {
        // Matches "character device" and "block device" but not "link to null", which needs no
        // root because it only links to a device.
        if (geteuid() != 0)
            QSKIP("only root makes device nodes");
        // Even root can be denied device nodes, for instance in a container, so a failure here
        // skips the row.
        if (!makeDevice(out, kind.startsWith(QStringLiteral("block"))))
            QSKIP("this system makes no device nodes here");
    } else if (kind == QStringLiteral("link to null")) {
        // Kept in a variable because the expected message has to name the same path that the link
        // leads to.
        device = nullDeviceFor(m_folder);
        made = makeSymlink(device, out);
    } else if (kind == QStringLiteral("link to fifo")) {
        made = makeFifo(m_folder + QStringLiteral("/pipe")) &&
               makeSymlink(QStringLiteral("pipe"), out);
    } else if (kind == QStringLiteral("link to folder")) {
        made =
            QDir(m_folder).mkdir(QStringLiteral("sub")) && makeSymlink(QStringLiteral("sub"), out);
    } else if (kind == QStringLiteral("dangling link")) {
        made = makeSymlink(QStringLiteral("nowhere.bmp"), out);
    } else if (kind == QStringLiteral("link loop")) {
        // The link names itself, so following it never ends and the system gives up with an error.
        made = makeSymlink(QStringLiteral("out.bmp"), out);
    }
    QVERIFY(made);
    // Taken after the setup and before the save, so any later difference is the writer's doing.
    const QMap<QString, QString> before = describeFolder(m_folder);
    const QByteArray bytes = patternedSheet();

    const QString error = saveError(out, bytes);
    QMap<QString, QString> expected = before;
    if (reason.isEmpty()) {
        QCOMPARE(error, QString());
        // A link stays a link; the file it leads to gets the new content.
        const QString written = kind.startsWith(QStringLiteral("link"))
                                    ? QStringLiteral("real/target.bmp")
                                    : QStringLiteral("out.bmp");
        // The snapshot holds a file's content as hex digits. For a new name this assignment adds
        // the entry, so exactly one more file is expected.
        expected[written] = QString::fromLatin1(bytes.toHex());
    } else {
        // Rows without a placeholder pass through unchanged, and only the row with "%2" needs the
        // device, which is empty in the others.
        reason.replace(QStringLiteral("%1"), m_folder).replace(QStringLiteral("%2"), device);
        QCOMPARE(error, cannotSave(out, reason));
    }
    // Nothing else changed, and no temporary file is left anywhere.
    QCOMPARE(describeFolder(m_folder), expected);
}

// Lengths count bytes, as file systems do. For 255 the name is 251 letters and the four bytes of
// ".bmp", which is the longest name common Linux file systems accept.
void SafeFileTest::longNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    for (const int length : {243, 250, 255}) {
        const QString name = QString(length - 4, u'n') + QStringLiteral(".bmp");
        QTest::addRow("%d bytes, new", length) << name << false;
        QTest::addRow("%d bytes, replaced", length) << name << true;
    }
    // 125 two-byte letters: 255 bytes, 129 characters.
    QTest::newRow("255 bytes of UTF-8")
        << QString(125, QChar(0x00E9)) + QStringLiteral("a.bmp") << true;
}

// A temporary name made by adding to the target's name would not fit at 255 bytes, yet the save
// has to succeed.
void SafeFileTest::longNames()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    // Guards the rows themselves: a name that is too long would fail for a reason that has nothing
    // to do with the writer.
    QVERIFY(QFile::encodeName(name).size() <= 255);
    const QString out = m_folder + u'/' + name;
    if (existing)
        writeFixture(out, kOld);
    const QByteArray bytes = patternedSheet();
    QCOMPARE(saveError(out, bytes), QString());
    QCOMPARE(readFixture(out), bytes);
    QCOMPARE(entriesOf(m_folder), QStringList{name});
}

// A count of 1000 stands for "every time": the writer has to give up before it has asked for that
// many names. Rows below 100 have to succeed.
void SafeFileTest::temporaryNameTaken_data()
{
    QTest::addColumn<int>("takenTries"); // how many names in a row are taken
    QTest::addColumn<bool>("byFolder");
    QTest::newRow("taken by a folder every time") << 1000 << true;
    QTest::newRow("taken by a file every time") << 1000 << false;
    QTest::newRow("taken by a folder, then free") << 1 << true;
    QTest::newRow("taken by a file three times, then free") << 3 << false;
}

void SafeFileTest::temporaryNameTaken()
{
    QFETCH(int, takenTries);
    QFETCH(bool, byFolder);
    const QString out = writeFixture(m_folder + QStringLiteral("/out.bmp"), kOld);
    const QString taken = m_folder + QStringLiteral("/.huevane-taken.tmp");
    // Both kinds of obstacle hold content, so the snapshot would show it if the writer emptied or
    // replaced them.
    if (byFolder)
        writeFixture(taken + QStringLiteral("/inside"), "inside");
    else
        writeFixture(taken, "someone else's file");
    const QMap<QString, QString> before = describeFolder(m_folder);
    int tries = 0;
    // Hands out the taken name for the first takenTries calls and a free one after that. With 3,
    // calls 1 to 3 clash and call 4 succeeds, leaving tries at 4. The counter is captured by
    // reference because saveError() takes the function by value and the count is read here
    // afterwards.
    const auto names = [&tries, takenTries] {
        return std::string(tries++ < takenTries ? ".huevane-taken.tmp" : ".huevane-free.tmp");
    };

    const QByteArray bytes = patternedSheet();
    const QString error = saveError(out, bytes, names);
    QMap<QString, QString> expected = before;
    if (takenTries < 100) {
        QCOMPARE(error, QString());
        // One call for each clash and one for the free name: the writer neither skips a name nor
        // asks for one it does not need.
        QCOMPARE(tries, takenTries + 1);
        expected[QStringLiteral("out.bmp")] = QString::fromLatin1(bytes.toHex());
    } else {
        // The message has to name the entry in the way and its kind, besides the file that could
        // not be saved.
        QCOMPARE(error, cannotSave(out, QStringLiteral("the name of its temporary file, \"%1\", "
                                                       "is taken by %2")
                                            .arg(taken, byFolder ? QStringLiteral("a folder")
                                                                 : QStringLiteral("a file"))));
    }
    // The entry in the way is never touched.
    QCOMPARE(describeFolder(m_folder), expected);
}

// What is put in the target's place while the new content is written: a
// regular file (or nothing) is replaced; anything else is left as it is,
// with no temporary file beside it.
void SafeFileTest::targetReplacedWhileWriting_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("reason"); // empty when the save goes through
    QTest::newRow("another file") << "file" << QString();
    QTest::newRow("nothing") << "nothing" << QString();
    QTest::newRow("named pipe") << "fifo"
                                << "it is now a named pipe, not a regular file";
    QTest::newRow("folder") << "folder"
                            << "it is now a folder, not a regular file";
    // A link found when the writer is made is followed, but a link that turns up before the commit
    // is refused. The words "it is now" set these late refusals apart from the early ones.
    QTest::newRow("symbolic link") << "link"
                                   << "it is now a symbolic link, not a regular file";
}

// Swaps the target between write() and commit(), the two calls that saveError() makes in one go,
// so the writer is used directly here.
void SafeFileTest::targetReplacedWhileWriting()
{
    QFETCH(QString, replacement);
    QFETCH(QString, reason);
    const QString out = writeFixture(m_folder + QStringLiteral("/out.bmp"), kOld);
    // Serves as the source of the copy and as the goal of the link. In the link row the snapshot
    // also shows that this file was not written through the link.
    writeFixture(m_folder + QStringLiteral("/elsewhere.bmp"), kOld);
    const QByteArray bytes = patternedSheet();
    QMap<QString, QString> expected;
    QString error;
    {
        // The inner block ends the writer's life before the last snapshot, so whatever a refused
        // commit leaves for the destructor to clear is gone by then.
        huevane::SafeFileWriter writer(huevane::toUtf8(out));
        writer.write(bytes.constData(), bytes.size());
        // The old target goes first in every row; the row "nothing" stops there and commits to a
        // name that is free again.
        QVERIFY(QFile::remove(out));
        bool made = true;
        if (replacement == QStringLiteral("file"))
            made = QFile::copy(m_folder + QStringLiteral("/elsewhere.bmp"), out);
        else if (replacement == QStringLiteral("fifo"))
            made = makeFifo(out);
        else if (replacement == QStringLiteral("folder"))
            made = QDir(m_folder).mkdir(QStringLiteral("out.bmp"));
        else if (replacement == QStringLiteral("link"))
            made = makeSymlink(QStringLiteral("elsewhere.bmp"), out);
        QVERIFY(made);
        // The writer is still open at this point, so an entry listed here has to be there after
        // the commit as well.
        expected = describeFolder(m_folder);
        error = errorOf([&] { writer.commit(); });
    }
    if (reason.isEmpty()) {
        QCOMPARE(error, QString());
        expected[QStringLiteral("out.bmp")] = QString::fromLatin1(bytes.toHex());
    } else {
        QCOMPARE(error, cannotSave(out, reason));
    }
    QCOMPARE(describeFolder(m_folder), expected);
}

// A writer destroyed without commit() has to leave the target and the folder as they were.
void SafeFileTest::abandonedWriterLeavesNothing()
{
    const QString out = writeFixture(m_folder + QStringLiteral("/out.bmp"), kOld);
    {
        huevane::SafeFileWriter writer(huevane::toUtf8(out));
        const QByteArray sheet = patternedSheet();
        // The whole sheet is handed over, so the missing commit is the only thing that separates
        // this from a finished save.
        writer.write(sheet.constData(), sheet.size());
    }
    QCOMPARE(readFixture(out), kOld);
    QCOMPARE(entriesOf(m_folder), QStringList{"out.bmp"});
}

// Two processes save one file again and again at the same time: every save
// succeeds, the file always holds one of the two versions whole, and no
// temporary file is left.
void SafeFileTest::concurrentSaves()
{
    // The file does not exist at first, so the two savers also compete to create it.
    const QString out = m_folder + QStringLiteral("/s.bmp");
    const QByteArray a = patternedSheet();
    QByteArray b = a;
    // Flipping every bit makes the versions differ in every byte, for example 0x42 against 0xBD,
    // so a file with parts of both equals neither.
    for (char& c : b)
        c = char(~c);
    QProcess first;
    QProcess second;
    // SAVE_LOOP_PATH has to be defined by the build as a string literal. The two command lines
    // differ only in the last argument.
    first.start(QStringLiteral(SAVE_LOOP_PATH), {out, QStringLiteral("500"), QStringLiteral("a")});
    second.start(QStringLiteral(SAVE_LOOP_PATH), {out, QStringLiteral("500"), QStringLiteral("b")});
    // Both savers are already running, so waiting for them in turn does not keep them from
    // overlapping. The error output is compared before the exit code, so a failure shows the
    // saver's own words first.
    for (QProcess* saver : {&first, &second}) {
        QVERIFY(saver->waitForFinished(60000));
        QCOMPARE(QString::fromLocal8Bit(saver->readAllStandardError()), QString());
        QCOMPARE(saver->exitStatus(), QProcess::NormalExit);
        QCOMPARE(saver->exitCode(), 0);
    }
    const QByteArray now = readFixture(out);
    QVERIFY(now == a || now == b);
    QCOMPARE(entriesOf(m_folder), QStringList{"s.bmp"});
}

// A file put in place by renaming would belong to root, who runs this test, unless owner, group
// and mode were carried over from the old one.
void SafeFileTest::ownerAndGroupKept()
{
    if (geteuid() != 0)
        QSKIP("only root saves over another user's file");
    const QString out = writeFixture(m_folder + QStringLiteral("/theirs.bmp"), kOld);
    const QByteArray native = QFile::encodeName(out);
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNogroup = 65534;
    QCOMPARE(::chown(native.constData(), kNobody, kNogroup), 0);
    // With the common umask of 022 a new file gets 0644, so 0640 afterwards points to the old
    // file's mode and not to a default.
    QCOMPARE(::chmod(native.constData(), 0640), 0);

    huevane::writeFileSafely(huevane::toUtf8(out), huevane::toBytes(patternedSheet()));
    struct stat after = {};
    QCOMPARE(::stat(native.constData(), &after), 0);
    QCOMPARE(after.st_uid, kNobody);
    QCOMPARE(after.st_gid, kNogroup);
    // The mask drops the file type and keeps the permission bits: 0100640 & 07777 is 0640.
    QCOMPARE(after.st_mode & 07777, mode_t(0640));
    QCOMPARE(readFixture(out), patternedSheet());

    // A new file is the saver's own.
    const QString fresh = m_folder + QStringLiteral("/mine.bmp");
    huevane::writeFileSafely(huevane::toUtf8(fresh), huevane::toBytes(kOld));
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &after), 0);
    // The saver is root, as checked at the top, so its own file has user id 0.
    QCOMPARE(after.st_uid, uid_t(0));
}

// No widget is used, so these tests run without a display.
QTEST_GUILESS_MAIN(SafeFileTest)
#include "safe_file_test.moc"
