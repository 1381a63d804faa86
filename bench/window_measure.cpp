// Measures the real window under the offscreen platform: the time from the
// start of the program to its open dialog, and the median time of a picker
// drag report from the pointer event to the repainted window. Prints the
// figures; it judges nothing.

#include "app/dialogs.h"
#include "app/image_view.h"
#include "app/tform1.h"
#include "tests/support/sheet_builder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QElapsedTimer g_sinceStart;

// Answers the first open request with a sheet and notes when it came.
class MeasuringDialogs : public Dialogs
{
public:
    explicit MeasuringDialogs(QString sheet) : m_sheet(std::move(sheet)) {}
    qint64 firstOpenAtNs = -1;

    std::optional<QString> openFile(QWidget*, const QString&, const QStringList&) override
    {
        if (firstOpenAtNs < 0)
            firstOpenAtNs = g_sinceStart.nsecsElapsed();
        return m_sheet;
    }
    std::optional<QString> saveFile(QWidget*, const QString&, const QStringList&,
                                    const QString&) override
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

} // namespace

int main(int argc, char* argv[])
{
    g_sinceStart.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("sheet.bmp"));
    {
        QFile f(sheet);
        if (!f.open(QIODevice::WriteOnly) || f.write(testsupport::patternedSheet()) < 0)
            return 1;
    }
    auto dialogs = std::make_unique<MeasuringDialogs>(sheet);
    MeasuringDialogs* measuring = dialogs.get();
    TForm1 form(std::move(dialogs));
    form.show();
    QTimer::singleShot(0, &form, [] {});
    while (measuring->firstOpenAtNs < 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    auto* picker = form.findChild<QWidget*>(QStringLiteral("Image3"));
    if (picker == nullptr)
        return 1;

    // 100 drag reports over the picker, each moving all three sliders.
    constexpr int kReports = 100;
    std::vector<qint64> ns;
    ns.reserve(kReports);
    sendMouse(picker, QEvent::MouseButtonPress, QPoint(0, 191), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (int i = 0; i < kReports; ++i) {
        QElapsedTimer t;
        t.start();
        sendMouse(picker, QEvent::MouseMove, QPoint(i % 2 == 0 ? 0 : 100, i % 2 == 0 ? 0 : 191),
                  Qt::LeftButton);
        QCoreApplication::processEvents(); // the repaint of what the report changed
        ns.push_back(t.nsecsElapsed());
    }
    sendMouse(picker, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::NoButton);
    std::sort(ns.begin(), ns.end());
    std::printf("window: start to open dialog %.1f ms\n", double(measuring->firstOpenAtNs) / 1e6);
    std::printf("window: picker drag report to repaint, median of %d: %.1f us\n", kReports,
                double(ns[kReports / 2]) / 1e3);
    return 0;
}
