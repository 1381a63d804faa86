// SPDX-License-Identifier: MIT
#include "app/panel_focus.h"

#include <QWidget>

namespace {

// The first descendant of panel in the focus chain that Tab reaches.
QWidget* firstTabStop(QWidget* panel)
{
    // The focus chain is a ring through the whole window, so the walk starts after panel, meets
    // other panels' widgets too and ends on coming back to panel.
    QWidget* w = panel->nextInFocusChain();
    for (; w != panel && w != nullptr; w = w->nextInFocusChain()) {
        if (panel->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(panel->window()))
            return w;
    }
    return nullptr;
}

} // namespace

void focusNextPanel(const QList<QWidget*>& panels, bool backwards)
{
    const qsizetype n = panels.size();
    if (n == 0)
        return;
    const QWidget* focused = panels.front()->window()->focusWidget();
    // With focus in no panel, these starts make the first step land on an end: of three panels,
    // forwards (2 + 1) % 3 = 0, backwards (0 + 2) % 3 = 2.
    qsizetype current = backwards ? 0 : n - 1;
    for (qsizetype i = 0; i < n; ++i) {
        if (focused != nullptr && panels[i]->isAncestorOf(focused))
            current = i;
    }
    // Step n comes back to the current panel, so a lone usable panel still gets its first stop
    // focused.
    for (qsizetype step = 1; step <= n; ++step) {
        const qsizetype i = (current + (backwards ? n - step : step)) % n;
        if (QWidget* stop = firstTabStop(panels[i])) {
            stop->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}
