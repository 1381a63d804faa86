// SPDX-License-Identifier: MIT
#pragma once

#include "app/size_hint_warning_filter.h"

#include <QApplication>

// The application object. Its last-resort handler keeps any exception that a
// handler let through from crossing Qt's event loop: the text is shown in a
// message box and the loop goes on. The window's own error boundary normally
// catches everything first. Qt's warning that a platform keeps no window
// size hints is not written (SizeHintWarningFilter).
class HuevaneApplication : public QApplication
{
    Q_OBJECT
public:
    HuevaneApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    const SizeHintWarningFilter m_sizeHintWarnings;
};
