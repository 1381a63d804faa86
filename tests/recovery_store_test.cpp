// SPDX-License-Identifier: MIT
// The recovery copies, headless: the file format and every way a file can
// fail to be one, the lock that keeps a living process's copy from another,
// the folder the environment names, damaged and foreign files set aside, and
// the keeper on a session: when a copy is written, what it holds and when it
// goes.

#include "editor/model_text.h"
#include "editor/recovery_keeper.h"
#include "editor/recovery_store.h"
#include "editor/sheet_session.h"
#include "editor/translated_message.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "support/fixture_files.h"
#include "support/marking_translator.h"
#include "support/noise_sheet.h"
#include "support/scoped_environment.h"
#include "support/sheet_builder.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace huevane;
using namespace testsupport;

namespace {

// The path holds the byte 0xFE, which is never valid UTF-8, so a format or a caller that passed
// the path through text would lose it. It is 27 bytes long, which the offsets in the format tests
// build on.
RecoveryCopy sampleCopy()
{
    return {noiseSheet(),
            QByteArray("/home/u/sprites/sample\xFE.bmp"),
            {true, 263222, 1700000000, 123456789, 2049, 987654},
            1766700000000};
}

// Sheets from different seeds stand for different content: a file changed on disk, another sheet
// opened, or recovered bytes that must not be confused with the plain noiseSheet().
QByteArray otherSheet(quint32 seed)
{
    return noiseSheet(geo::kSheetHeight, 0, seed);
}

// The mask drops the file type bits and keeps the permission, setuid, setgid and sticky bits, so a
// stray special bit fails a comparison too. A missing path gives 0, which matches none of the
// modes expected here.
mode_t modeOf(const QByteArray& path)
{
    struct stat info = {};
    return ::lstat(path.constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Tells whether a file was replaced between two looks: a new file renamed over the old one has
// another inode. A missing path gives 0, so two looks at nothing would compare equal; check first
// that the file exists.
ino_t inodeOf(const QByteArray& path)
{
    struct stat info = {};
    return ::lstat(path.constData(), &info) == 0 ? info.st_ino : 0;
}

// The recovery files (not the locks) in folder.
QStringList copiesIn(const QByteArray& folder)
{
    // The anchor at the end keeps out "x.recovery.lock" and "x.recovery.damaged", which also
    // contain the suffix.
    return entriesOf(QString::fromUtf8(folder)).filter(QRegularExpression("\\.recovery$"));
}

// The ways an edited sheet stops needing its copy; copyGoes() runs one per row and expects the
// same empty folder after each.
enum class Ending { Save, SaveAs, UndoToSaved, OpenAnother, CleanExit };

} // namespace

// The store tests work on RecoveryFile, RecoveryEntry and RecoveryStore directly and play a
// process that ended by letting an entry go out of scope, which releases its lock but leaves its
// files. The keeper tests drive a SheetSession through Keeping and look at the folder from
// outside.
class RecoveryStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so no copy or lock carries over. The three levels
    // below the temporary folder are only named here, not made, which leaves it to the store to
    // create them.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = QFile::encodeName(m_dir->path()) + "/state/huevane/recovery";
    }
    void cleanup() { m_dir.reset(); }

    // Pins the layout byte for byte, since copies are read back by a later process: a 69-byte
    // header that starts with the 8-byte magic, then the path, the sheet and a 32-byte checksum.
    // Changing any of these sizes makes the offsets in notACopy_data() wrong as well.
    void formatRoundTrip()
    {
        const RecoveryCopy copy = sampleCopy();
        const QByteArray bytes = RecoveryFile::encode(copy);
        QCOMPARE(bytes.left(8), QByteArray("HVRECOV\n"));
        QCOMPARE(bytes.size(), 69 + copy.path.size() + copy.sheet.size() + 32);
        const RecoveryCopy back = RecoveryFile::decode(bytes);
        QCOMPARE(back.sheet, copy.sheet);
        QCOMPARE(back.path, copy.path);
        QVERIFY(back.origin == copy.origin);
        QCOMPARE(back.writtenAt, copy.writtenAt);
    }

    // Each row damages one good file in one place and names the reason expected. Most changes also
    // spoil the checksum, so the rows fix the order of the checks as well: magic, version and
    // header faults must be reported before a checksum mismatch.
    void notACopy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const RecoveryCopy copy = sampleCopy();
        const QByteArray good = RecoveryFile::encode(copy);
        // With the 27-byte path the sheet starts at 69 + 27 = 96, so the cut at sheetAt + 100
        // keeps the header, the path and 100 bytes of the sheet.
        const qsizetype sheetAt = 69 + copy.path.size();
        // Works on a copy of the good bytes and keeps their length, so a row made this way cannot
        // fail merely for being short or long.
        const auto changed = [&good](qsizetype at, char value) {
            QByteArray b = good;
            b[at] = value;
            return b;
        };
        QTest::newRow("empty") << QByteArray() << "it is not a Huevane recovery file";
        QTest::newRow("a sheet") << copy.sheet << "it is not a Huevane recovery file";
        QTest::newRow("magic") << changed(3, 'X') << "it is not a Huevane recovery file";
        QTest::newRow("header only") << good.left(69) << "it is cut short";
        // The version starts at byte 8, right after the magic. It is reported by number although
        // the checksum no longer fits either, so a file in another format is not called damaged.
        QTest::newRow("version 2") << changed(8, 2) << "it has format version 2, not 1";
        QTest::newRow("cut in the sheet") << good.left(sheetAt + 100) << "it is cut short";
        QTest::newRow("checksum cut") << good.chopped(1) << "it is cut short";
        QTest::newRow("a byte past the end") << good + 'x' << "it has bytes past its end";
        // The path length is stored low byte first from byte 61: 27 there becomes 0 once bytes 61
        // and 62 are cleared. A copy must name a sheet, so an empty path counts as header damage.
        QTest::newRow("path length 0")
            << changed(61, 0).replace(62, 1, "\0", 1) << "its header is damaged";
        // Byte 68 is the last of the header and the high byte of the sheet length. 0x7F there
        // claims far more than the file holds, and the length has to be refused as such, not
        // reported as a file cut short.
        QTest::newRow("sheet too long") << changed(68, char(0x7F)) << "its header is damaged";
        QTest::newRow("existence flag 2") << changed(20, 2) << "its header is damaged";
        // The checksum takes the last 32 bytes, so 40 from the end is 8 bytes before it, still
        // inside the sheet.
        QTest::newRow("a pixel changed")
            << changed(good.size() - 40, 'Q') << "its checksum does not match its content";
        QTest::newRow("path changed")
            << changed(70, 'Q') << "its checksum does not match its content";
        // Flipping the lowest bit is sure to change the byte, whatever the checksum happens to end
        // in; a fixed value could equal it.
        QTest::newRow("checksum changed") << changed(good.size() - 1, char(good.back() ^ 1))
                                          << "its checksum does not match its content";
        // Byte 25 lies in the header's record of the original file. No range check catches a wrong
        // value there, so this row shows that the checksum covers the header too.
        QTest::newRow("origin changed")
            << changed(25, 'Q') << "its checksum does not match its content";

        // Damaged before encoding, so the checksum is computed over the bad sheet and matches.
        // Only the check of the sheet itself can then refuse the file, and its message is passed
        // on inside the reason.
        RecoveryCopy notSheet = copy;
        notSheet.sheet[0] = 'X';
        QTest::newRow("no sheet inside")
            << RecoveryFile::encode(notSheet)
            << "the sheet it holds is damaged: Bitmap image is not valid: the file does not begin "
               "with \"BM\", so it is not a BMP file.";
    }
    // Reaching the line after decode() is a failure: bad bytes must end in a HuevaneError, not in
    // an empty or partial copy.
    void notACopy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        try {
            RecoveryFile::decode(bytes);
            QFAIL("decoded");
        } catch (const HuevaneError& e) {
            QCOMPARE(huevane::toQString(e.text()), reason);
        }
    }

    // The damaged sheet's reason is the model's message, in the window's
    // language like the rest.
    void damagedSheetInsideTranslated()
    {
        // encode() does not check the sheet, which is what lets a file with a valid checksum and a
        // bad sheet be built here.
        RecoveryCopy notSheet = sampleCopy();
        notSheet.sheet[0] = 'X';
        MarkingTranslator translator({QStringLiteral("Sheets")});
        QVERIFY(QCoreApplication::installTranslator(&translator));
        try {
            RecoveryFile::decode(RecoveryFile::encode(notSheet));
            QFAIL("decoded");
        } catch (const HuevaneError& e) {
            // Both nested messages carry the mark, the inner one within the outer, so each level
            // was translated on its own before being put together. Translating only the finished
            // sentence would find no entry for it.
            QCOMPARE(huevane::translatedMessage(e),
                     QStringLiteral("the sheet it holds is damaged: <Sheets: Bitmap image is not "
                                    "valid: <Sheets: the file does not begin with \"BM\", so it "
                                    "is not a BMP file>.>"));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // A relative XDG_STATE_HOME is treated like an unset one, as the XDG base directory rules ask.
    // Otherwise the copies would land in a folder that depends on where the program was started,
    // and a later start would not find them.
    void folderFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("set") << QByteArray("/x/state") << QByteArray("/x/state/huevane/recovery");
        QTest::newRow("unset") << QByteArray() << QByteArray("/h/.local/state/huevane/recovery");
        QTest::newRow("relative") << QByteArray("state")
                                  << QByteArray("/h/.local/state/huevane/recovery");
    }
    void folderFromEnvironment()
    {
        QFETCH(QByteArray, state);
        QFETCH(QByteArray, expected);
        // Both variables have to stay in place until defaultFolder() has run, hence named objects
        // and not temporaries.
        const ScopedEnvironment home("HOME", "/h");
        const ScopedEnvironment variable("XDG_STATE_HOME", state);
        QCOMPARE(RecoveryStore::defaultFolder(), expected);
    }

    // The folder and every file in it are for their owner only, whatever
    // the umask, and stay so across writes.
    void modes()
    {
        // With a mask of 0 nothing is taken away from the modes asked for, so 0700 and 0600 can
        // only come from the store's own calls. The mask belongs to the whole process and is put
        // back before the first check, because a failing check returns from the test.
        const mode_t oldMask = ::umask(0);
        RecoveryStore store(m_folder);
        RecoveryEntry entry = store.newEntry();
        entry.write(sampleCopy());
        // The second write goes over an existing copy; a replacement file made with default
        // permissions would show up here.
        entry.write(sampleCopy());
        ::umask(oldMask);
        QCOMPARE(modeOf(m_folder), mode_t(0700));
        QCOMPARE(modeOf(entry.path()), mode_t(0600));
        QCOMPARE(modeOf(entry.path() + ".lock"), mode_t(0600));
        QCOMPARE(entry.read().sheet, sampleCopy().sheet);
    }

    // While an entry lives, its copy is not offered, not even to another
    // look from the same process; once its owner is gone, it is, once.
    void lockKeepsALivingCopy()
    {
        RecoveryStore store(m_folder);
        // Held in an optional so that reset() can end the entry in mid-test, as the end of its
        // process would.
        std::optional<RecoveryEntry> entry = store.newEntry();
        entry->write(sampleCopy());
        const QByteArray path = entry->path();
        const RecoveryStore::Scan living = store.scan();
        QVERIFY(living.copies.empty());
        QCOMPARE(living.held, 1);
        // Claiming by path must fail as well, even in the process that holds the lock, so the lock
        // has to tell entries apart and not just processes.
        QVERIFY(!RecoveryEntry::claim(path));

        entry.reset();
        // Kept in a variable because the entries inside hold the locks of the copies found. Were
        // the result dropped, the scan further down would be offered the copy again.
        RecoveryStore::Scan scan = store.scan();
        QCOMPARE(scan.copies.size(), size_t(1));
        QCOMPARE(scan.copies[0].entry.path(), path);
        QCOMPARE(scan.copies[0].copy.sheet, sampleCopy().sheet);
        QCOMPARE(scan.copies[0].copy.path, sampleCopy().path);
        // Claimed by the first scan, it is not offered to a second.
        QVERIFY(store.scan().copies.empty());
        QVERIFY(scan.problems.isEmpty());
    }

    // Unlike the end of an entry, which leaves the copy for the next start, remove() takes away
    // both the copy and its lock while the entry is still alive.
    void removeLeavesNothing()
    {
        RecoveryStore store(m_folder);
        RecoveryEntry entry = store.newEntry();
        entry.write(sampleCopy());
        entry.remove();
        QCOMPARE(entriesOf(QString::fromUtf8(m_folder)), QStringList());
    }

    // What is not a copy is renamed beside its old name, named in a line of
    // its own, and its bytes stay; the files that are not candidates stay
    // as they are.
    void damagedSetAside_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QByteArray cut = RecoveryFile::encode(sampleCopy());
        // Ten bytes fewer leaves the header, path and sheet whole and cuts only into the 32-byte
        // checksum.
        cut.chop(10);
        QTest::newRow("cut short") << QByteArray("a.recovery") << cut << "it is cut short";
        // A name without the .recovery suffix is still a candidate, so a foreign file in the
        // folder is reported and set aside too.
        QTest::newRow("foreign") << QByteArray("notes.txt") << QByteArray("hello")
                                 << "it is not a Huevane recovery file";
        QTest::newRow("a sheet") << QByteArray("b.recovery") << noiseSheet()
                                 << "it is not a Huevane recovery file";
    }
    void damagedSetAside()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString folder = QString::fromUtf8(m_folder);
        writeFixture(folder + "/" + name, bytes);
        // These two are the names a scan must pass over: a temporary file, and one already set
        // aside, which would otherwise gain another suffix at each start.
        writeFixture(folder + "/.huevane-0123456789.tmp", "temporary");
        writeFixture(folder + "/old.recovery.damaged", "set aside before");
        RecoveryStore store(m_folder);
        // A living entry's copy sits beside the damaged file. It must be neither offered nor
        // moved, which is why copies is empty below while goodPath still exists.
        RecoveryEntry good = store.newEntry();
        good.write(sampleCopy());
        const QByteArray goodPath = good.path();
        {
            RecoveryStore::Scan scan = store.scan();
            QVERIFY(scan.copies.empty());
            QCOMPARE(
                scan.problems,
                QStringList(QStringLiteral("The recovery file \"%1/%2\" cannot be used (%3); it "
                                           "was set aside as \"%1/%2.damaged\".")
                                .arg(folder, name, reason)));
        }
        QCOMPARE(readFixture(folder + "/" + name + ".damaged"), bytes);
        QVERIFY(!QFile::exists(folder + "/" + name));
        // The file is renamed without leaving a lock behind under its old name.
        QVERIFY(!QFile::exists(folder + "/" + name + ".lock"));
        QCOMPARE(readFixture(folder + "/.huevane-0123456789.tmp"), QByteArray("temporary"));
        QCOMPARE(readFixture(folder + "/old.recovery.damaged"), QByteArray("set aside before"));
        QVERIFY(QFile::exists(QString::fromUtf8(goodPath)));

        // A second damaged file of that name does not replace the first.
        writeFixture(folder + "/" + name, "again");
        // Exactly one problem: the file set aside by the first scan is not reported again. The new
        // one gets a number before the suffix, as in "a.recovery.1.damaged", because the plain
        // name is taken.
        QCOMPARE(store.scan().problems.size(), 1);
        QCOMPARE(readFixture(folder + "/" + name + ".1.damaged"), QByteArray("again"));
        QCOMPARE(readFixture(folder + "/" + name + ".damaged"), bytes);
    }

    // A process that ended before its first write leaves an empty file.
    void emptyFileGoesQuietly()
    {
        // The entry is never written to; the empty file is put at its path by hand and the entry
        // then ends. The scan must delete the file and its lock without a problem line, since an
        // empty file holds nothing to keep.
        RecoveryStore store(m_folder);
        QByteArray path;
        {
            RecoveryEntry entry = store.newEntry();
            path = entry.path();
            writeFixture(QString::fromUtf8(path), QByteArray());
        }
        const RecoveryStore::Scan scan = store.scan();
        QVERIFY(scan.copies.empty());
        QVERIFY(scan.problems.isEmpty());
        QCOMPARE(entriesOf(QString::fromUtf8(m_folder)), QStringList());
    }

    // A process that ended before its first write leaves a lock alone; a
    // living one's lock without a copy yet stays.
    void orphanLockGoes()
    {
        // The lock exists from newEntry() on, before there is a copy. One entry ends and the other
        // lives on, so only the lock itself tells the two leftover-looking files apart.
        RecoveryStore store(m_folder);
        QByteArray orphan;
        {
            RecoveryEntry ended = store.newEntry();
            orphan = ended.path() + ".lock";
        }
        const RecoveryEntry living = store.newEntry();
        QVERIFY(QFile::exists(QString::fromUtf8(orphan)));
        const RecoveryStore::Scan scan = store.scan();
        QVERIFY(scan.copies.empty() && scan.problems.isEmpty());
        // held counts copies that are locked by someone, not locks: the living entry has written
        // nothing yet, so it is not counted.
        QCOMPARE(scan.held, 0);
        QCOMPARE(entriesOf(QString::fromUtf8(m_folder)),
                 QStringList(QFileInfo(QString::fromUtf8(living.path())).fileName() + ".lock"));
    }

    // Takes one copy through the three states of its sheet: as recorded, changed, and gone. The
    // last two put a warning line before the question, so the user knows what recovering would go
    // over.
    void changedOnDisk()
    {
        const QString sheet = writeFixture(m_dir->filePath("s.bmp"), noiseSheet());
        RecoveryCopy copy{noiseSheet(), QFile::encodeName(sheet),
                          FileIdentity::of(QFile::encodeName(sheet)), 0};
        QVERIFY(!copy.changedOnDisk());
        QVERIFY(copy.question().startsWith("Recover unsaved changes to s.bmp from "));
        writeFixture(sheet, otherSheet(7));
        QVERIFY(copy.changedOnDisk());
        QVERIFY(copy.question().startsWith(
            "s.bmp has changed on disk since it was opened or saved.\nRecover unsaved changes"));
        QFile::remove(sheet);
        QVERIFY(copy.question().startsWith("s.bmp is no longer on disk.\nRecover"));
    }

    void question()
    {
        RecoveryCopy copy = sampleCopy();
        // An origin that says the file did not exist agrees with a path where there is none, so no
        // warning line comes before the question.
        copy.origin = {};
        copy.path = "/nowhere/sample.bmp";
        // A copy from today shows only the time, and one from another day the date as well. The 50
        // seconds are dropped, not rounded: 14:32:50 reads 14:32.
        copy.writtenAt = QDateTime(QDate::currentDate(), QTime(14, 32, 50)).toMSecsSinceEpoch();
        QCOMPARE(copy.question(),
                 QStringLiteral("Recover unsaved changes to sample.bmp from 14:32?"));
        copy.writtenAt = QDateTime(QDate(2026, 3, 4), QTime(9, 5)).toMSecsSinceEpoch();
        QCOMPARE(copy.question(),
                 QStringLiteral("Recover unsaved changes to sample.bmp from 2026-03-04 09:05?"));
    }

    // A burst of changes is one write, after the event loop has run; the
    // copy holds the bytes, the file and what the file was when opened.
    void keeperWritesOnceABurst()
    {
        Keeping k(*m_dir, m_folder);
        const FileIdentity opened = FileIdentity::of(QFile::encodeName(k.path));
        // All twenty changes happen before the event loop runs again, so the keeper's timer cannot
        // fire between them and the folder must still be empty after the loop.
        for (int i = 0; i < 20; ++i)
            k.session.setColor(i, ColorValue(0x102030 + i), QStringLiteral("Color"));
        QVERIFY(copiesIn(m_folder).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(copiesIn(m_folder).size(), 1, 5000);
        const QByteArray file = *k.keeper.currentFile();
        const ino_t written = inodeOf(file);
        // Waits longer than one full delay, so a second write left over from the burst would have
        // happened by now and shown as another inode.
        QTest::qWait(RecoveryKeeper::kDelayMs + 300);
        QCOMPARE(inodeOf(file), written);

        const RecoveryCopy copy = RecoveryFile::decode(readFixture(QString::fromUtf8(file)));
        QCOMPARE(copy.sheet, huevane::toQByteArray(k.session.document().bytes()));
        QCOMPARE(copy.path, QFile::encodeName(k.path));
        // The identity was taken before the edits. Changing the session does not touch the sheet
        // on disk, so the copy must still carry that of the opened file.
        QVERIFY(copy.origin == opened);
        QVERIFY(copy.origin.exists);
    }

    void copyGoes_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::newRow("save") << Ending::Save;
        QTest::newRow("save as") << Ending::SaveAs;
        QTest::newRow("undo to the saved state") << Ending::UndoToSaved;
        QTest::newRow("open another sheet") << Ending::OpenAnother;
        QTest::newRow("clean exit") << Ending::CleanExit;
    }
    void copyGoes()
    {
        QFETCH(Ending, ending);
        // On the heap so that the clean exit can destroy the session and keeper while the test
        // goes on to look at the folder.
        auto k = std::make_unique<Keeping>(*m_dir, m_folder);
        k->session.setColor(3, ColorValue(0x4080F8), QStringLiteral("Color"));
        // Writes at once instead of waiting for the timer; without a copy in place first, the
        // check at the end would prove nothing.
        k->keeper.writeNow();
        QCOMPARE(copiesIn(m_folder).size(), 1);
        switch (ending) {
        case Ending::Save:
            k->session.save();
            break;
        case Ending::SaveAs:
            k->session.saveAs(m_dir->filePath("other.bmp"));
            break;
        case Ending::UndoToSaved:
            // There is just one change since the sheet was opened, so a single undo is back at the
            // saved state.
            k->session.undo();
            break;
        case Ending::OpenAnother:
            k->session.openSheet(writeFixture(m_dir->filePath("b.bmp"), otherSheet(3)));
            break;
        case Ending::CleanExit:
            // Ending the keeper in the normal way removes its copy, whereas an entry that merely
            // ends leaves its file to be found. That difference is what tells a clean exit from a
            // crash.
            k.reset();
            break;
        }
        // No event loop runs between the ending and this check, so the copy and its lock must be
        // gone by the time the call returns.
        QCOMPARE(entriesOf(QString::fromUtf8(m_folder)), QStringList());
    }

    // A save before the copy was due: the change's timer writes nothing.
    void saveBeforeTheCopy()
    {
        Keeping k(*m_dir, m_folder);
        k.session.setColor(3, ColorValue(0x4080F8), QStringLiteral("Color"));
        k.session.save();
        // Past the point where the timer started by the change would have fired; by then the sheet
        // is saved and there is nothing to keep.
        QTest::qWait(RecoveryKeeper::kDelayMs + 300);
        QCOMPARE(entriesOf(QString::fromUtf8(m_folder)), QStringList());
    }

    // After a save, a new change's copy knows the file as it was saved, under
    // the name it was saved as.
    void copyAfterSaveAs()
    {
        Keeping k(*m_dir, m_folder);
        const QString other = m_dir->filePath("other.bmp");
        k.session.setColor(3, ColorValue(0x4080F8), QStringLiteral("Color"));
        k.session.saveAs(other);
        // Needed because the save removed any reason for a copy; only a further change gives
        // writeNow() something to write.
        k.session.setColor(4, ColorValue(0x4080F8), QStringLiteral("Color"));
        k.keeper.writeNow();
        const RecoveryCopy copy =
            RecoveryFile::decode(readFixture(QString::fromUtf8(*k.keeper.currentFile())));
        QCOMPARE(copy.path, QFile::encodeName(other));
        QVERIFY(copy.origin == FileIdentity::of(QFile::encodeName(other)));
        // Had the identity of the first file been kept, the question would warn of a change on
        // disk that the program's own save had made.
        QVERIFY(!copy.changedOnDisk());
    }

    // A recovered sheet has unsaved changes from its first row, and its copy
    // goes on in the entry found, with the identity the copy had.
    void recoveredSheet()
    {
        RecoveryStore store(m_folder);
        const QString sheet = writeFixture(m_dir->filePath("s.bmp"), noiseSheet());
        // The made-up identity 1 to 5 cannot be that of the real s.bmp, so finding it again later
        // proves that the keeper carried it over and did not read the file anew.
        RecoveryCopy kept{
            otherSheet(5), QFile::encodeName(sheet), {true, 1, 2, 3, 4, 5}, 1766700000000};
        QByteArray path;
        {
            RecoveryEntry entry = store.newEntry();
            entry.write(kept);
            path = entry.path();
        }
        RecoveryStore::Scan scan = store.scan();
        QCOMPARE(scan.copies.size(), size_t(1));
        // Opens no sheet, so the session's first content is the recovered one. The constructor
        // writes s.bmp again with the same bytes.
        Keeping k(*m_dir, m_folder, false);
        RecoveryStore::Found found = std::move(scan.copies[0]);
        // The order matters: openRecovered() reads from found, and adopt() then takes it over
        // together with the lock. Moving it first would leave nothing to open.
        k.session.openRecovered(found.copy.sheet, fileNameFromNative(found.copy.path));
        k.keeper.adopt(std::move(found));
        QVERIFY(k.session.isModified());
        QCOMPARE(huevane::toQByteArray(k.session.document().bytes()), kept.sheet);
        QCOMPARE(huevane::toQString(k.session.document().path()), sheet);
        QCOMPARE(k.session.history().baseLabel(), QStringLiteral("s.bmp (recovered)"));
        // Modified although the undo stack is empty, so the modified state cannot be derived from
        // the stack alone, and no undo leads back to a saved sheet.
        QCOMPARE(k.session.history().stack().count(), 0);
        QCOMPARE(*k.keeper.currentFile(), path);
        const RecoveryCopy again = RecoveryFile::decode(readFixture(QString::fromUtf8(path)));
        QVERIFY(again.origin == kept.origin);
        QCOMPARE(again.sheet, kept.sheet);
        // Nothing here calls writeNow() or runs the event loop, so the later time shows that
        // adopt() itself rewrote the copy, in the same file.
        QVERIFY(again.writtenAt > kept.writtenAt);
        QCOMPARE(copiesIn(m_folder).size(), 1);
        // The lock came along from the scan to the keeper without a gap; released on the way, the
        // copy would be offered to a second process.
        QVERIFY(store.scan().copies.empty());

        k.session.save();
        QCOMPARE(entriesOf(QString::fromUtf8(m_folder)), QStringList());
        QCOMPARE(readFixture(sheet), kept.sheet);
    }

    void notASheetIsNotRecovered()
    {
        Keeping k(*m_dir, m_folder);
        QByteArray bytes = otherSheet(5);
        bytes[1] = 'X';
        // The bytes are checked before the session takes them on, so after the exception the open
        // sheet and its unmodified state are as before.
        QVERIFY_THROWS_EXCEPTION(HuevaneError, k.session.openRecovered(bytes, k.path));
        QCOMPARE(huevane::toQByteArray(k.session.document().bytes()), noiseSheet());
        QVERIFY(!k.session.isModified());
    }

    // A folder that cannot be made: editing goes on, and the next change
    // tries again.
    void unwritableFolder()
    {
        // A plain file named "state" makes creating the folders below it fail even for root, whom
        // permissions would not stop.
        writeFixture(m_dir->filePath("state"), "a file where the folder goes");
        Keeping k(*m_dir, m_folder);
        k.session.setColor(3, ColorValue(0x4080F8), QStringLiteral("Color"));
        // The failed write must not throw into the editing code; it shows only in currentFile()
        // being empty.
        k.keeper.writeNow();
        QVERIFY(!k.keeper.currentFile());
        QFile::remove(m_dir->filePath("state"));
        k.session.setColor(4, ColorValue(0x4080F8), QStringLiteral("Color"));
        k.keeper.writeNow();
        QVERIFY(k.keeper.currentFile());
        QCOMPARE(copiesIn(m_folder).size(), 1);
    }

private:
    // A session on a sheet in dir, and its keeper.
    struct Keeping
    {
        // The sheet is written to disk even when open is false, so path can be used either way.
        // The keeper exists before openSheet() is called and so follows the session from its first
        // sheet.
        Keeping(QTemporaryDir& dir, const QByteArray& folder, bool open = true)
            : path(writeFixture(dir.filePath("s.bmp"), noiseSheet())),
              keeper(session, RecoveryStore(folder))
        {
            if (open)
                session.openSheet(path);
        }
        QString path;
        // Declared before the keeper, which is built on it: members are built in this order and
        // destroyed in reverse, so the session outlives the keeper.
        SheetSession session;
        RecoveryKeeper keeper;
    };

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_folder;
};

// No window system is needed, but a QCoreApplication is: the keeper's timer needs an event loop
// and the translator an application to be installed in.
QTEST_GUILESS_MAIN(RecoveryStoreTest)
#include "recovery_store_test.moc"
