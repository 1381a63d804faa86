// SPDX-License-Identifier: MIT
#pragma once

// The caption a menu item shows: its text with the & that marks its
// accelerator taken out (and && shown as &).

#include <QAction>
#include <QString>

namespace testsupport {

inline QString shownText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

inline QString caption(const QAction* action)
{
    return shownText(action->text());
}

} // namespace testsupport
