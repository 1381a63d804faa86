// SPDX-License-Identifier: MIT
// Measures the real window, in the program's own application object, under
// the offscreen platform: the time from the start of the program to its open
// dialog, and the median time of a picker drag report from the pointer event
// to the repainted window, without and with the live demo (the worked example
// composed again after every report).
// Prints the figures; it judges nothing.
//
//   huevane_window_measure [--reports N]
//
// Each report moves all three sliders (white and black in turn), so it writes
// the selected entry three times and repaints the swatch, the grid, the sheet,
// the three sliders and their labels. The thread's processor time is printed
// beside the wall time: on a shared machine the two part when the measurement
// waits for a processor.

#include "app/dialogs.h"
#include "app/huevane_application.h"
#include "app/tform1.h"
#include "tests/support/sheet_builder.h"
#include "tests/support/worked_example.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

QElapsedTimer g_sinceStart;

// Answers the first open request with a sheet and notes when it came.
class MeasuringDialogs : public Dialogs
{
public:
    explicit MeasuringDialogs(QString sheet) : m_sheet(std::move(sheet)) {}
    qint64 firstOpenAtNs = -1;

    std::optional<QString> openFile(QWidget*, const QString&, const QString&,
                                    const QStringList&) override
    {
        if (firstOpenAtNs < 0)
            firstOpenAtNs = g_sinceStart.nsecsElapsed();
        return m_sheet;
    }
    std::optional<QString> saveFile(QWidget*, const QString&, const QString&, const QStringList&,
                                    const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(QWidget*, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    std::optional<huevane::ColourAdjustment> adjustColours(QWidget*,
                                                           const AdjustmentPreview&) override
    {
        return std::nullopt;
    }
    void message(QWidget*, const QString& text) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    void about(QWidget*, const QString&, const QString&) override {}
    SaveChangesAnswer askSaveChanges(QWidget*, const QString&) override
    {
        return SaveChangesAnswer::Discard;
    }
    RecoveryAnswer askRecover(QWidget*, const QString&) override { return RecoveryAnswer::Later; }
    bool askReplace(QWidget*, const QString&) override { return true; }

private:
    QString m_sheet;
};

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const QPointF local(at);
    QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* watched) : QObject(watched)
    {
        watched->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Everything a report set going: its repaint, and with the live demo the
// composition that the next turn of the event loop makes and its repaint.
void settle()
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// Drags over the picker: some reports to warm up, then reports that are
// timed, each from the pointer event to the end of what it set going.
// Answers how many times demo was painted during the timed reports.
int measureDrag(QWidget* picker, QWidget* demo, int reports, const char* what)
{
    constexpr int kWarmUp = 20;
    std::vector<qint64> wall;
    std::vector<qint64> cpu;
    sendMouse(picker, QEvent::MouseButtonPress, QPoint(0, 191), Qt::LeftButton);
    settle();
    PaintCounter demoPaints(demo);
    for (int i = 0; i < kWarmUp + reports; ++i) {
        if (i == kWarmUp)
            demoPaints.paints = 0;
        const qint64 cpuStart = threadCpuNs();
        QElapsedTimer t;
        t.start();
        sendMouse(picker, QEvent::MouseMove, QPoint(i % 2 == 0 ? 0 : 100, i % 2 == 0 ? 0 : 191),
                  Qt::LeftButton);
        settle();
        if (i >= kWarmUp) {
            wall.push_back(t.nsecsElapsed());
            cpu.push_back(threadCpuNs() - cpuStart);
        }
    }
    const int painted = demoPaints.paints;
    sendMouse(picker, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::NoButton);
    settle();
    std::printf("window: picker drag report to repaint%s, median of %d: %.1f us (processor %.1f "
                "us)\n",
                what, reports, double(median(wall)) / 1e3, double(median(cpu)) / 1e3);
    return painted;
}

// Runs the worked example from the Scripts panel and switches Settings ›
// "Live demo" on: the demo is then composed again after every edit.
bool turnOnLiveDemo(TForm1& form)
{
    auto* scripts = form.findChild<QListWidget*>(QStringLiteral("ListBox2"));
    auto* live = form.findChild<QAction*>(QStringLiteral("Livedemo1"));
    if (scripts == nullptr || live == nullptr || scripts->count() == 0)
        return false;
    scripts->setCurrentRow(0);
    live->trigger();
    settle();
    return live->isChecked();
}

} // namespace

int main(int argc, char* argv[])
{
    g_sinceStart.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int reports = 400;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--reports") == 0)
            reports = std::max(1, std::atoi(argv[i + 1]));
    }
    HuevaneApplication app(argc, argv);
    // The program starts in a folder with the worked example as its one script.
    QTemporaryDir dir;
    // Its settings and recovery copies stay in that folder too.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
    const QString sheet = dir.filePath(QStringLiteral("sheet.bmp"));
    {
        QFile f(sheet);
        if (!f.open(QIODevice::WriteOnly) || f.write(testsupport::patternedSheet()) < 0)
            return 1;
        QFile script(dir.filePath(QStringLiteral("scripts/example.script")));
        if (!QDir(dir.path()).mkdir(QStringLiteral("scripts")) ||
            !script.open(QIODevice::WriteOnly) ||
            script.write(testsupport::kWorkedExampleScript) < 0)
            return 1;
    }
    QDir::setCurrent(dir.path());
    auto dialogs = std::make_unique<MeasuringDialogs>(sheet);
    MeasuringDialogs* measuring = dialogs.get();
    TForm1 form(std::move(dialogs));
    form.show();
    QTimer::singleShot(0, &form, [] {});
    while (measuring->firstOpenAtNs < 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    auto* picker = form.findChild<QWidget*>(QStringLiteral("Image3"));

    auto* demo = form.findChild<QWidget*>(QStringLiteral("Image7"));
    if (picker == nullptr || demo == nullptr)
        return 1;

    std::printf("window: start to open dialog %.1f ms\n", double(measuring->firstOpenAtNs) / 1e6);
    measureDrag(picker, demo, reports, "");
    // The drag is taken back, so that the second one starts from the same
    // document and history as the first: it ends on a colour its pointer
    // keeps returning to, and a drag starting there would make its step and
    // take it back at every other report, which the first drag never does.
    auto* undo = form.findChild<QAction*>(QStringLiteral("Undo1"));
    if (undo == nullptr || !undo->isEnabled())
        return 1;
    undo->trigger();
    settle();
    if (turnOnLiveDemo(form)) {
        const int composed = measureDrag(picker, demo, reports, " with the live demo");
        std::printf("window: the live demo painted %d times in %d reports\n", composed, reports);
    } else {
        std::printf("window: picker drag report with the live demo: not measured (no live demo "
                    "started)\n");
    }
    return 0;
}
