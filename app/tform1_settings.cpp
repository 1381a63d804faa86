// SPDX-License-Identifier: MIT
// What the window keeps between runs (the settings file, editor/settings_file.h):
// the recent sheets, the layout, the settings items, the zoom factor and the
// file dialogs' folders, taken up at start and written at a clean exit.

#include "app/demo_panel.h"
#include "app/history_panel.h"
#include "app/palette_panel.h"
#include "app/recent_menu.h"
#include "app/scripts_panel.h"
#include "app/sheet_panel.h"
#include "app/tform1.h"
#include "app/window_layout.h"
#include "app/zoom_panel.h"
#include "editor/model_text.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// wireSettings() reads the first three keys and storeSettings() writes them, so both must use the
// same constant. Changing the text of a key makes values kept under the old one unreadable, and
// the defaults apply again.
const QString kPortraitMode = QStringLiteral("settings/oldPortraitLayout");
const QString kLiveDemo = QStringLiteral("settings/liveDemo");
const QString kZoom = QStringLiteral("zoom/factor");
const QString kScriptsFolder = QStringLiteral("folders/scripts");

QString folderKey(const QString& dialog)
{
    // For example, a dialog named "open" gives "folders/open". A dialog named "scripts" would
    // share its entry with kScriptsFolder.
    return QStringLiteral("folders/") + dialog;
}

// Switches item through its own handler when kept says otherwise.
void takeUp(QAction* item, bool kept)
{
    // trigger() flips a checkable item and emits triggered, so its handler runs as for a click.
    // Without the comparison an item already in the kept state would be flipped out of it.
    if (item->isChecked() != kept)
        item->trigger();
}

} // namespace

void TForm1::wireSettings()
{
    // The constructor records the present places as those Resetlayout1Click() returns to, so it
    // must run before restore() moves anything.
    m_layout = std::make_unique<WindowLayout>(
        this, QList<WindowLayout::Panel>{{m_palettePanel, Palette9},
                                         {m_sheetPanel, Spritesheet1},
                                         {m_scriptsPanel, Scripts1},
                                         {m_demoPanel, Demo1},
                                         {m_historyPanel, History1},
                                         {m_zoomPanel, Zoom1}});
    m_layout->restore(m_settings);
    // The layout sets the panels' menu items with setChecked(), which emits no triggered signal,
    // so these two panels are brought up to date by hand.
    m_demoPanel->fitToRoom();
    m_zoomPanel->showZoom();
    takeUp(Oldtarselportraitmode1, m_settings.readBool(kPortraitMode, false));
    takeUp(Livedemo1, m_settings.readBool(kLiveDemo, false));
    const int factor = m_settings.readInt(kZoom, huevane::ZoomView::kMinFactor,
                                          huevane::ZoomView::kMaxFactor, m_zoom.factor());
    // zoomBy() takes a difference: with the factor at 4 and 6 kept, it is called with 2. When
    // nothing is kept, the fallback is the current factor and the difference is 0.
    m_zoom.zoomBy(factor - m_zoom.factor());

    m_recentMenu = new RecentMenu(OpenRecent1, m_settings, this);
    on(m_recentMenu, &RecentMenu::chosen, &TForm1::OpenRecent1Click);
    on(m_recentMenu, &RecentMenu::clearChosen, &TForm1::Clearlist1Click);
    // The path is read when the signal comes, so after a save under a new name it is the new path
    // that is added.
    const auto remember = [this] {
        m_recentMenu->add(huevane::toQString(m_session.document().path()));
    };
    connect(&m_session, &huevane::SheetSession::opened, m_recentMenu, remember);
    connect(&m_session, &huevane::SheetSession::saved, m_recentMenu, remember);
}

void TForm1::OpenRecent1Click(const QString& path)
{
    // Asked first, so that a refusal leaves both the document and the recent list untouched.
    if (!mayDropDocument())
        return;
    if (!huevane::fileExists(huevane::toUtf8(path))) {
        // Removed before the throw, because nothing after the throw runs and the dead entry would
        // stay in the menu.
        m_recentMenu->remove(path);
        throw huevane::HuevaneError(
            huevane::toUtf8(tr("Cannot open \"%1\": the file is not there any more; it is taken "
                               "off the recent sheets.")
                                .arg(path)));
    }
    openSheet(path);
}

void TForm1::Clearlist1Click()
{
    m_recentMenu->clear();
}

QString TForm1::chosenScriptsFolder() const
{
    return m_settings.readString(kScriptsFolder);
}

void TForm1::keepScriptsFolder(const QString& folder)
{
    m_settings.write(kScriptsFolder, folder);
}

void TForm1::Resetlayout1Click()
{
    // Needs the same follow-up as the restore in wireSettings(), for the same reason.
    m_layout->reset();
    m_demoPanel->fitToRoom();
    m_zoomPanel->showZoom();
}

void TForm1::storeSettings()
{
    m_layout->store(m_settings);
    m_settings.write(kPortraitMode, Oldtarselportraitmode1->isChecked());
    m_settings.write(kLiveDemo, Livedemo1->isChecked());
    m_settings.write(kZoom, m_zoom.factor());
    m_settings.sync();
}

QString TForm1::dialogFolder(const QString& dialog) const
{
    // A kept folder may have been deleted or unmounted since, so it is used only if it is still a
    // directory.
    const QString kept = m_settings.readString(folderKey(dialog));
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QDir::currentPath();
}

void TForm1::keepDialogFolder(const QString& dialog, const QString& chosen)
{
    // Keeps the folder that holds the chosen file: "/home/art/a.gpl" gives "/home/art". A folder
    // passed without a trailing slash would give its parent.
    m_settings.write(folderKey(dialog), QFileInfo(chosen).absolutePath());
}
