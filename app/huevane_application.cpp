#include "app/huevane_application.h"

#include "editor/model_text.h"
#include "model/huevane_error.h"
#include "model/version.h"

#include <QImageReader>
#include <QMessageBox>

HuevaneApplication::HuevaneApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Huevane"));
    setApplicationVersion(QStringLiteral(HUEVANE_VERSION));
    QImageReader::setAllocationLimit(64);
}

bool HuevaneApplication::notify(QObject* receiver, QEvent* event)
{
    QString text;
    try {
        return QApplication::notify(receiver, event);
    } catch (const huevane::HuevaneError& e) {
        text = huevane::toQString(e.text());
    } catch (const std::exception& e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = QStringLiteral("An unexpected error occurred.");
    }
    QMessageBox::warning(activeWindow(), QString(), text);
    return false;
}
