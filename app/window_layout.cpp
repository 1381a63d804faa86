// SPDX-License-Identifier: MIT
#include "app/window_layout.h"

#include "app/screen_fit.h"
#include "editor/settings_file.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// A panel named "Panel9" has its place under "panels/Panel9/position". The object name is part of
// the key, so renaming a panel loses its kept place.
QString panelKey(const QWidget* panel, const char* what)
{
    return QStringLiteral("panels/%1/%2").arg(panel->objectName(), QLatin1String(what));
}

// Whether the window, frame included, lies whole on one screen's free room.
bool fitsAScreen(QRect frame)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [frame](const QScreen* screen) {
        return screen->availableGeometry().contains(frame);
    });
}

} // namespace

WindowLayout::WindowLayout(QWidget* window, QList<Panel> panels)
    : m_window(window), m_panels(std::move(panels)), m_firstGeometry(window->pos(), window->size())
{
    // isHidden() tells whether the panel itself was hidden; isVisible() would be false for each
    // panel while the window is not yet shown. The places are pushed in panel order, and reset()
    // pairs them by index.
    for (const Panel& p : std::as_const(m_panels))
        m_firstPlaces.push_back({p.panel->pos(), !p.panel->isHidden()});
}

void WindowLayout::restore(const huevane::SettingsFile& settings)
{
    const std::optional<QPoint> position = settings.readPoint(QStringLiteral("window/position"));
    const std::optional<QSize> size = settings.readSize(QStringLiteral("window/size"));
    // Position and size are used together or not at all. If one is missing, or the screen they
    // fitted is gone, the window stays as it is.
    if (position && size && fitsAScreen(QRect(*position, *size))) {
        m_window->move(*position);
        m_window->resize(*size);
    }
    for (const Panel& p : std::as_const(m_panels)) {
        const std::optional<QPoint> at = settings.readPoint(panelKey(p.panel, "position"));
        // Each value falls back on its own: a panel with a kept position but no "shown" entry
        // moves and keeps its present visibility.
        place(p, {at.value_or(p.panel->pos()),
                  settings.readBool(panelKey(p.panel, "shown"), !p.panel->isHidden())});
    }
}

void WindowLayout::store(huevane::SettingsFile& settings) const
{
    settings.writePoint(QStringLiteral("window/position"), m_window->pos());
    settings.writeSize(QStringLiteral("window/size"), m_window->size());
    for (const Panel& p : m_panels) {
        settings.writePoint(panelKey(p.panel, "position"), p.panel->pos());
        settings.write(panelKey(p.panel, "shown"), !p.panel->isHidden());
    }
}

void WindowLayout::reset()
{
    QRect frame = m_firstGeometry;
    // The first geometry may not suit the screen the window is on now, so it is fitted to that
    // one; without a screen it is used as recorded.
    if (const QScreen* screen = m_window->screen())
        frame = fitFrame(frame, screen->availableGeometry());
    m_window->move(frame.topLeft());
    m_window->resize(frame.size());
    for (qsizetype i = 0; i < m_panels.size(); ++i)
        place(m_panels[i], m_firstPlaces[i]);
}

void WindowLayout::place(const Panel& panel, Place where)
{
    panel.panel->move(where.position);
    panel.panel->setVisible(where.shown);
    // setChecked() does not emit triggered, so a handler wired to that signal does not toggle the
    // panel back.
    if (panel.item != nullptr)
        panel.item->setChecked(where.shown);
}
