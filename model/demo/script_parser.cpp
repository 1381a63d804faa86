#include "model/demo/script_parser.h"

#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/io/safe_file.h"
#include "model/sheet/sheet_format.h"

#include <QDir>
#include <limits>

namespace huevane {

namespace {

constexpr qint64 kDecimalLimit = std::numeric_limits<qint32>::max();
constexpr qint64 kHexLimit = std::numeric_limits<quint32>::max();
// Longer texts are cut in messages: a run of a million digits is no use in a message box.
constexpr qsizetype kShownTextLength = 64;

[[noreturn]] void invalidInteger(const QString& text)
{
    throw HuevaneError(QStringLiteral("'%1' is not a valid integer value")
                           .arg(HuevaneError::shortened(text, kShownTextLength)));
}

int digitValue(QChar ch, int base)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (base == 16 && c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (base == 16 && c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The colour value of a "Background(" number written RRGGBB: red and blue
// bytes swapped. Only the low 24 bits count.
ColorValue backgroundColor(qint32 v)
{
    const quint32 rgb = quint32(v) & 0xFFFFFFu;
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}

} // namespace

DemoScript parseScript(const QString& path)
{
    if (!fileExists(path)) {
        throw HuevaneError(
            QStringLiteral("File not found: \"%1\"").arg(QDir::toNativeSeparators(path)));
    }
    // Read whole: the file is closed before the first line is looked at.
    return parseScriptText(readWholeFile(path, ScriptParser::kMaxScriptSize));
}

DemoScript parseScriptText(const QByteArray& bytes)
{
    DemoScript script;
    ScriptParser(script).parse(bytes);
    return script;
}

void ScriptParser::parse(const QByteArray& bytes)
{
    m_script = DemoScript();
    if (bytes.size() > kMaxScriptSize) {
        throw HuevaneError(QStringLiteral("The script has %1 bytes, more than the %2 a script "
                                          "may have.")
                               .arg(groupedNumber(bytes.size()), groupedNumber(kMaxScriptSize)));
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    const qsizetype n = text.size();
    qsizetype start = 0;
    m_lineNumber = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        ++m_lineNumber;
        m_line = text.mid(start, end - start);
        m_line.remove(QLatin1Char(' '));
        parseLine();
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}

void ScriptParser::parseLine()
{
    const auto begins = [this](const char* keyword) {
        return m_line.startsWith(QLatin1String(keyword));
    };
    if (begins("//"))
        return;
    const bool portrait = begins("Portrait(");
    if (portrait || begins("Copy(")) {
        const int index = m_script.commandCount;
        if (index >= kCommandTableSize) {
            throw HuevaneError(QStringLiteral("Line %1 is command line %2 of the script, and a "
                                              "script may have at most %3 command lines.")
                                   .arg(groupedNumber(m_lineNumber),
                                        groupedNumber(kCommandTableSize + 1),
                                        groupedNumber(kCommandTableSize)));
        }
        m_script.commands[index].kind = portrait ? kPortraitCommand : kCopyCommand;
        storeCommandValues(index);
        m_script.commandCount = index + 1;
    } else if (begins("Col(")) {
        m_script.columns = quint8(decimalArgument() & 0xFF);
    } else if (begins("XPadding(")) {
        m_script.xPadding = decimalArgument();
    } else if (begins("YPadding(")) {
        m_script.yPadding = decimalArgument();
    } else if (begins("Background(")) {
        m_script.backgroundColor = backgroundColor(hexArgument());
    } else if (begins("Palettes(")) {
        m_script.paletteLimit = decimalArgument() % 8;
    }
}

qsizetype ScriptParser::argumentStart() const
{
    return m_line.indexOf(QLatin1Char('(')) + 1;
}

void ScriptParser::missingParenthesis() const
{
    throw HuevaneError(QStringLiteral("Line %1 of the script has no \")\" after its \"(\".")
                           .arg(groupedNumber(m_lineNumber)));
}

qint32 ScriptParser::decimalArgument()
{
    return qint32(readNumber(10, kDecimalLimit, QString()));
}

qint32 ScriptParser::hexArgument()
{
    return qint32(quint32(readNumber(16, kHexLimit, QStringLiteral("$"))));
}

// The text is converted after every character, so every beginning of the
// argument must be a number: the first character that breaks this is named in
// the message together with what came before it.
qint64 ScriptParser::readNumber(int base, qint64 limit, const QString& prefix)
{
    QString text = prefix;
    qint64 value = 0;
    const qsizetype n = m_line.size();
    for (qsizetype i = argumentStart(); i < n; ++i) {
        const QChar ch = m_line[i];
        if (ch == u')') {
            if (text.size() == prefix.size())
                invalidInteger(text);
            return value;
        }
        text += ch;
        const int digit = digitValue(ch, base);
        if (digit < 0) {
            if (ch.isHighSurrogate() && i + 1 < n && m_line[i + 1].isLowSurrogate())
                text += m_line[i + 1];
            invalidInteger(text);
        }
        value = value * base + digit;
        if (value > limit)
            invalidInteger(text);
    }
    missingParenthesis();
}

void ScriptParser::storeCommandValues(int index)
{
    QString digits;
    int field = 1;
    const qsizetype n = m_line.size();
    for (qsizetype i = argumentStart(); i < n; ++i) {
        const QChar ch = m_line[i];
        if (ch.unicode() >= u'0' && ch.unicode() <= u'9') {
            digits += ch;
        } else if (ch == u',' || ch == u')') {
            storeValue(index, field++, digits);
            if (ch == u')')
                return;
            digits.clear();
        }
    }
    missingParenthesis();
}

void ScriptParser::storeValue(int index, int field, const QString& digits)
{
    qint64 value = 0;
    for (const QChar ch : digits) {
        value = value * 10 + (ch.unicode() - u'0');
        if (value > kDecimalLimit)
            invalidInteger(digits);
    }
    if (digits.isEmpty())
        invalidInteger(digits);
    if (field <= kCommandValueCount)
        m_script.commands[index].values[field - 1] = qint32(value);
}

} // namespace huevane
