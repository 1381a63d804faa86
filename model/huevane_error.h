#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <exception>

namespace huevane {

// The one exception type of the core. It carries the text a user reads: the
// window's error boundary shows it in a message box, the command line prints it.
//
// Every message passes through here, so this is where control characters
// taken from files, names and scripts are made visible: a NUL would cut the
// text short, an escape sequence would drive the terminal, a line break would
// fake a line of its own. Line feed and carriage return are shown as \n and
// \r, the other C0 controls and DEL as \xHH, the C1 controls as \u00HH. A tab
// stays as it is: it is harmless white space, and a script's value may
// quote one. A byte of a file name that is not UTF-8 (kept as U+DC80..U+DCFF,
// see file_name.h) is shown as \xHH too, the byte it stands for.
class HuevaneError : public std::exception
{
public:
    explicit HuevaneError(const QString& text)
        : m_text(escapeControls(text)), m_utf8(m_text.toUtf8())
    {}

    const QString& text() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

    static QString escapeControls(const QString& text)
    {
        const auto isControl = [](char16_t c) {
            return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F) ||
                   (c >= 0xDC80 && c <= 0xDCFF);
        };
        if (std::none_of(text.cbegin(), text.cend(),
                         [&](QChar ch) { return isControl(ch.unicode()); }))
            return text;
        QString shown;
        shown.reserve(text.size() + 16);
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            if (!isControl(c))
                shown += ch;
            else if (c == u'\n')
                shown += QLatin1String("\\n");
            else if (c == u'\r')
                shown += QLatin1String("\\r");
            else if (c >= 0xDC80)
                shown += QLatin1String("\\x") + QString::number(c - 0xDC00, 16).toUpper();
            else
                shown += (c <= 0x7F ? QLatin1String("\\x") : QLatin1String("\\u00")) +
                         QString::number(c, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        }
        return shown;
    }

    // text cut to its first length characters and an ellipsis when it is
    // longer, whole characters only (a pair of surrogates is never split): a
    // value from a file as a message quotes it.
    static QString shortened(const QString& text, qsizetype length)
    {
        if (text.size() <= length)
            return text;
        const qsizetype cut = length - (text[length - 1].isHighSurrogate() ? 1 : 0);
        return text.left(cut) + QChar(0x2026);
    }

private:
    QString m_text;
    QByteArray m_utf8;
};

} // namespace huevane
