// SPDX-License-Identifier: MIT
// The real window in a process of its own, for the tests of recovery after a
// crash; the dialogs are the tests' fakes, answered from the command line.
//
//   recovery_window edit SHEET OUT [drag]
//       opens SHEET, changes a colour (with drag: and keeps dragging a slider,
//       never releasing it), waits until the recovery copy holds the sheet as
//       it is, writes those bytes to OUT, prints "ready" and waits to be
//       killed.
//   recovery_window start ANSWER OUT
//       starts as the program does, answers every recovery question with
//       ANSWER (recover, discard or later), writes the open sheet's bytes to
//       OUT and prints the questions, the messages, the caption and the
//       history's first row, then ends as a closed window does.

#define HUEVANE_KEEP_GIVEN_FOLDERS
#include "app/tform1.h"
#include "editor/model_text.h"
#include "editor/recovery_file.h"
#include "editor/recovery_store.h"
#include "support/components.h"
#include "support/fake_dialogs.h"
#include "support/palette_panel.h"
#include "support/pointer_events.h"
#include "support/slider_thumb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QUndoStack>
#include <cstdio>

using namespace testsupport;

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

bool writeOut(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The sheet bytes of the one recovery copy in the folder, or nothing.
QByteArray keptBytes()
{
    const QByteArray folder = huevane::RecoveryStore::defaultFolder();
    const QStringList names =
        QDir(QFile::decodeName(folder)).entryList({QStringLiteral("*.recovery")}, QDir::Files);
    if (names.size() != 1)
        return {};
    QFile file(QFile::decodeName(folder) + QLatin1Char('/') + names[0]);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    try {
        return huevane::RecoveryFile::decode(file.readAll()).sheet;
    } catch (const std::exception&) {
        return {};
    }
}

int edit(TForm1& form, const QString& out, bool dragging)
{
    if (!QTest::qWaitFor([&form] { return form.session().isOpen(); }, 10000))
        return 3;
    const QByteArray opened = huevane::toQByteArray(form.session().document().bytes());
    click(component<QWidget>(form, "Image2"), cellOf(37));
    auto* slider = component<TrackBarWidget>(form, "TrackBar1");
    const QPoint thumb = thumbOf(slider).center();
    const QPoint step = slider->orientation() == Qt::Horizontal ? QPoint(6, 0) : QPoint(0, 6);
    press(slider, thumb);
    for (int i = 1; i <= 8; ++i)
        drag(slider, thumb + i * step);
    if (!dragging)
        release(slider, thumb + 8 * step);
    const QByteArray now = huevane::toQByteArray(form.session().document().bytes());
    if (now == opened)
        return 4;
    if (!QTest::qWaitFor([&now] { return keptBytes() == now; }, 10000))
        return 5;
    if (!writeOut(out, now))
        return 6;
    say(QStringLiteral("ready"));
    for (;;)
        QTest::qWait(1000);
}

int start(TForm1& form, DialogLog& log, const QString& out)
{
    QTest::qWait(200);
    for (const QString& q : std::as_const(log.recoveryQuestions))
        say(QStringLiteral("question: ") + QString(q).replace(QLatin1Char('\n'), QLatin1Char('|')));
    for (const QString& m : std::as_const(log.messages))
        say(QStringLiteral("message: ") + m);
    say(QStringLiteral("caption: ") + form.windowTitle());
    say(QStringLiteral("first row: ") + form.session().history().baseLabel());
    say(QStringLiteral("steps: %1").arg(form.session().history().stack().count()));
    return writeOut(out, huevane::toQByteArray(form.session().document().bytes())) ? 0 : 6;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3)
        return 2;
    DialogLog log;
    const QString answer = args[1];
    for (int i = 0; i < 4; ++i) {
        log.recoveryAnswers.push_back(answer == QLatin1String("recover")   ? RecoveryAnswer::Recover
                                      : answer == QLatin1String("discard") ? RecoveryAnswer::Discard
                                                                           : RecoveryAnswer::Later);
    }
    TForm1 form(std::make_unique<FakeDialogs>(log));
    if (args[0] == QLatin1String("edit"))
        form.setStartupSheet(args[1]);
    form.show();
    if (args[0] == QLatin1String("edit"))
        return edit(form, args[2], args.value(3) == QLatin1String("drag"));
    return start(form, log, args[2]);
}
