// SPDX-License-Identifier: MIT
#include "app/huevane_application.h"

#include "app/lazy_overflow_style.h"

#include "editor/model_text.h"
#include "editor/translated_message.h"
#include "model/huevane_error.h"
#include "model/version.h"

#include <QIcon>
#include <QImageReader>
#include <QMessageBox>

HuevaneApplication::HuevaneApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Huevane"));
    setApplicationVersion(QStringLiteral(HUEVANE_VERSION));
    // The desktop entry and the icon are named after the application id:
    // under Wayland the dock finds both through the desktop file name, under
    // X11 through the window's icon and its class, "Huevane".
    setDesktopFileName(QStringLiteral(HUEVANE_APP_ID));
    setWindowIcon(QIcon::fromTheme(QStringLiteral(HUEVANE_APP_ID)));
    QImageReader::setAllocationLimit(64);
    setStyle(new LazyOverflowStyle);
}

bool HuevaneApplication::notify(QObject* receiver, QEvent* event)
{
    QString text;
    try {
        return QApplication::notify(receiver, event);
    } catch (const huevane::HuevaneError& e) {
        text = huevane::translatedMessage(e);
    } catch (const std::exception& e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = tr("An unexpected error occurred.");
    }
    QMessageBox::warning(activeWindow(), QString(), text);
    return false;
}
