#pragma once

#include <QByteArray>
#include <QString>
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
        // A low surrogate in U+DC80..U+DCFF stands for a raw byte only on its
        // own: after a high surrogate it is the second half of a character
        // such as U+1F4E8 (D83D DCE8) and stays as it is.
        const auto isControl = [&text](qsizetype i) {
            const char16_t c = text[i].unicode();
            if (c >= 0xDC80 && c <= 0xDCFF)
                return i == 0 || !text[i - 1].isHighSurrogate();
            return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F);
        };
        qsizetype first = 0;
        while (first < text.size() && !isControl(first))
            ++first;
        if (first == text.size())
            return text;
        QString shown = text.left(first);
        shown.reserve(text.size() + 16);
        for (qsizetype i = first; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (!isControl(i))
                shown += text[i];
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
