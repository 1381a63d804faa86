// SPDX-License-Identifier: MIT
#include "app/recent_menu.h"

#include "editor/settings_file.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString kKey = QStringLiteral("recent/sheets");

} // namespace

RecentMenu::RecentMenu(QMenu* menu, huevane::SettingsFile& settings, QObject* parent)
    : QObject(parent), m_menu(menu), m_settings(settings)
{
    // Menus hide their items' tooltips by default; here they tell apart files of the same name in
    // different folders.
    m_menu->setToolTipsVisible(true);
    m_recent.setPaths(m_settings.readFileNames(kKey));
    rebuild();
}

void RecentMenu::add(const QString& path)
{
    m_recent.add(path);
    keep();
}

void RecentMenu::remove(const QString& path)
{
    m_recent.remove(path);
    keep();
}

void RecentMenu::clear()
{
    m_recent.clear();
    keep();
}

// Writes once, however many changes were made while held, and not at all if there were none.
void RecentMenu::letGoWrites()
{
    m_held = false;
    if (m_unwritten)
        m_settings.sync();
    m_unwritten = false;
}

// Each change of the list ends here: the settings take the new paths at once, and only the sync to
// disk waits while writes are held.
void RecentMenu::keep()
{
    m_settings.writeFileNames(kKey, m_recent.paths());
    if (m_held)
        m_unwritten = true;
    else
        m_settings.sync();
    rebuild();
}

void RecentMenu::rebuild()
{
    // An item may be the one whose choice brought this about: it goes once
    // its signal is over.
    for (QAction* old : m_menu->actions()) {
        // The old item leaves the menu now but lives until the event loop runs again. Without its
        // name, a lookup of "Recent1" in the meantime cannot find it instead of the new one.
        m_menu->removeAction(old);
        old->setObjectName(QString());
        old->deleteLater();
    }
    int number = 0;
    for (const QString& path : m_recent.paths()) {
        // An & in a file name is shown, not taken for an accelerator.
        QAction* item = m_menu->addAction(
            QFileInfo(path).fileName().replace(QLatin1Char('&'), QLatin1String("&&")));
        item->setObjectName(QStringLiteral("Recent%1").arg(++number));
        item->setToolTip(QDir::toNativeSeparators(path));
        // The path is captured by copy, since a handler of chosen() may change the list it came
        // from.
        connect(item, &QAction::triggered, this, [this, path] { Q_EMIT chosen(path); });
    }
    m_menu->addSeparator();
    QAction* clear = m_menu->addAction(tr("&Clear list"));
    clear->setObjectName(QStringLiteral("Clearlist1"));
    clear->setEnabled(!m_recent.paths().isEmpty());
    connect(clear, &QAction::triggered, this, &RecentMenu::clearChosen);
}
