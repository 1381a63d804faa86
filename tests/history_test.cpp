// SPDX-License-Identifier: MIT
// The undo history on the editor, headless: which work makes one step and
// what it is called, long random sessions of every kind of edit undone back
// to the bytes as opened and done again to the end, the saved state as undo
// and redo move, a new history on every open, and the byte budget that drops
// the oldest steps.

#include "editor/edit_history.h"
#include "editor/model_text.h"
#include "editor/palette_editor.h"
#include "editor/sheet_session.h"
#include "model/huevane_error.h"
#include "support/fixture_files.h"
#include "support/noise_sheet.h"
#include "support/sheet_builder.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <vector>

using namespace huevane;
using namespace testsupport;

namespace huevane {

char* toString(const PaletteState& s)
{
    return QTest::toString(QStringLiteral("entry %1 at %2, %3, %4")
                               .arg(s.selected)
                               .arg(s.positions[0])
                               .arg(s.positions[1])
                               .arg(s.positions[2]));
}

} // namespace huevane

namespace {

QPoint cellOf(int e)
{
    return {12 * (e % 16) + 5, 12 * (e / 16) + 6};
}

// Entry 20 has low bits set, so selecting it rounds it; entries 40 and 41
// are on the 5-bit grid already.
QByteArray fixtureSheet()
{
    QByteArray b = noiseSheet();
    setEntry(b, 0, 0x80, 0x40, 0x20);
    setEntry(b, 20, 0x13, 0x57, 0xFE, 0x6C);
    setEntry(b, 40, 0x10, 0x50, 0xF8);
    setEntry(b, 41, 0x28, 0x00, 0x88);
    return b;
}

// A session and its colour editor on a sheet written to a folder of its own.
struct Editing
{
    explicit Editing(const QByteArray& bytes, const QString& name = QStringLiteral("s.bmp"))
    {
        path = writeFixture(dir.filePath(name), bytes);
        session.openSheet(path);
    }

    QByteArray bytes() const { return huevane::toQByteArray(session.document().bytes()); }
    QUndoStack& stack() { return session.history().stack(); }
    QStringList steps()
    {
        QStringList names;
        for (int i = 0; i < stack().count(); ++i)
            names << stack().text(i);
        return names;
    }
    void grid(int from, int to)
    {
        editor.pressGrid(cellOf(from).x(), cellOf(from).y());
        editor.releaseGrid(cellOf(to).x(), cellOf(to).y());
    }
    void sliderDrag(Channel channel, QList<int> positions)
    {
        editor.pressSlider(channel);
        for (int p : positions)
            editor.setChannel(channel, p);
        // The release notifies once more where the thumb stopped.
        editor.setChannel(channel, positions.last());
        editor.releaseSlider(channel);
    }

    QTemporaryDir dir;
    QString path;
    SheetSession session;
    PaletteEditor editor{session};
};

// A history over a plain document of 4096 bytes: step k writes k into the
// first `length` bytes. Every step of one length costs the history the same.
struct BareHistory
{
    std::vector<std::uint8_t> doc = std::vector<std::uint8_t>(4096, 0);
    EditHistory history{[this](const ByteChange& change, ByteChange::Direction direction,
                               const PaletteState&) { change.apply(doc, direction); }};
    int next = 1;

    BareHistory() { history.reset(QStringLiteral("d.bmp")); }

    void step(std::ptrdiff_t length)
    {
        const std::vector<std::uint8_t> before = doc;
        std::fill_n(doc.begin(), length, std::uint8_t(next));
        ByteChange change;
        change.record(0, before.data(), doc.data(), length);
        history.record(QStringLiteral("step %1").arg(next), std::move(change), {}, {});
        ++next;
    }
    int count() const { return history.stack().count(); }
};

} // namespace

enum class Work {
    ColorEditClick,
    PressThatOnlyRounds,
    PressThatChangesNothing,
    CopySingle,
    CopyRowWithRounding,
    SliderDrag,
    TwoSliderDrags,
    KeysJoinTheDragBefore,
    KeysOnAnotherSlider,
    KeysOnAnotherEntry,
    KeysAcrossASave,
    SliderDraggedBack,
    PickerDrag,
    PickerDragCutByAKey,
    MenuCommands,
    CommandDuringAGridPress,
};
Q_DECLARE_METATYPE(Work)

class HistoryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepsOfEachKindOfWork_data();
    void stepsOfEachKindOfWork();
    void undoRestoresSelectionAndSliders();
    void randomSessionsUndoAndRedoExactly_data();
    void randomSessionsUndoAndRedoExactly();
    void savedStateFollowsUndoAndRedo();
    void openStartsANewHistory();
    void budgetDropsOldestSteps_data();
    void budgetDropsOldestSteps();
    void budgetTrimsToThreeQuarters_data();
    void budgetTrimsToThreeQuarters();
    void budgetKeepsTheNewestStep();
};

void HistoryTest::stepsOfEachKindOfWork_data()
{
    QTest::addColumn<Work>("work");
    QTest::addColumn<QStringList>("steps");
    const auto row = [](const char* name, Work work, QStringList steps) {
        QTest::newRow(name) << work << steps;
    };
    // A press rounds entry 20; its release on row 3 previews palette 3: one step.
    row("Color Edit click", Work::ColorEditClick, {"Preview Palette 3"});
    row("press that only rounds", Work::PressThatOnlyRounds, {"Round Colour"});
    row("press that changes nothing", Work::PressThatChangesNothing, {});
    row("Copy Single", Work::CopySingle, {"Copy Single"});
    row("Copy Row with the rounding", Work::CopyRowWithRounding, {"Copy Row"});
    row("slider drag", Work::SliderDrag, {"Change Red"});
    row("two slider drags", Work::TwoSliderDrags, {"Change Red", "Change Red"});
    row("keys join the drag before", Work::KeysJoinTheDragBefore, {"Change Red"});
    row("keys on another slider", Work::KeysOnAnotherSlider, {"Change Red", "Change Green"});
    row("keys on another entry", Work::KeysOnAnotherEntry, {"Change Blue", "Change Blue"});
    row("keys across a save", Work::KeysAcrossASave, {"Change Red", "Change Red"});
    row("slider dragged back", Work::SliderDraggedBack, {});
    row("picker drag", Work::PickerDrag, {"Pick Colour"});
    row("picker drag cut by a key", Work::PickerDragCutByAKey,
        {"Pick Colour", "Change Green", "Pick Colour"});
    row("menu commands", Work::MenuCommands,
        {"Null Palette", "Convert to New Tarsel", "Revert to Old Tarsel"});
    row("command during a grid press", Work::CommandDuringAGridPress,
        {"Round Colour", "Null Palette", "Preview Palette 2"});
}

void HistoryTest::stepsOfEachKindOfWork()
{
    QFETCH(Work, work);
    QFETCH(QStringList, steps);
    Editing e(fixtureSheet());
    const QByteArray opened = e.bytes();
    PaletteState start = e.editor.paletteState();
    QVERIFY(!e.session.isModified());
    QCOMPARE(e.stack().count(), 0);
    PaletteEditor& editor = e.editor;
    // Selecting entry 40 writes nothing (it is on the 5-bit grid), so it
    // is no step: undo goes back to the state after it.
    const auto onEntry40 = [&] {
        editor.selectEntry(40);
        start = editor.paletteState();
    };

    switch (work) {
    case Work::ColorEditClick:
        e.grid(20, 3 * 16 + 7);
        break;
    case Work::PressThatOnlyRounds:
        editor.setMode(EditMode::CopySingle);
        e.grid(20, 20);
        break;
    case Work::PressThatChangesNothing:
        editor.setMode(EditMode::CopySingle);
        e.grid(40, 40);
        start = editor.paletteState();
        break;
    case Work::CopySingle:
        editor.setMode(EditMode::CopySingle);
        e.grid(40, 100);
        break;
    case Work::CopyRowWithRounding:
        editor.setMode(EditMode::CopyRow);
        e.grid(20, 9 * 16);
        break;
    case Work::SliderDrag:
        onEntry40();
        e.sliderDrag(Channel::Red, {3, 4, 5});
        break;
    case Work::TwoSliderDrags:
        onEntry40();
        e.sliderDrag(Channel::Red, {3, 4});
        e.sliderDrag(Channel::Red, {9});
        break;
    case Work::KeysJoinTheDragBefore:
        onEntry40();
        e.sliderDrag(Channel::Red, {3, 4});
        editor.setChannel(Channel::Red, 5);
        editor.setChannel(Channel::Red, 6);
        break;
    case Work::KeysOnAnotherSlider:
        onEntry40();
        e.sliderDrag(Channel::Red, {3, 4});
        editor.setChannel(Channel::Green, 1);
        editor.setChannel(Channel::Green, 0);
        break;
    case Work::KeysOnAnotherEntry:
        onEntry40();
        editor.setChannel(Channel::Blue, 1);
        editor.setChannel(Channel::Blue, 2);
        editor.selectEntry(41);
        editor.setChannel(Channel::Blue, 30);
        break;
    case Work::KeysAcrossASave:
        onEntry40();
        editor.setChannel(Channel::Red, 7);
        e.session.save();
        editor.setChannel(Channel::Red, 8);
        break;
    case Work::SliderDraggedBack:
        onEntry40();
        e.sliderDrag(Channel::Red, {3, 9, editor.position(Channel::Red)});
        break;
    case Work::PickerDrag:
        onEntry40();
        editor.pressPicker(0, 0);
        editor.movePicker(128, 104);
        editor.movePicker(63, 104);
        editor.releasePicker(63, 104);
        break;
    case Work::PickerDragCutByAKey:
        onEntry40();
        editor.pressPicker(0, 0);
        editor.setChannel(Channel::Green, 3);
        editor.movePicker(128, 104);
        editor.releasePicker(63, 104);
        break;
    case Work::MenuCommands:
        e.session.nullPalette();
        e.session.convertToNewLayout();
        e.session.revertToOldLayout();
        break;
    case Work::CommandDuringAGridPress:
        editor.pressGrid(cellOf(20).x(), cellOf(20).y());
        e.session.nullPalette();
        editor.releaseGrid(cellOf(2 * 16).x(), cellOf(2 * 16).y());
        break;
    }

    QCOMPARE(e.steps(), steps);
    const QByteArray end = e.bytes();
    const PaletteState endState = editor.paletteState();
    const bool saved = work == Work::KeysAcrossASave;
    QCOMPARE(e.session.isModified(), !steps.isEmpty());
    while (e.stack().canUndo())
        e.session.undo();
    QCOMPARE(e.bytes(), opened);
    QCOMPARE(editor.paletteState(), start);
    QCOMPARE(e.session.isModified(), saved);
    while (e.stack().canRedo())
        e.session.redo();
    QCOMPARE(e.bytes(), end);
    QCOMPARE(editor.paletteState(), endState);
    QCOMPARE(e.session.isModified(), !steps.isEmpty());
}

void HistoryTest::undoRestoresSelectionAndSliders()
{
    // A press on entry 20 rounds it and previews row 5; undo gives back its
    // low bits and reserved byte, the selection of entry 0 with its frame,
    // the sliders and the swatch; redo the state after the press.
    Editing e(fixtureSheet());
    const QImage grid = e.session.view().gridPicture().copy();
    const QImage sheet = e.session.view().sheetPicture().copy();
    const QImage swatch = e.editor.previewPicture().copy();
    QSignalSpy changed(&e.session, &SheetSession::documentChanged);
    QSignalSpy selected(&e.editor, &PaletteEditor::selectionChanged);

    e.grid(20, 5 * 16);
    QCOMPARE(e.editor.paletteState(), (PaletteState{20, {2, 10, 31}, {}}));
    const QImage gridAfter = e.session.view().gridPicture().copy();
    const QImage swatchAfter = e.editor.previewPicture().copy();
    QVERIFY(gridAfter != grid);

    changed.clear();
    selected.clear();
    e.session.undo();
    QCOMPARE(huevane::toQByteArray(e.session.document().bytes()).mid(54 + 4 * 20, 4),
             QByteArray::fromHex("fe57136c"));
    QCOMPARE(e.editor.paletteState(), (PaletteState{0, {16, 8, 4}, {}}));
    QCOMPARE(e.editor.selectedIndex(), 0);
    QCOMPARE(e.session.view().gridPicture(), grid);
    QCOMPARE(e.session.view().sheetPicture(), sheet);
    QCOMPARE(e.editor.previewPicture(), swatch);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toInt(), 0);

    e.session.redo();
    QCOMPARE(e.editor.paletteState(), (PaletteState{20, {2, 10, 31}, {}}));
    QCOMPARE(e.session.view().gridPicture(), gridAfter);
    QCOMPARE(e.editor.previewPicture(), swatchAfter);
}

void HistoryTest::randomSessionsUndoAndRedoExactly_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
        QTest::addRow("seed %u", seed) << seed;
}

void HistoryTest::randomSessionsUndoAndRedoExactly()
{
    // A few hundred pieces of work of every kind, with undo, redo and saves
    // among them. The bytes are noted for the history's index after each
    // piece, and for every step the palette state before its work began and
    // after its last edit. At the end the history is undone step by step to
    // the bytes as opened and done again to the end: each index gives back its
    // bytes, each undo the state before the step and each redo the state
    // after it, with the modified state right at every index.
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    Editing e(noiseSheet(488, 0, seed));
    PaletteEditor& editor = e.editor;
    SheetSession& session = e.session;
    const auto any = [&](int n) { return int(random.bounded(n)); };
    const auto anyPoint = [&](int extent) {
        // Now and then off the picture, negative included.
        return QPoint(any(extent + 40) - 20, any(extent + 40) - 20);
    };
    std::map<int, QByteArray> bytes{{0, e.bytes()}};
    std::map<int, PaletteState> before;
    std::map<int, PaletteState> after;
    PaletteState atStart;
    int lastIndex = 0;
    bool replaying = false;
    connect(&e.stack(), &QUndoStack::indexChanged, this, [&](int index) {
        if (!replaying) {
            // A new step, or a later edit joining the newest.
            if (index > lastIndex)
                before[index] = atStart;
            after[index] = editor.paletteState();
        }
        lastIndex = index;
    });
    const auto replay = [&](bool back, int times) {
        replaying = true;
        for (; times > 0 && (back ? e.stack().canUndo() : e.stack().canRedo()); --times)
            back ? session.undo() : session.redo();
        replaying = false;
    };

    for (int n = 0; n < 400; ++n) {
        atStart = editor.paletteState();
        const auto channel = Channel(any(3));
        switch (any(16)) {
        case 0:
            editor.setMode(EditMode(any(3)));
            break;
        case 1:
        case 2:
        case 11:
        case 14: {
            const QPoint from = cellOf(any(256));
            const QPoint to = anyPoint(193);
            editor.pressGrid(from.x(), from.y());
            editor.releaseGrid(to.x(), to.y());
            break;
        }
        case 3:
            editor.selectEntry(any(256));
            break;
        case 4: {
            QList<int> positions;
            for (int k = any(6); k >= 0; --k)
                positions << any(32);
            e.sliderDrag(channel, positions);
            break;
        }
        case 5:
        case 15:
            editor.setChannel(channel, editor.position(channel) + (any(2) == 0 ? 1 : -1));
            break;
        case 6: {
            QPoint at = anyPoint(192);
            editor.pressPicker(at.x(), at.y());
            for (int k = any(5); k > 0; --k) {
                at = anyPoint(192);
                editor.movePicker(at.x(), at.y());
            }
            editor.releasePicker(at.x(), at.y());
            break;
        }
        case 7:
            session.nullPalette();
            break;
        case 8:
            if (any(2) == 0)
                session.convertToNewLayout();
            else
                session.revertToOldLayout();
            break;
        case 9:
            session.setOldPortraitLayout(!session.oldPortraitLayout());
            break;
        case 10:
            replay(true, 1 + any(4));
            break;
        case 12:
            replay(false, 1 + any(3));
            break;
        case 13:
            if (any(3) == 0)
                session.save();
            break;
        }
        QVERIFY(!session.history().inStep());
        bytes[e.stack().index()] = e.bytes();
    }
    QVERIFY(!session.history().baseLabel().contains(QStringLiteral("dropped")));
    const int end = e.stack().index();
    QVERIFY2(end > 100, qPrintable(QString::number(end)));
    const int clean = e.stack().cleanIndex();

    const auto check = [&](int index, const PaletteState& state) {
        const QByteArray at = QByteArray::number(index);
        QCOMPARE(e.stack().index(), index);
        QVERIFY2(e.bytes() == bytes[index], at.constData());
        QVERIFY2(editor.paletteState() == state, at.constData());
        QCOMPARE(session.isModified(), index != clean);
    };
    for (int i = end; i > 0; --i) {
        session.undo();
        check(i - 1, before[i]);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(e.bytes(), bytes[0]);
    for (int i = 1; i <= end; ++i) {
        session.redo();
        check(i, after[i]);
        if (QTest::currentTestFailed())
            return;
    }
}

void HistoryTest::savedStateFollowsUndoAndRedo()
{
    Editing e(fixtureSheet());
    QSignalSpy fileState(&e.session, &SheetSession::fileStateChanged);
    e.editor.selectEntry(40);
    e.editor.setChannel(Channel::Red, 20);
    e.session.nullPalette();
    QVERIFY(e.session.isModified());
    QVERIFY(fileState.count() >= 1);

    e.session.save();
    QVERIFY(!e.session.isModified());
    QCOMPARE(readFixture(e.path), e.bytes());
    fileState.clear();
    e.session.undo();
    QVERIFY(e.session.isModified());
    QCOMPARE(fileState.count(), 1);
    e.session.redo();
    QVERIFY(!e.session.isModified());
    QCOMPARE(fileState.count(), 2);

    // Save As: the document belongs to the new file, whose state is the
    // saved one; later saves go there and leave the first file alone.
    const QByteArray first = readFixture(e.path);
    e.session.undo();
    const QString other = e.dir.filePath(QStringLiteral("other.bmp"));
    e.session.saveAs(other);
    QCOMPARE(huevane::toQString(e.session.document().path()), other);
    QCOMPARE(readFixture(other), e.bytes());
    QVERIFY(!e.session.isModified());
    QCOMPARE(e.stack().cleanIndex(), 1);
    e.session.redo();
    QVERIFY(e.session.isModified());
    e.editor.setChannel(Channel::Green, 1);
    e.session.save();
    QCOMPARE(readFixture(other), e.bytes());
    QCOMPARE(readFixture(e.path), first);

    // A refused Save As changes neither the file name nor the saved state.
    e.editor.setChannel(Channel::Red, 3);
    const QString folder = e.dir.filePath(QStringLiteral("folder.bmp"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY_THROWS_EXCEPTION(HuevaneError, e.session.saveAs(folder));
    QCOMPARE(huevane::toQString(e.session.document().path()), other);
    QVERIFY(e.session.isModified());
}

void HistoryTest::openStartsANewHistory()
{
    Editing e(fixtureSheet());
    e.grid(20, 16);
    e.session.nullPalette();
    QCOMPARE(e.stack().count(), 2);
    QSignalSpy label(&e.session.history(), &EditHistory::baseLabelChanged);

    // A refused file keeps the document and its history.
    const QString bad = writeFixture(e.dir.filePath(QStringLiteral("bad.bmp")), "BM");
    QVERIFY_THROWS_EXCEPTION(HuevaneError, e.session.openSheet(bad));
    QCOMPARE(e.stack().count(), 2);
    QVERIFY(e.session.isModified());
    QCOMPARE(label.count(), 0);

    // Entry 0 of the other sheet has low bits: selecting it after the open
    // rounds it as part of the open, not as a step.
    QByteArray otherBytes = fixtureSheet();
    setEntry(otherBytes, 0, 0x81, 0x42, 0x27);
    const QString other = writeFixture(e.dir.filePath(QStringLiteral("other.bmp")), otherBytes);
    e.session.openSheet(other);
    QCOMPARE(e.stack().count(), 0);
    QVERIFY(!e.stack().canUndo());
    QVERIFY(!e.session.isModified());
    QCOMPARE(e.session.history().baseLabel(), QStringLiteral("other.bmp"));
    QCOMPARE(label.count(), 1);
    QCOMPARE(e.bytes().mid(54, 3), QByteArray::fromHex("204080"));
}

void HistoryTest::budgetDropsOldestSteps_data()
{
    QTest::addColumn<int>("savedAfter");
    QTest::newRow("saved state kept") << 9;
    QTest::newRow("saved state dropped") << 2;
}

void HistoryTest::budgetDropsOldestSteps()
{
    // Previews of rows 1 and 2 in turn change every pixel byte, so every step
    // costs the same; the budget holds four and a half of them.
    QFETCH(int, savedAfter);
    Editing e(paletteZero(fixtureSheet()));
    EditHistory& history = e.session.history();
    QList<QByteArray> after{e.bytes()};
    e.session.previewRow(1);
    after << e.bytes();
    const qint64 stepCost = history.keptBytes();
    // Such a step keeps two whole versions of the document, but the one
    // after it is the document itself: it counts once.
    QVERIFY2(stepCost > e.bytes().size() && stepCost < e.bytes().size() + 64 * 1024,
             qPrintable(QString::number(stepCost)));
    history.setByteBudget(4 * stepCost + stepCost / 2);
    QSignalSpy label(&history, &EditHistory::baseLabelChanged);
    for (int n = 2; n <= 12; ++n) {
        e.session.previewRow(n % 2 == 0 ? 2 : 1);
        after << e.bytes();
        if (n == savedAfter)
            e.session.save();
        QVERIFY(history.keptBytes() <= history.byteBudget());
    }
    const int count = e.stack().count();
    QVERIFY2(count >= 3 && count <= 4, qPrintable(QString::number(count)));
    QVERIFY(label.count() >= 1);
    QCOMPARE(history.baseLabel(), QStringLiteral("s.bmp (older steps dropped)"));
    QCOMPARE(label.last().first().toString(), history.baseLabel());
    const int dropped = 12 - count;
    QCOMPARE(e.stack().cleanIndex(), savedAfter >= dropped ? savedAfter - dropped : -1);

    // The kept steps still undo and redo exactly; the oldest are gone.
    for (int i = count; i > 0; --i) {
        QCOMPARE(e.bytes(), after[dropped + i]);
        QCOMPARE(e.session.isModified(), dropped + i != savedAfter);
        e.session.undo();
    }
    QVERIFY(!e.stack().canUndo());
    QCOMPARE(e.bytes(), after[dropped]);
    QCOMPARE(e.session.isModified(), dropped != savedAfter);
    while (e.stack().canRedo())
        e.session.redo();
    QCOMPARE(e.bytes(), after.last());
}

void HistoryTest::budgetTrimsToThreeQuarters_data()
{
    QTest::addColumn<int>("budgetSteps");
    QTest::addColumn<int>("keptSteps");
    QTest::newRow("budget of 4") << 4 << 3;
    QTest::newRow("budget of 10") << 10 << 7;
    QTest::newRow("budget of 20") << 20 << 15;
}

// Equal steps: the budget holds budgetSteps of them. The first step past it
// trims the history to three quarters of the budget (keptSteps), not just
// under the budget, so that trimming runs only now and then.
void HistoryTest::budgetTrimsToThreeQuarters()
{
    QFETCH(int, budgetSteps);
    QFETCH(int, keptSteps);
    BareHistory h;
    h.step(100);
    const qint64 stepCost = h.history.keptBytes();
    h.history.setByteBudget(budgetSteps * stepCost);
    for (int i = 1; i < budgetSteps; ++i)
        h.step(100);
    QCOMPARE(h.count(), budgetSteps);
    QCOMPARE(h.history.baseLabel(), QStringLiteral("d.bmp"));

    h.step(100);
    QCOMPARE(h.count(), keptSteps);
    QCOMPARE(h.history.keptBytes(), keptSteps * stepCost);
    QCOMPARE(h.history.baseLabel(), QStringLiteral("d.bmp (older steps dropped)"));
    const int newest = h.next - 1;
    QCOMPARE(h.history.stack().text(keptSteps - 1), QStringLiteral("step %1").arg(newest));

    // Up to the budget again, nothing more goes.
    for (int i = keptSteps; i < budgetSteps; ++i)
        h.step(100);
    QCOMPARE(h.count(), budgetSteps);

    // The kept steps undo to the bytes before the oldest of them.
    while (h.history.stack().canUndo())
        h.history.stack().undo();
    const int oldestKept = h.next - budgetSteps;
    QCOMPARE(int(h.doc[0]), oldestKept - 1);
    QCOMPARE(int(h.doc[99]), oldestKept - 1);
}

// A step that alone costs more than the budget drops every older step but
// stays itself, and undoes and redoes; so does a first step that large,
// which has nothing older to drop.
void HistoryTest::budgetKeepsTheNewestStep()
{
    BareHistory h;
    h.step(100);
    const qint64 smallCost = h.history.keptBytes();
    h.history.setByteBudget(10 * smallCost);
    h.step(100);
    h.step(100);
    h.step(4000);
    QCOMPARE(h.count(), 1);
    QCOMPARE(h.history.stack().text(0), QStringLiteral("step 4"));
    QVERIFY(h.history.keptBytes() > h.history.byteBudget());
    QCOMPARE(h.history.baseLabel(), QStringLiteral("d.bmp (older steps dropped)"));
    h.history.stack().undo();
    QCOMPARE(int(h.doc[0]), 3);
    QCOMPARE(int(h.doc[3999]), 0);
    h.history.stack().redo();
    QCOMPARE(int(h.doc[3999]), 4);

    BareHistory first;
    first.history.setByteBudget(smallCost);
    first.step(4000);
    QCOMPARE(first.count(), 1);
    QCOMPARE(first.history.baseLabel(), QStringLiteral("d.bmp"));
    first.history.stack().undo();
    QCOMPARE(int(first.doc[3999]), 0);
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
