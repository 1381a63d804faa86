// SPDX-License-Identifier: MIT
#include "editor/demo_runner.h"

#include "editor/model_text.h"
#include "editor/sheet_session.h"
#include "model/demo/script_parser.h"
#include "model/huevane_error.h"

#include <QFileInfo>

namespace huevane {

DemoRunner::DemoRunner(const SheetSession& session, QObject* parent)
    : QObject(parent), m_session(session)
{
    // A single shot with no delay fires once control is back in the event loop, so several changes
    // made in one go lead to one composition.
    m_due.setSingleShot(true);
    m_due.setInterval(0);
    connect(&m_due, &QTimer::timeout, this, &DemoRunner::composeDue);
    // Each of these signals can change what the script draws, so all three lead to the same slot.
    connect(&m_session, &SheetSession::documentChanged, this, &DemoRunner::documentChanged);
    connect(&m_session, &SheetSession::opened, this, &DemoRunner::documentChanged);
    connect(&m_session, &SheetSession::portraitModeChanged, this, &DemoRunner::documentChanged);
}

// The path and the script are stored only after parsing and composing have succeeded. If either
// throws, the previous script stays the current one.
DemoResult DemoRunner::runScript(const QString& path)
{
    DemoScript script = parseScript(toUtf8(path));
    DemoResult result =
        m_composer.compose(m_session.document(), script, m_session.oldPortraitLayout());
    m_scriptPath = path;
    m_script = std::move(script);
    return result;
}

void DemoRunner::requireScript() const
{
    if (!hasScript()) {
        throw HuevaneError(
            toUtf8(tr("No script has run yet: choose a script in the Scripts panel first.")));
    }
}

// Reads the script file again, so edits to it take effect; composeLive goes on with the script
// already parsed.
DemoResult DemoRunner::refresh()
{
    requireScript();
    return runScript(m_scriptPath);
}

void DemoRunner::setLive(bool on)
{
    if (on == m_live)
        return;
    m_live = on;
    // A composition still waiting must not run once live mode is off.
    if (!on)
        m_due.stop();
    Q_EMIT liveChanged(on);
    // Switching on schedules a first picture without waiting for an edit; after switching off, the
    // call does nothing.
    documentChanged();
}

void DemoRunner::documentChanged()
{
    if (m_live && hasScript())
        m_due.start();
}

DemoResult DemoRunner::composeLive()
{
    DemoResult result;
    composeLive(result);
    return result;
}

PictureRect DemoRunner::composeLive(DemoResult& shown)
{
    // This call does the work that a waiting timer would do, so the timer is stopped to avoid
    // composing twice.
    m_due.stop();
    requireScript();
    try {
        return m_composer.recompose(m_session.document(), *m_script, m_session.oldPortraitLayout(),
                                    shown);
    } catch (const HuevaneError&) {
        // Live mode ends on a failure, or every further edit would raise the error again. The
        // caller still gets the exception.
        setLive(false);
        throw;
    }
}

// The sheet "hero.bmp" with "walk.script" gives "hero-walk.png". Without a script it is
// "hero.png", and with neither name "demo.png".
QString demoPictureName(const QString& sheetFile, const QString& scriptFile)
{
    QString name = QFileInfo(sheetFile).completeBaseName();
    if (!scriptFile.isEmpty()) {
        QString script = QFileInfo(scriptFile).fileName();
        script.remove(QStringLiteral(".script"), Qt::CaseInsensitive);
        name += (name.isEmpty() ? QString() : QStringLiteral("-")) + script;
    }
    return (name.isEmpty() ? QStringLiteral("demo") : name) + QStringLiteral(".png");
}

} // namespace huevane
