// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

// The application object. Its last-resort handler keeps any exception that a
// handler let through from crossing Qt's event loop: the text is shown in a
// message box and the loop goes on. The window's own error boundary normally
// catches everything first.
class HuevaneApplication : public QApplication
{
    Q_OBJECT
public:
    HuevaneApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
