// SPDX-License-Identifier: MIT
// Undo, redo, the History panel, the caption, Save As, the question before
// unsaved changes are lost, a sheet dropped on the window and the sheet of
// the command line, through the real window: pointer and key events given to
// the window as the platform gives them, menu actions, and the dialogs
// answered by the test.

#include "app/image_view.h"
#include "app/tform1.h"
#include "app/track_bar_widget.h"
#include "editor/model_text.h"
#include "model/version.h"
#include "support/caption.h"
#include "support/components.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/palette_panel.h"
#include "support/sheet_builder.h"
#include "support/slider_thumb.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoView>
#include <QWindow>
#include <QtTest>

using namespace testsupport;

namespace {

// A drag carrying urls, as a file manager gives it.
std::unique_ptr<QMimeData> urlsOf(const QList<QUrl>& urls)
{
    // Ownership passes to the caller, who must keep the data alive until both drag events and the
    // posted events after them are done.
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

// Keeps a window from learning that it became active, as under an X server
// without a window manager, where nothing activates it.
class NoActivation : public QObject
{
public:
    using QObject::QObject;
    // True stops the event before the window sees it; for other events false lets them through, so
    // showing and painting go on as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::WindowActivate;
    }
};

} // namespace

// Each value has a case in edit() and a row in undoAndRedoEachKindOfEdit_data(); a new kind of
// edit needs both, and must come out as exactly one step of the history.
enum class Edit {
    CopyRow,
    CopySingle,
    ColorEdit,
    SliderDrag,
    SliderKeys,
    SliderWheel,
    PickerDrag,
    NullPalette,
    Convert,
    Revert,
};
// The data columns and QFETCH carry the value through Qt's meta-type system. The macro specialises
// a Qt template, so it stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Edit)

enum class Way { Exit, CloseButton, Open, Drop };
// Exit and CloseButton end the window, while Open and Drop put another sheet in place of the
// document. The test expects the same question from all four.
Q_DECLARE_METATYPE(Way)

enum class Answer { NothingToSave, Save, Discard, Cancel, FailedSave };
// NothingToSave means that no edit is made, so no question may come. FailedSave answers the
// question with Save too, but a folder then stands where the sheet's file was.
Q_DECLARE_METATYPE(Answer)

class HistoryWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before each data row and cleanup() after it, so no row sees the window
    // or the history of the one before.
    void init();
    void cleanup();

    // Qt Test pairs a test with its rows by the suffix _data; renaming one of the two without the
    // other leaves the test without its columns.
    void undoAndRedoEachKindOfEdit_data();
    void undoAndRedoEachKindOfEdit();
    void sliderWorkFromPressToRelease();
    void historyPanel();
    void captionFollowsTheFileState();
    void questionBeforeWorkIsLost_data();
    void questionBeforeWorkIsLost();
    void dropTakesOnlyOneBmp_data();
    void dropTakesOnlyOneBmp();
    void saveAsMovesTheDocument();
    void sheetOfTheCommandLine_data();
    void sheetOfTheCommandLine();
    void startupAsksOnceWithoutActivation();

private:
    // What the window shows of the document and the colour editor.
    struct Shown
    {
        // The bytes are held beside the pictures so that a view which is not redrawn after an undo
        // differs even when the document itself is right.
        QByteArray bytes;
        QImage grid;
        QImage sheet;
        QImage swatch;
        QList<int> sliders;
        QStringList labels;
        // The defaulted comparison takes in all members, so a member added here is checked by the
        // undo tests at once.
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const;
    QString sheet(const QString& name, const QByteArray& bytes);
    // Opens a sheet through File › Open, then shows the window.
    void openShown(const QString& path);
    // The document in memory, which differs from the file on disk until a save; the tests compare
    // it with readFixture() to tell the two apart.
    QByteArray document() const
    {
        return huevane::toQByteArray(m_form->session().document().bytes());
    }
    // Null until the widget has a native window, so key() and click() need the form shown first,
    // as openShown() does.
    QWindow* window() const { return m_form->windowHandle(); }
    // A point of w in the window's coordinates.
    QPoint at(QWidget* w, QPoint p) const { return w->mapTo(m_form.get(), p); }
    // Goes to the window and not to a widget: Qt then picks the menu shortcut or the widget with
    // the focus. A key meant for a slider therefore needs that slider focused beforehand.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window(), k, modifiers);
    }
    // Presses at one point of w and releases at another, both in w's own coordinates; on the grid
    // the two points may lie on different entries.
    void click(QWidget* w, QPoint from, QPoint to);
    // The texts of the History list from top to bottom: row 0 is the state as opened, named after
    // the file, and row n is the n-th step.
    QStringList historyRows() const;
    void edit(Edit e);
    // Gives the window a drag and then its drop. When accepted is not null it receives the
    // window's answer to the drag alone, before anything is dropped.
    void drop(const QMimeData& data, bool* accepted = nullptr);
};

void HistoryWindowTest::init()
{
    openWindow();
}

// Runs after a failed row as well, since Qt Test calls it whatever the outcome.
void HistoryWindowTest::cleanup()
{
    closeWindow();
}

HistoryWindowTest::Shown HistoryWindowTest::shown() const
{
    // The values go in by position, in the order of Shown's members. The three pictures share one
    // type, so swapping them would still compile. They are deep copies, because a snapshot must
    // not change with what the window draws later.
    return {document(),
            component<ImageView>(*m_form, "Image2")->picture()->copy(),
            component<ImageView>(*m_form, "Image1")->picture()->copy(),
            component<ImageView>(*m_form, "Image4")->picture()->copy(),
            sliderPositions(*m_form),
            valueLabels(*m_form)};
}

QString HistoryWindowTest::sheet(const QString& name, const QByteArray& bytes)
{
    return writeFixture(m_dir->filePath(name), bytes);
}

void HistoryWindowTest::openShown(const QString& path)
{
    // Queued before the action is triggered, because the dialog is answered while trigger() is
    // still running.
    m_log.openAnswers.push_back(path);
    component<QAction>(*m_form, "Open1")->trigger();
    QVERIFY(m_form->session().isOpen());
    m_form->show();
    // Shortcuts such as Ctrl+Z work only in an active window, so the tests must not send keys
    // before this.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // A sheet was open before the window was first shown: nothing more is asked.
    QCoreApplication::processEvents();
    // The one call is that of Open1 above. Later checks count from it: a test that opens a second
    // sheet by the dialog expects 2.
    QCOMPARE(m_log.openCalls, 1);
}

void HistoryWindowTest::click(QWidget* w, QPoint from, QPoint to)
{
    QTest::mousePress(window(), Qt::LeftButton, {}, at(w, from));
    // A move halfway, with the button held, makes this a drag as the platform reports it and not a
    // jump from press to release.
    QTest::mouseMove(window(), at(w, (from + to) / 2));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at(w, to));
}

QStringList HistoryWindowTest::historyRows() const
{
    // Read from the view's model and not from the undo stack, so the rows are those the user sees,
    // the base label included.
    const QAbstractItemModel* model = component<QUndoView>(*m_form, "ListBox3")->model();
    QStringList rows;
    for (int i = 0; i < model->rowCount(); ++i)
        rows << model->index(i, 0).data().toString();
    return rows;
}

// Makes one edit by the control a user would take. The window must be shown, and callers rely on
// one call adding one row to historyRows().
void HistoryWindowTest::edit(Edit e)
{
    auto* grid = component<ImageView>(*m_form, "Image2");
    switch (e) {
    case Edit::CopyRow:
        // The mode button comes first, since the mode decides what the press and release on the
        // grid do.
        QTest::mouseClick(component<QPushButton>(*m_form, "Button4"), Qt::LeftButton);
        click(grid, cellOf(35), QPoint(50, 130));
        break;
    case Edit::CopySingle:
        QTest::mouseClick(component<QPushButton>(*m_form, "Button2"), Qt::LeftButton);
        click(grid, cellOf(5), cellOf(200));
        break;
    case Edit::ColorEdit:
        // No mode button is pressed here: the edit relies on the mode that the window starts with,
        // in which a release on the grid previews a palette.
        click(grid, cellOf(37), QPoint(100, 110));
        break;
    case Edit::SliderDrag: {
        auto* slider = component<TrackBarWidget>(*m_form, "TrackBar1");
        // Taken once, before the press. The thumb moves during the drag, so asking for it again
        // would add its own movement to the offsets below.
        const QPoint thumb = thumbOf(slider).center();
        QTest::mousePress(window(), Qt::LeftButton, {}, at(slider, thumb));
        // Six moves, at 5, 10, 15, 20, 25 and 30 pixels from the press. However many of them
        // change the value, the release must leave a single step.
        for (int dx = 5; dx <= 30; dx += 5)
            QTest::mouseMove(window(), at(slider, thumb + QPoint(dx, 0)));
        QTest::mouseRelease(window(), Qt::LeftButton, {}, at(slider, thumb + QPoint(30, 0)));
        break;
    }
    case Edit::SliderKeys:
        // Without the focus the keys would go to another widget.
        component<TrackBarWidget>(*m_form, "TrackBar2")->setFocus();
        // Four keys in a row on one slider. They go forward, back and to the end, and still have
        // to join into one "Change Green".
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Left);
        key(Qt::Key_End);
        break;
    case Edit::SliderWheel: {
        auto* slider = component<TrackBarWidget>(*m_form, "TrackBar3");
        for (int turn = 0; turn < 3; ++turn) {
            // 120 is one notch of a common wheel, as Qt counts in eighths of a degree. Three
            // notches in a row must join into one step, like the keys.
            QWheelEvent wheel(QPointF(50, 10), slider->mapToGlobal(QPointF(50, 10)), QPoint(),
                              QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(slider, &wheel);
        }
        break;
    }
    case Edit::PickerDrag: {
        auto* picker = component<ImageView>(*m_form, "Image3");
        QTest::mousePress(window(), Qt::LeftButton, {}, at(picker, QPoint(1, 1)));
        QTest::mouseMove(window(), at(picker, QPoint(128, 104)));
        // Left of the picker, with a negative x. The button is still down, so the move belongs to
        // the same drag, which comes back inside before the release.
        QTest::mouseMove(window(), at(picker, QPoint(-40, 60)));
        QTest::mouseRelease(window(), Qt::LeftButton, {}, at(picker, QPoint(63, 104)));
        break;
    }
    case Edit::NullPalette:
        QTest::mouseClick(component<QPushButton>(*m_form, "Button10"), Qt::LeftButton);
        break;
    case Edit::Convert:
        component<QAction>(*m_form, "Converttonewtarsel1")->trigger();
        break;
    case Edit::Revert:
        component<QAction>(*m_form, "Reverttooldtarsel1")->trigger();
        break;
    }
}

void HistoryWindowTest::drop(const QMimeData& data, bool* accepted)
{
    const QPointF where(300, 300);
    // The enter event has to come first: Qt hands a drop on to the widget that accepted the drag.
    QDragEnterEvent enter(where.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form.get(), &enter);
    // Read before the drop is sent, so it tells only whether the drag was welcome.
    if (accepted != nullptr)
        *accepted = enter.isAccepted();
    QDropEvent dropped(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form.get(), &dropped);
    // The drop is answered once the event is done with.
    QCoreApplication::processEvents();
}

void HistoryWindowTest::undoAndRedoEachKindOfEdit_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("step");
    // A press on the grid rounds the pressed entry too: one step with its release.
    QTest::newRow("Copy Row") << Edit::CopyRow << "Copy Row";
    QTest::newRow("Copy Single") << Edit::CopySingle << "Copy Single";
    QTest::newRow("Color Edit") << Edit::ColorEdit << "Preview Palette 1";
    QTest::newRow("slider drag") << Edit::SliderDrag << "Change Red";
    QTest::newRow("slider keys") << Edit::SliderKeys << "Change Green";
    QTest::newRow("slider wheel") << Edit::SliderWheel << "Change Blue";
    QTest::newRow("picker drag") << Edit::PickerDrag << "Pick Colour";
    QTest::newRow("Null palette") << Edit::NullPalette << "Null Palette";
    QTest::newRow("Convert to new tarsel") << Edit::Convert << "Convert to New Tarsel";
    QTest::newRow("Revert to old tarsel") << Edit::Revert << "Revert to Old Tarsel";
}

void HistoryWindowTest::undoAndRedoEachKindOfEdit()
{
    // This local variable hides the member function of the same name, hence the call through
    // this-> below.
    QFETCH(Edit, edit);
    QFETCH(QString, step);
    openShown(sheet(QStringLiteral("s.bmp"), patternedSheet()));
    auto* undo = component<QAction>(*m_form, "Undo1");
    auto* redo = component<QAction>(*m_form, "Redo1");
    // Opening a sheet is no step, so there is nothing to undo yet.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    const Shown before = shown();

    this->edit(edit);
    const Shown after = shown();
    // Guards the checks below: an edit that changed nothing would make every comparison after undo
    // and redo pass.
    QVERIFY(after.bytes != before.bytes);
    // The whole list is compared, so an edit split into two steps fails here even if its first
    // undo looked right.
    QCOMPARE(historyRows(), (QStringList{QStringLiteral("s.bmp"), step}));
    QVERIFY(undo->isEnabled());
    QCOMPARE(caption(undo), QStringLiteral("Undo ") + step);
    QVERIFY(!redo->isEnabled());
    QCOMPARE(caption(redo), QStringLiteral("Redo"));

    // The bytes, the selection with its frame, the sliders, their labels,
    // the swatch and the sheet come back.
    key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(shown() == before);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QCOMPARE(caption(redo), QStringLiteral("Redo ") + step);
    // Redo has two shortcuts, Ctrl+Shift+Z and Ctrl+Y. The second undo below brings the window
    // back so that the other one can be tried on the same step.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(shown() == after);
    key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(shown() == before);
    key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(shown() == after);
    QVERIFY(m_log.messages.isEmpty());
}

void HistoryWindowTest::sliderWorkFromPressToRelease()
{
    // A drag, keys that join it, a second drag, and a click on the track
    // with the middle button (the thumb jumps to the pointer, then follows it).
    openShown(sheet(QStringLiteral("s.bmp"), patternedSheet()));
    auto* slider = component<TrackBarWidget>(*m_form, "TrackBar1");
    const auto dragThumb = [&](int by) {
        // Asked for on each call, because the drag before has moved the thumb and a press beside
        // it would not take hold of it.
        const QPoint thumb = thumbOf(slider).center();
        QTest::mousePress(window(), Qt::LeftButton, {}, at(slider, thumb));
        // Half the way first: 15 and then 30 pixels for a drag by 30, -10 and then -20 for one by
        // -20.
        QTest::mouseMove(window(), at(slider, thumb + QPoint(by / 2, 0)));
        QTest::mouseMove(window(), at(slider, thumb + QPoint(by, 0)));
        QTest::mouseRelease(window(), Qt::LeftButton, {}, at(slider, thumb + QPoint(by, 0)));
    };
    dragThumb(30);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    // The value at the end of the first step, keys included. The thumb's place at the release
    // would be too early, as the keys move the slider on.
    const int afterKeys = slider->value();
    dragThumb(-20);
    QTest::mousePress(window(), Qt::MiddleButton, {}, at(slider, QPoint(90, 10)));
    QTest::mouseMove(window(), at(slider, QPoint(70, 10)));
    QTest::mouseRelease(window(), Qt::MiddleButton, {}, at(slider, QPoint(70, 10)));
    // Three rows for five pieces of work and input: the drag with its two keys, the second drag,
    // and the middle button from press to release. Each new press begins a step although the
    // slider is the same.
    QCOMPARE(historyRows(), (QStringList{"s.bmp", "Change Red", "Change Red", "Change Red"}));
    // Two undos take off the middle button's step and the second drag, which leaves the first step
    // with its keys.
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(slider->value(), afterKeys);
    QCOMPARE(component<QLabel>(*m_form, "Label6")->text(), QString::number(afterKeys));
}

void HistoryWindowTest::historyPanel()
{
    auto* panel = component<QFrame>(*m_form, "Panel8");
    auto* title = component<QLabel>(*m_form, "Label10");
    auto* list = component<QUndoView>(*m_form, "ListBox3");
    auto* item = component<QAction>(*m_form, "History1");
    // isHidden() and not isVisible(): the window is not shown yet, so no child of it is visible,
    // whatever its own setting.
    QVERIFY(panel->isHidden());
    QVERIFY(!item->isChecked());
    QCOMPARE(panel->parentWidget(), component<QWidget>(*m_form, "Panel4"));
    QCOMPARE(panel->geometry(), QRect(464, 354, 217, 237));
    QCOMPARE(panel->frameStyle(), component<QFrame>(*m_form, "Panel6")->frameStyle());
    QCOMPARE(title->text(), QStringLiteral("History"));
    QCOMPARE(title->geometry(), QRect(2, 2, 213, 16));
    QCOMPARE(title->palette().color(QPalette::Window),
             component<QLabel>(*m_form, "Label5")->palette().color(QPalette::Window));
    QCOMPARE(list->parentWidget(), panel);
    // The list fills what the title leaves inside a border of 2 pixels: 2 + 16 = 18 for its top,
    // 18 + 217 + 2 = 237 for the panel's height and 2 + 213 + 2 = 217 for its width.
    QCOMPARE(list->geometry(), QRect(2, 18, 213, 217));

    item->trigger();
    QVERIFY(!panel->isHidden());
    QVERIFY(item->isChecked());
    item->trigger();
    QVERIFY(panel->isHidden());
    QVERIFY(!item->isChecked());
    // The third trigger leaves the panel shown, which choose() below needs to click on its rows.
    item->trigger();

    const QString path = sheet(QStringLiteral("s.bmp"), patternedSheet());
    openShown(path);
    QCOMPARE(historyRows(), QStringList{QStringLiteral("s.bmp")});
    const QByteArray opened = document();
    edit(Edit::NullPalette);
    // The states at rows 0, 1 and 3 are noted as they arise, to be compared when their rows are
    // chosen.
    const QByteArray first = document();
    edit(Edit::SliderDrag);
    edit(Edit::Convert);
    const QByteArray last = document();
    QCOMPARE(historyRows(),
             (QStringList{"s.bmp", "Null Palette", "Change Red", "Convert to New Tarsel"}));

    // Choosing a row goes back or forward to it.
    const auto choose = [&](int row) {
        // The rectangle is in the coordinates of the list's viewport, not of the list with its
        // frame, so the click is mapped from the viewport. It is empty for a row that is not laid
        // out.
        const QRect r = list->visualRect(list->model()->index(row, 0));
        QVERIFY(!r.isEmpty());
        QTest::mouseClick(window(), Qt::LeftButton, {}, at(list->viewport(), r.center()));
    };
    // From row 3 to row 1 is two undos in one click. Undo then names the step of the chosen row
    // and redo the one below it.
    choose(1);
    QCOMPARE(document(), first);
    QCOMPARE(caption(component<QAction>(*m_form, "Undo1")), QStringLiteral("Undo Null Palette"));
    QCOMPARE(caption(component<QAction>(*m_form, "Redo1")), QStringLiteral("Redo Change Red"));
    choose(0);
    QCOMPARE(document(), opened);
    // The file was not saved since it was opened, so row 0 is the saved state and the caption
    // loses its asterisk.
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - s.bmp"));
    choose(3);
    QCOMPARE(document(), last);

    // Dragged by its title like the other panels, and raised by the press.
    const QPoint grip(17, 9);
    QTest::mousePress(window(), Qt::LeftButton, {}, at(title, grip));
    QTest::mouseMove(window(), at(title, grip) + QPoint(15, 5));
    // The same expression as above gives a new point, since the title has moved with the panel.
    // The first move takes the panel from (464, 354) to (479, 359), the second to (494, 364). The
    // release is then at the grip where it stands, and moves nothing.
    QTest::mouseMove(window(), at(title, grip) + QPoint(15, 5));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at(title, grip));
    QCOMPARE(panel->pos(), QPoint(494, 364));
    // QWidget::raise() puts a widget last among its parent's children, so the last child is the
    // panel on top.
    QCOMPARE(component<QWidget>(*m_form, "Panel4")->children().last(), panel);

    // Another sheet starts another history.
    m_log.saveChangesAnswers.push_back(SaveChangesAnswer::Discard);
    // Both answers must wait before Ctrl+O: the edits above are unsaved, so the question comes
    // first and the open dialog follows only because the answer is Discard.
    m_log.openAnswers.push_back(sheet(QStringLiteral("other.bmp"), patternedSheet()));
    key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(historyRows(), QStringList{QStringLiteral("other.bmp")});
    QVERIFY(!component<QAction>(*m_form, "Undo1")->isEnabled());
    QVERIFY(m_log.messages.isEmpty());
}

void HistoryWindowTest::captionFollowsTheFileState()
{
    // HUEVANE_VERSION is joined to the text around it by the preprocessor's neighbour rule for
    // literals, so it has to be a string literal.
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION));
    const QString path = sheet(QStringLiteral("sample.bmp"), patternedSheet());
    openShown(path);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - sample.bmp"));
    // From here the saved state is followed by index: this edit is step 1 and is saved. Undo goes
    // to 0 and shows the asterisk, redo to 1 and drops it, the null palette goes to 2 and shows
    // it, and the last undo to 1 drops it again.
    edit(Edit::CopySingle);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - sample.bmp*"));
    key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - sample.bmp"));
    QCOMPARE(readFixture(path), document());
    // Undo leaves the saved state and redo comes back to it.
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - sample.bmp*"));
    key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - sample.bmp"));
    edit(Edit::NullPalette);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - sample.bmp*"));
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - sample.bmp"));
}

void HistoryWindowTest::questionBeforeWorkIsLost_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<Answer>("answer");
    const std::pair<const char*, Way> ways[] = {{"Exit", Way::Exit},
                                                {"close button", Way::CloseButton},
                                                {"Open", Way::Open},
                                                {"drop", Way::Drop}};
    const std::pair<const char*, Answer> answers[] = {{"nothing to save", Answer::NothingToSave},
                                                      {"Save", Answer::Save},
                                                      {"Discard", Answer::Discard},
                                                      {"Cancel", Answer::Cancel},
                                                      {"failed save", Answer::FailedSave}};
    // Four ways times five answers make 20 rows, named like "Exit, Cancel".
    for (const auto& [wayName, way] : ways) {
        for (const auto& [answerName, answer] : answers)
            QTest::addRow("%s, %s", wayName, answerName) << way << answer;
    }
}

void HistoryWindowTest::questionBeforeWorkIsLost()
{
    QFETCH(Way, way);
    QFETCH(Answer, answer);
    const QByteArray original = patternedSheet();
    const QString path = sheet(QStringLiteral("sample.bmp"), original);
    const QString other = sheet(QStringLiteral("other.bmp"), patternedSheet());
    openShown(path);
    if (answer != Answer::NothingToSave)
        edit(Edit::NullPalette);
    // With nothing to save this equals the bytes as opened.
    const QByteArray edited = document();
    if (answer == Answer::FailedSave) {
        // The sheet's file is replaced by a folder: the save must fail.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
    }
    switch (answer) {
    case Answer::Save:
    case Answer::FailedSave:
        // Both cases give the same answer; they differ only in the folder put at the path above.
        m_log.saveChangesAnswers.push_back(SaveChangesAnswer::Save);
        break;
    case Answer::Discard:
        m_log.saveChangesAnswers.push_back(SaveChangesAnswer::Discard);
        break;
    case Answer::Cancel:
        m_log.saveChangesAnswers.push_back(SaveChangesAnswer::Cancel);
        break;
    case Answer::NothingToSave:
        break;
    }
    // Queued for every row, but only Open that goes on asks for it. The drop brings the same file
    // by its URL.
    m_log.openAnswers.push_back(other);
    // Kept before the attempt, to compare when the window has to stay as it was.
    const QString caption = m_form->windowTitle();

    switch (way) {
    case Way::Exit:
        component<QAction>(*m_form, "Exit1")->trigger();
        break;
    case Way::CloseButton:
        // As the window manager closes it.
        window()->close();
        break;
    case Way::Open:
        key(Qt::Key_O, Qt::ControlModifier);
        break;
    case Way::Drop:
        // The temporary mime data lives until the end of this statement, and so outlasts the
        // events handled inside drop().
        drop(*urlsOf({QUrl::fromLocalFile(other)}));
        break;
    }

    const bool asked = answer != Answer::NothingToSave;
    // The whole list is compared, so a way that asked twice would fail as well as one that did not
    // ask.
    QCOMPARE(m_log.questions,
             asked ? QStringList{QStringLiteral("Save changes to sample.bmp?")} : QStringList{});
    // The way is carried through when nothing was unsaved, when the save succeeded or when the
    // changes were discarded. Cancel and a failed save both stop it.
    const bool goesOn = answer != Answer::Cancel && answer != Answer::FailedSave;
    const bool closes = way == Way::Exit || way == Way::CloseButton;
    QCOMPARE(m_form->isVisible(), !(closes && goesOn));
    const QString sheetNow = huevane::toQString(m_form->session().document().path());
    // The document changes only for Open and Drop that go on: a drop with Discard ends at
    // other.bmp, an exit with Discard still has sample.bmp.
    QCOMPARE(sheetNow, QFileInfo(!closes && goesOn ? other : path).absoluteFilePath());
    // One call is from openShown(). A second comes only for Open that goes on: a drop needs no
    // dialog, and a stopped Open must not reach it.
    QCOMPARE(m_log.openCalls, 1 + (way == Way::Open && goesOn ? 1 : 0));
    if (!goesOn) {
        // Nothing changed: the document, its history and the caption stay.
        QCOMPARE(document(), edited);
        QCOMPARE(m_form->windowTitle(), caption);
        QVERIFY(component<QAction>(*m_form, "Undo1")->isEnabled());
    }
    if (answer == Answer::FailedSave) {
        QCOMPARE(m_log.messages.size(), 1);
        QVERIFY2(m_log.messages[0].contains(QDir::toNativeSeparators(path)),
                 qPrintable(m_log.messages[0]));
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QVERIFY(m_log.messages.isEmpty());
        // Only Save writes the edit. Discard and Cancel must leave the file as it was, and with
        // nothing to save it was not touched.
        QCOMPARE(readFixture(path), answer == Answer::Save ? edited : original);
    }
}

void HistoryWindowTest::dropTakesOnlyOneBmp_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("taken");
    // The suffix is in capitals, so its case must not matter.
    QTest::newRow("one .BMP") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("OTHER.BMP"))}
                              << true;
    QTest::newRow("a PNG") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("other.png"))}
                           << false;
    // The same good sheet twice: the number of files is the only reason left to refuse it.
    QTest::newRow("two sheets") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("OTHER.BMP")),
                                               QUrl::fromLocalFile(QStringLiteral("OTHER.BMP"))}
                                << false;
    QTest::newRow("a web address")
        << QList<QUrl>{QUrl(QStringLiteral("https://example.org/other.bmp"))} << false;
    // No URLs stands for a drag of plain text, which the test fills in.
    QTest::newRow("text") << QList<QUrl>{} << false;
}

void HistoryWindowTest::dropTakesOnlyOneBmp()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, taken);
    openShown(sheet(QStringLiteral("s.bmp"), patternedSheet()));
    const QString other = sheet(QStringLiteral("OTHER.BMP"), patternedSheet());
    // Local names stand for the file in the test's folder.
    for (QUrl& url : urls) {
        // Qt Test builds the rows before init() runs, so they hold bare names and the folder is
        // joined here. The web address is not a local file and stays as given.
        if (url.isLocalFile())
            url = QUrl::fromLocalFile(m_dir->filePath(url.toLocalFile()));
    }
    auto data = urlsOf(urls);
    // The text is the path of a sheet that exists, so it is refused for being text and not for
    // naming nothing.
    if (urls.isEmpty())
        data->setText(other);
    bool accepted = false;
    drop(*data, &accepted);
    QCOMPARE(accepted, taken);
    QCOMPARE(
        huevane::toQString(m_form->session().document().path()),
        QFileInfo(taken ? other : m_dir->filePath(QStringLiteral("s.bmp"))).absoluteFilePath());
    QVERIFY(m_log.messages.isEmpty());
}

void HistoryWindowTest::saveAsMovesTheDocument()
{
    // Without a sheet there is nothing to save and no dialog.
    component<QAction>(*m_form, "SaveAs1")->trigger();
    QCOMPARE(m_log.saveCalls, 0);
    QCOMPARE(m_log.messages.size(), 1);
    // Taken out of the log, so that the next message can be counted from zero and the log is empty
    // at the end.
    QVERIFY(m_log.messages.takeFirst().contains(QStringLiteral("No sheet is open")));

    const QByteArray original = patternedSheet();
    const QString path = sheet(QStringLiteral("sample.bmp"), original);
    openShown(path);
    edit(Edit::NullPalette);

    // Cancelled: nothing changes.
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // No answer was queued, which stands for a cancelled dialog; the count shows that it did come
    // up.
    QCOMPARE(m_log.saveCalls, 1);
    QCOMPARE(m_log.lastSaveFilters, QStringList{QStringLiteral("Bitmaps (*.bmp)")});
    QCOMPARE(m_log.lastSaveSuffix, QStringLiteral("bmp"));
    // The dialog starts in the folder of the open sheet.
    QCOMPARE(m_log.lastSaveDir, QFileInfo(path).absolutePath());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - sample.bmp*"));

    // Refused: a folder stands at the chosen path.
    const QString folder = m_dir->filePath(QStringLiteral("folder.bmp"));
    QVERIFY(QDir().mkdir(folder));
    m_log.saveAnswers.push_back(folder);
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_log.messages.size(), 1);
    QVERIFY2(m_log.messages.takeFirst().contains(QDir::toNativeSeparators(folder)),
             "the message names the path");
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - sample.bmp*"));
    // The path must be moved only once the write has succeeded; otherwise the next plain save
    // would go to the folder.
    QCOMPARE(huevane::toQString(m_form->session().document().path()),
             QFileInfo(path).absoluteFilePath());

    // Saved: the document belongs to the new file.
    const QString copy = m_dir->filePath(QStringLiteral("copy.bmp"));
    m_log.saveAnswers.push_back(copy);
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(readFixture(copy), document());
    // The null palette was not saved to the first file before, and Save As must not write it there
    // either.
    QCOMPARE(readFixture(path), original);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - copy.bmp"));
    // Later saves go there too, and undo leaves its saved state.
    edit(Edit::CopySingle);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - copy.bmp*"));
    key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(readFixture(copy), document());
    QCOMPARE(readFixture(path), original);
    // The save at step 2 replaced the one at step 1 as the saved state, so going back to step 1
    // counts as modified although it was written to the same file earlier.
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - copy.bmp*"));
    QVERIFY(m_log.messages.isEmpty());
}

void HistoryWindowTest::sheetOfTheCommandLine_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("message");
    // An empty message means that the sheet opens without a message and without the dialog.
    QTest::newRow("a sheet") << "s.bmp" << QString();
    QTest::newRow("a refused file") << "bad.bmp"
                                    << "24 bits per pixel";
    QTest::newRow("a missing file") << "missing.bmp"
                                    << "missing.bmp";
}

void HistoryWindowTest::sheetOfTheCommandLine()
{
    // The sheet is opened instead of asking; a file that cannot be opened
    // shows its message, then the start-up question comes as usual.
    QFETCH(QString, given);
    QFETCH(QString, message);
    const QString good = sheet(QStringLiteral("s.bmp"), patternedSheet());
    QByteArray bad = blankSheet(128, 256);
    // Offset 28 of a bitmap file holds its bits per pixel, so the sheet is refused for its depth
    // of 24 while its other fields stay as blankSheet() made them.
    putU16(bad, 28, 24);
    sheet(QStringLiteral("bad.bmp"), bad);
    // The answer to the start-up question. The row with the good sheet leaves it unused, the other
    // two end with this sheet open.
    m_log.openAnswers.push_back(good);
    // Set before show(), as the start-up work follows the first show.
    m_form->setStartupSheet(m_dir->filePath(given));
    m_form->show();
    // The sheet is opened from the event loop after show() has returned, so the check has to wait
    // for it.
    QTRY_VERIFY(m_form->session().isOpen());
    QCOMPARE(huevane::toQString(m_form->session().document().path()),
             QFileInfo(good).absoluteFilePath());
    // An empty message also tells which rows must not ask: the good sheet gives 0 calls and 0
    // messages, the other two give 1 of each.
    QCOMPARE(m_log.openCalls, message.isEmpty() ? 0 : 1);
    QCOMPARE(m_log.messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QVERIFY2(m_log.messages[0].contains(message), qPrintable(m_log.messages[0]));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION " - s.bmp"));
}

void HistoryWindowTest::startupAsksOnceWithoutActivation()
{
    // Where nothing activates the window, the question still comes after the
    // first show, and only once.
    auto* noActivation = new NoActivation(m_form.get());
    // Installed before the first show, or the activation could arrive ahead of it. The form is the
    // filter's parent and deletes it.
    m_form->installEventFilter(noActivation);
    m_log.openAnswers.push_back(sheet(QStringLiteral("s.bmp"), patternedSheet()));
    m_form->show();
    // Waits with the event loop running, since the question does not come from within show().
    QTRY_COMPARE(m_log.openCalls, 1);
    QVERIFY(m_form->session().isOpen());
    // Later showing, activation or a closed About box ask nothing.
    m_form->removeEventFilter(noActivation);
    component<QAction>(*m_form, "About1")->trigger();
    m_form->hide();
    m_form->show();
    m_form->activateWindow();
    // With the filter gone the window does learn of its activation, and the events handled after
    // it give a second question the chance to appear before the count is checked.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCoreApplication::processEvents();
    QCOMPARE(m_log.openCalls, 1);
}

// Makes the application object and runs the slots. The moc output is included after it because the
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
