// SPDX-License-Identifier: MIT
// The peer of the window's launch: a minimal Qt Widgets program that shows one
// label, ended at its first paint (first_paint_probe.h).

#include "first_paint_probe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const FirstPaintProbe probe;
    QLabel label(QStringLiteral("Huevane"));
    label.show();
    return app.exec();
}
