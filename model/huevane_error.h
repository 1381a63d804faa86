#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace huevane {

// The one exception type of the core. It carries the text a user reads: the
// window's error boundary shows it in a message box, the command line prints it.
class HuevaneError : public std::exception
{
public:
    explicit HuevaneError(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}

    const QString& text() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

} // namespace huevane
