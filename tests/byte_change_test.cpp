// SPDX-License-Identifier: MIT
// The record of changed bytes on its own: the runs it finds, sixteen and
// sixty-four bytes at a time, checked against a plain byte-by-byte scan on a
// table of lengths, unaligned starts and patterns of change (stretches that
// begin, end or break at every block edge), both through record() and through
// between(), whether the latter copies the changed bytes or keeps the two
// versions whole.

#include "editor/model_text.h"
#include "model/sheet/byte_change.h"
#include "model/sheet/sheet_document.h"
#include "support/byte_runs.h"
#include "support/noise_sheet.h"
#include "support/sheet_builder.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace huevane;
using namespace testsupport;

namespace {

SharedBytes shared(const QByteArray& bytes)
{
    return SharedBytes(toBytes(bytes));
}

enum Pattern {
    None,
    All,
    Alternate,     // every other byte
    EveryThird,    // stretches of one changed byte, two equal
    AllButOne,     // every byte but one in the middle
    AllButEdges,   // every byte but those just before and after each 16- and 64-byte edge
    OnlyEdges,     // the bytes on either side of each 16-byte edge
    FirstAndLast,  // the first and the last byte
    LongStretches, // stretches of 70 changed and 50 equal bytes, across every block edge
    Random,        // each byte with probability 1/2
    RandomRare,    // each byte with probability 1/20
};

bool changes(Pattern pattern, qsizetype i, qsizetype n, QRandomGenerator& random)
{
    switch (pattern) {
    case None:
        return false;
    case All:
        return true;
    case Alternate:
        return i % 2 == 0;
    case EveryThird:
        return i % 3 == 1;
    case AllButOne:
        return i != n / 2;
    case AllButEdges:
        return (i + 1) % 16 > 1 && (i + 1) % 64 > 1;
    case OnlyEdges:
        return (i + 1) % 16 <= 1;
    case FirstAndLast:
        return i == 0 || i == n - 1;
    case LongStretches:
        return i % 120 < 70;
    case Random:
        return random.bounded(2) == 0;
    case RandomRare:
        return random.bounded(20) == 0;
    }
    return false;
}

// Noise, and the same noise with the bytes the pattern picks changed (each
// by a non-zero amount, so that a picked byte really differs).
std::pair<QByteArray, QByteArray> versions(Pattern pattern, qsizetype n, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray before(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        before[i] = char(random.bounded(256));
    QByteArray after = before;
    for (qsizetype i = 0; i < n; ++i) {
        if (changes(pattern, i, n, random))
            after[i] = char(quint8(before[i]) + 1 + random.bounded(255));
    }
    return {before, after};
}

const Pattern kPatterns[] = {None,          All,        AllButOne, AllButEdges,
                             Alternate,     EveryThird, OnlyEdges, FirstAndLast,
                             LongStretches, Random,     RandomRare};
const char* const kPatternNames[] = {
    "none",           "all",         "all but one", "all but edges",
    "alternate",      "every third", "only edges",  "first and last",
    "long stretches", "random",      "random rare"};

} // namespace

Q_DECLARE_METATYPE(Pattern)

class ByteChangeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordFindsThePlainRuns_data();
    void recordFindsThePlainRuns();
    void betweenFindsThePlainRuns_data();
    void betweenFindsThePlainRuns();
    void recordsInTurnJoinAcrossTheirBoundary();
    void wholeVersionsStayAsTheyWere();
    void sameRunsCompareEqualHoweverKept();
    void keptBytesCountEachVersionOnce();
    void wholeVersionsUndoWithoutCopies();
};

namespace {

void addTable()
{
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<int>("start");
    const qsizetype lengths[] = {0,  1,  2,  15, 16,  17,  31,  32,  47,  63,   64,
                                 65, 79, 80, 81, 127, 128, 129, 143, 200, 1000, 4099};
    for (size_t p = 0; p < std::size(kPatterns); ++p) {
        for (qsizetype n : lengths) {
            for (int start : {0, 1, 7, 13}) {
                QTest::addRow("%s, %lld bytes from %d", kPatternNames[p], static_cast<long long>(n),
                              start)
                    << kPatterns[p] << n << start;
            }
        }
    }
}

} // namespace

void ByteChangeTest::recordFindsThePlainRuns_data()
{
    addTable();
}

void ByteChangeTest::recordFindsThePlainRuns()
{
    QFETCH(Pattern, pattern);
    QFETCH(qsizetype, length);
    QFETCH(int, start);
    const auto [before, after] = versions(pattern, length, quint32(length * 31 + start));
    // The bytes from start of a larger array, so that they lie unaligned.
    const QByteArray paddedBefore = QByteArray(start, 'x') + before;
    const QByteArray paddedAfter = QByteArray(start, 'y') + after;
    constexpr qsizetype kOffset = 1000;
    ByteChange change;
    change.record(kOffset, reinterpret_cast<const quint8*>(paddedBefore.constData()) + start,
                  reinterpret_cast<const quint8*>(paddedAfter.constData()) + start, length);

    const QList<ByteRun> expected = differences(before, after, kOffset);
    QCOMPARE(change.runCount(), expected.size());
    QVERIFY(runsOf(change) == expected);
    QCOMPARE(change.byteCount(), byteCount(expected));
    QCOMPARE(change.isEmpty(), expected.isEmpty());
    QCOMPARE(change.end(),
             expected.isEmpty() ? 0 : expected.last().offset + expected.last().before.size());

    QByteArray document = QByteArray(kOffset, 'd') + before;
    change.apply(
        std::span<quint8>(reinterpret_cast<quint8*>(document.data()), size_t(document.size())),
        ByteChange::Direction::Forward);
    QCOMPARE(document.mid(kOffset), after);
    change.apply(
        std::span<quint8>(reinterpret_cast<quint8*>(document.data()), size_t(document.size())),
        ByteChange::Direction::Backward);
    QCOMPARE(document.mid(kOffset), before);
    QCOMPARE(document.left(kOffset), QByteArray(kOffset, 'd'));
}

void ByteChangeTest::betweenFindsThePlainRuns_data()
{
    addTable();
}

void ByteChangeTest::betweenFindsThePlainRuns()
{
    QFETCH(Pattern, pattern);
    QFETCH(qsizetype, length);
    QFETCH(int, start);
    auto [before, after] = versions(pattern, length, quint32(length * 17 + start));
    // Bytes ahead of the pattern that no version changes, so that its
    // stretches begin at unaligned offsets.
    before.prepend(QByteArray(start, 'z'));
    after.prepend(QByteArray(start, 'z'));
    const ByteChange change = ByteChange::between(shared(before), shared(after));

    const QList<ByteRun> expected = differences(before, after, 0);
    QCOMPARE(change.runCount(), expected.size());
    QVERIFY(runsOf(change) == expected);
    QCOMPARE(change.byteCount(), byteCount(expected));

    QByteArray document = before;
    change.apply(
        std::span<quint8>(reinterpret_cast<quint8*>(document.data()), size_t(document.size())),
        ByteChange::Direction::Forward);
    QCOMPARE(document, after);
    change.apply(
        std::span<quint8>(reinterpret_cast<quint8*>(document.data()), size_t(document.size())),
        ByteChange::Direction::Backward);
    QCOMPARE(document, before);
}

void ByteChangeTest::recordsInTurnJoinAcrossTheirBoundary()
{
    // One stretch of change over bytes 10..29, recorded in three calls that
    // split it at 16 and 24: one run.
    QByteArray before(40, 'a');
    QByteArray after = before;
    for (int i = 10; i < 30; ++i)
        after[i] = 'b';
    const auto* b = reinterpret_cast<const quint8*>(before.constData());
    const auto* a = reinterpret_cast<const quint8*>(after.constData());
    ByteChange change;
    change.record(0, b, a, 16);
    change.record(16, b + 16, a + 16, 8);
    change.record(24, b + 24, a + 24, 16);
    QCOMPARE(change.runCount(), 1);
    QVERIFY(runsOf(change) == differences(before, after, 0));
    // A gap between two calls keeps their runs apart.
    ByteChange apart;
    apart.record(0, b, a, 16);
    apart.record(17, b + 17, a + 17, 23);
    QCOMPARE(apart.runCount(), 2);
    QCOMPARE(apart.run(0).offset, 10);
    QCOMPARE(apart.run(1).offset, 17);
    QCOMPARE(apart.byteCount(), 19);
}

void ByteChangeTest::wholeVersionsStayAsTheyWere()
{
    // Most bytes differ, so the change keeps the two arrays; later writes to
    // them do not reach it.
    auto [before, after] = versions(All, 3000, 9);
    const QByteArray beforeCopy(before.constData(), before.size());
    const QByteArray afterCopy(after.constData(), after.size());
    SharedBytes beforeBytes = shared(before);
    SharedBytes afterBytes = shared(after);
    const ByteChange change = ByteChange::between(beforeBytes, afterBytes);
    std::ranges::fill(beforeBytes.writable(), std::uint8_t('q'));
    std::ranges::fill(afterBytes.writable(), std::uint8_t('r'));
    QCOMPARE(change.runCount(), 1);
    QCOMPARE(toQByteArray(change.run(0).before), beforeCopy);
    QCOMPARE(toQByteArray(change.run(0).after), afterCopy);
}

void ByteChangeTest::sameRunsCompareEqualHoweverKept()
{
    // The same change found by record() (copies) and by between() (the whole
    // versions kept when most bytes differ, copies when few do) is the same
    // change; one byte more or less is another.
    for (Pattern pattern : {AllButEdges, RandomRare}) {
        const auto [before, after] = versions(pattern, 500, 4);
        ByteChange recorded;
        recorded.record(0, reinterpret_cast<const quint8*>(before.constData()),
                        reinterpret_cast<const quint8*>(after.constData()), before.size());
        const ByteChange found = ByteChange::between(shared(before), shared(after));
        QVERIFY(recorded == found);
        QByteArray further = after;
        further[499] = char(after[499] ^ 0x40);
        QVERIFY(!(ByteChange::between(shared(before), shared(further)) == found));
    }
}

void ByteChangeTest::keptBytesCountEachVersionOnce()
{
    // Copies of the changed bytes: both sides. Two whole versions: the one
    // before, since the one after is the document's or the next change's.
    const auto [few, fewAfter] = versions(RandomRare, 3000, 5);
    const ByteChange copies = ByteChange::between(shared(few), shared(fewAfter));
    QVERIFY(copies.version(ByteChange::Direction::Forward) == nullptr);
    QCOMPARE(copies.keptBytes(), 2 * copies.byteCount());
    const auto [many, manyAfter] = versions(AllButOne, 3000, 5);
    const ByteChange whole = ByteChange::between(shared(many), shared(manyAfter));
    QVERIFY(whole.version(ByteChange::Direction::Forward) != nullptr);
    QCOMPARE(whole.keptBytes(), qsizetype(3000));
    QCOMPARE(ByteChange().keptBytes(), qsizetype(0));
}

void ByteChangeTest::wholeVersionsUndoWithoutCopies()
{
    // A preview changes every pixel byte: undo and redo hand the document
    // the versions the change keeps, exactly, and share them.
    SheetDocument document = documentOf(paletteZero(noiseSheet()), QStringLiteral("s.bmp"));
    const QByteArray before = toQByteArray(document.bytes());
    const ByteChange change = document.previewRow(3, false);
    const QByteArray after = toQByteArray(document.bytes());
    QVERIFY(after != before);
    const SharedBytes* kept = change.version(ByteChange::Direction::Backward);
    QVERIFY(kept != nullptr);
    for (int round = 0; round < 2; ++round) {
        document.undo(change);
        QCOMPARE(toQByteArray(document.bytes()), before);
        QVERIFY(document.bytes().data() == kept->data());
        document.redo(change);
        QCOMPARE(toQByteArray(document.bytes()), after);
        QVERIFY(document.bytes().data() == change.version(ByteChange::Direction::Forward)->data());
    }
    // An edit after an undo writes into a copy of its own: the kept version
    // stays as it was.
    document.undo(change);
    const ByteChange edit = document.setColor(17, makeColor(8, 16, 24));
    QVERIFY(!edit.isEmpty());
    QCOMPARE(toQByteArray(kept->span()), before);
    document.undo(edit);
    QCOMPARE(toQByteArray(document.bytes()), before);
    document.redo(change);
    QCOMPARE(toQByteArray(document.bytes()), after);
}

QTEST_GUILESS_MAIN(ByteChangeTest)
#include "byte_change_test.moc"
