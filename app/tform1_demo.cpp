// SPDX-License-Identifier: MIT
// The window's handlers of the demo scripts: the Scripts panel's list and
// its folder, the runs, Refresh and the live demo, and saving the picture.

#include "app/demo_panel.h"
#include "app/dialogs.h"
#include "app/save_target.h"
#include "app/scripts_panel.h"
#include "app/tform1.h"
#include "editor/model_text.h"
#include "editor/script_failure.h"
#include "editor/script_folder.h"
#include "model/demo/demo_export.h"
#include "model/demo/script_catalogue.h"

#include <QDir>
#include <QTimer>

QString TForm1::scriptsFolder() const
{
    const QString sheet =
        m_session.isOpen() ? huevane::toQString(m_session.document().path()) : QString();
    return huevane::findScriptFolder(
        huevane::ScriptFolderPlaces::fromEnvironment(chosenScriptsFolder(), m_StartDir, sheet));
}

void TForm1::RefreshDemoList()
{
    const QString folder = scriptsFolder();
    m_scriptsPanel->showScripts(folder,
                                huevane::searchScripts(huevane::toUtf8(folder), "*.script"));
}

void TForm1::Button5Click()
{
    RefreshDemoList();
}

void TForm1::Scriptsfolder1Click()
{
    const std::optional<QString> folder =
        m_dialogs->chooseFolder(this, tr("Scripts Folder"), m_scriptsPanel->folder());
    if (!folder)
        return;
    keepScriptsFolder(*folder);
    RefreshDemoList();
}

void TForm1::ListBox2DblClick()
{
    const std::optional<QString> script = m_scriptsPanel->chosenScript();
    if (!script)
        return;
    try {
        DemoSpriteDraw(*script);
        m_shownScript = *script;
    } catch (const huevane::HuevaneError& e) {
        // The list goes back to the script whose picture is shown, once the
        // list has finished with the selection that ran this one.
        QTimer::singleShot(0, m_scriptsPanel, [panel = m_scriptsPanel, shown = m_shownScript] {
            panel->selectScript(shown);
        });
        reportScriptError(e, *script, true);
    }
}

void TForm1::DemoSpriteDraw(const QString& path)
{
    showDemo(m_demo.runScript(path));
}

void TForm1::Button6Click()
{
    try {
        showDemo(m_demo.refresh());
    } catch (const huevane::HuevaneError& e) {
        if (!m_demo.hasScript())
            throw;
        reportScriptError(e, m_demo.scriptPath(), true);
    }
}

void TForm1::composeLiveDemo()
{
    try {
        m_demoPanel->showLiveDemo(
            [this](huevane::DemoResult& shown) { return m_demo.composeLive(shown); },
            m_demo.hasScript());
    } catch (const huevane::HuevaneError& e) {
        if (!m_demo.hasScript())
            throw;
        // The live demo composes the script as its last run read it, which
        // parsed: the failure lies in no line of the file.
        reportScriptError(e, m_demo.scriptPath(), false);
    }
}

void TForm1::reportScriptError(const huevane::HuevaneError& error, const QString& path,
                               bool withLine)
{
    const std::optional<int> line =
        withLine ? huevane::scriptFileFailureLine(path) : std::optional<int>();
    reportError(huevane::scriptFailureText(huevane::translatedMessage(error),
                                           m_scriptsPanel->scriptName(path), line));
}

void TForm1::showDemo(huevane::DemoResult result)
{
    // Only a finished run changes the Demo panel; "Refresh" is there once a
    // script has run.
    m_demoPanel->showDemo(std::move(result), m_demo.hasScript());
}

void TForm1::Image5DblClick()
{
    const huevane::Picture* picture = m_demoPanel->composedPicture();
    if (picture == nullptr) {
        throw huevane::HuevaneError(huevane::toUtf8(
            tr("There is no demo picture yet: choose a script in the Scripts panel first.")));
    }
    huevane::requirePixels(*picture);
    // Offered in the folder the last picture went to, under the sheet's and
    // the script's names.
    const QString sheet =
        m_session.isOpen() ? huevane::toQString(m_session.document().path()) : QString();
    const QString offered = QDir(dialogFolder(QStringLiteral("demo")))
                                .filePath(huevane::demoPictureName(sheet, m_demo.scriptPath()));
    const std::optional<QString> path = huevane::confirmedSaveTarget(
        *m_dialogs, this,
        m_dialogs->saveFile(this, tr("Save Demo Picture"), offered,
                            {tr("PNG picture (*.png)"), tr("BMP file (*.bmp)")},
                            QStringLiteral("png")),
        sheet, huevane::OverOpenSheet::Refused);
    if (!path)
        return;
    keepDialogFolder(QStringLiteral("demo"), *path);
    const std::string file = huevane::toUtf8(*path);
    huevane::writePictureFile(file, *picture, huevane::pictureFormatFor(file));
}
