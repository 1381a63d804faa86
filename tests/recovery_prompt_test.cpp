// SPDX-License-Identifier: MIT
// The question at start about recovery copies, answered through the dialogs
// seam, and what `huevane --recover` lists: which copies are asked about and
// in what order, what each answer does to the copy, and the files set aside
// reported before any question.

#include "app/recovery_prompt.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/noise_sheet.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace huevane;
using namespace testsupport;

Q_DECLARE_METATYPE(RecoveryAnswer)

namespace {

// Leaves a copy of a sheet named name, written at minute, as a process that
// ended would: no lock held.
QByteArray leaveCopy(const RecoveryStore& store, const QByteArray& name, int minute)
{
    RecoveryEntry entry = store.newEntry();
    entry.write({noiseSheet(),
                 "/sheets/" + name,
                 {},
                 QDateTime(QDate::currentDate(), QTime(10, minute)).toMSecsSinceEpoch()});
    return entry.path();
}

} // namespace

class RecoveryPromptTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<RecoveryAnswer>("first");
        QTest::addColumn<bool>("firstKept");
        QTest::addColumn<bool>("secondAsked");
        QTest::newRow("Recover") << RecoveryAnswer::Recover << true << false;
        QTest::newRow("Discard") << RecoveryAnswer::Discard << false << true;
        QTest::newRow("Later") << RecoveryAnswer::Later << true << true;
    }
    void answers()
    {
        QFETCH(RecoveryAnswer, first);
        QFETCH(bool, firstKept);
        QFETCH(bool, secondAsked);
        QTemporaryDir dir;
        const RecoveryStore store(QFile::encodeName(dir.path()));
        const QByteArray newer = leaveCopy(store, "b.bmp", 40);
        const QByteArray older = leaveCopy(store, "a.bmp", 32);
        writeFixture(dir.filePath("junk.recovery"), "junk");
        DialogLog log;
        FakeDialogs dialogs(log);
        log.recoveryAnswers = {first, RecoveryAnswer::Later};

        std::optional<RecoveryStore::Found> found = askAboutRecoveryCopies(dialogs, store, nullptr);

        QCOMPARE(log.messages.size(), 1);
        QVERIFY(log.messages[0].startsWith(
            QStringLiteral("The recovery file \"%1/junk.recovery\" cannot be used")
                .arg(dir.path())));
        QStringList asked{QStringLiteral("Recover unsaved changes to a.bmp from 10:32?")};
        if (secondAsked)
            asked << QStringLiteral("Recover unsaved changes to b.bmp from 10:40?");
        QCOMPARE(log.recoveryQuestions, asked);
        QCOMPARE(found.has_value(), first == RecoveryAnswer::Recover);
        if (found) {
            QCOMPARE(found->copy.path, QByteArray("/sheets/a.bmp"));
            QCOMPARE(found->copy.sheet, noiseSheet());
            // Held by this process while the sheet is recovered.
            QVERIFY(!RecoveryEntry::claim(older));
        }
        QCOMPARE(QFile::exists(QFile::decodeName(older)), firstKept);
        QVERIFY(QFile::exists(QFile::decodeName(newer)));
        // Nothing is held once the answers are given, but the recovered copy.
        found.reset();
        log.recoveryQuestions.clear();
        askAboutRecoveryCopies(dialogs, store, nullptr);
        QCOMPARE(log.recoveryQuestions.size(), firstKept ? 2 : 1);
    }

    void listing()
    {
        QTemporaryDir dir;
        const RecoveryStore store(QFile::encodeName(dir.path()));
        QString problems;
        QCOMPARE(listRecoveryCopies(store, &problems),
                 QStringLiteral("No unsaved changes to recover.\n"));
        const QByteArray copy = leaveCopy(store, "a.bmp", 32);
        writeFixture(dir.filePath("junk.recovery"), "junk");
        QCOMPARE(listRecoveryCopies(store, &problems),
                 QStringLiteral("Recover unsaved changes to a.bmp from 10:32?\n"
                                "  sheet: /sheets/a.bmp\n"
                                "  copy:  %1\n"
                                "Start huevane to recover or discard them.\n")
                     .arg(QFile::decodeName(copy)));
        QVERIFY(problems.startsWith(
            QStringLiteral("The recovery file \"%1/junk.recovery\"").arg(dir.path())));
        QVERIFY(problems.endsWith(".damaged\".\n"));
        // Listing keeps the copy.
        QVERIFY(QFile::exists(QFile::decodeName(copy)));
    }
};

QTEST_MAIN(RecoveryPromptTest)
#include "recovery_prompt_test.moc"
