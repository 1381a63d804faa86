// SPDX-License-Identifier: MIT
#pragma once

#include "model/demo/demo_composer.h"
#include "model/demo/demo_script.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

namespace huevane {

class SheetSession;

// The demo scripts run on the session's document: a run of a chosen script,
// Refresh (the last script that ran, read again and composed on the document
// as it is now) and the live demo, which composes that script again after
// every change of the document (an edit, a preview, a band move, another
// sheet opened, the portrait setting switched).
//
// The live demo never slows an edit: the changes of one turn of the event loop
// (a slider or picker drag writes several times a turn) ask for one
// composition, which composeDue announces once the turn's events are done. It
// composes with the script as its last run read it, so a drag never reads a
// file.
class DemoRunner : public QObject
{
    Q_OBJECT
public:
    explicit DemoRunner(const SheetSession& session, QObject* parent = nullptr);

    // Reads, parses and composes the script file at path. Once it has
    // succeeded, it is the script that Refresh and the live demo compose.
    // Throws HuevaneError (the last script then stays as it was).
    DemoResult runScript(const QString& path);
    // Whether a script has run, so that Refresh has one to run again.
    bool hasScript() const { return m_script.has_value(); }
    // The file of the last script that ran; empty before the first.
    const QString& scriptPath() const { return m_scriptPath; }
    // Runs the last script again: read from its file anew, composed on the
    // document as it is now. Throws HuevaneError when no script has run.
    DemoResult refresh();

    bool isLive() const { return m_live; }
    // Switching the live demo on asks for a composition at once.
    void setLive(bool on);
    // The live demo's composition: the last script, as last read, on the
    // document; throws HuevaneError when no script has run. A failure switches the live demo off
    // (liveChanged) before it throws, so that one message tells it.
    DemoResult composeLive();
    // The same made in shown, the picture the last composition gave, which
    // only the cells that changed are drawn again in where the rest stays
    // (DemoComposer::recompose); answers the part of it that changed. On a
    // failure shown stays as it was.
    PictureRect composeLive(DemoResult& shown);

Q_SIGNALS:
    // The live demo has a composition to make: answer with composeLive().
    void composeDue();
    void liveChanged(bool on);

private:
    void documentChanged();
    void requireScript() const;

    const SheetSession& m_session;
    DemoComposer m_composer;
    QString m_scriptPath;
    std::optional<DemoScript> m_script;
    bool m_live = false;
    // Zero-time and single: every change of one turn restarts it.
    QTimer m_due;
};

// The name a demo picture of the sheet at sheetFile, drawn by the script at
// scriptFile, is offered under: "SHEET-SCRIPT.png" ("sample-walk.png"); the
// script's part is left out while no script has run.
QString demoPictureName(const QString& sheetFile, const QString& scriptFile);

} // namespace huevane
