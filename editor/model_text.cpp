// SPDX-License-Identifier: MIT
#include "editor/model_text.h"

#include "model/huevane_error.h"
#include "model/io/utf8.h"

#include <algorithm>

namespace huevane {

namespace {

constexpr char16_t kFirstKept = 0xDC80;
constexpr char16_t kLastKept = 0xDCFF;

bool isKept(char16_t c)
{
    return c >= kFirstKept && c <= kLastKept;
}

} // namespace

std::string toUtf8(const QString& name)
{
    // Without kept bytes Qt's own conversion does; a kept byte is a lone surrogate to Qt, which
    // would write a replacement and lose the byte.
    if (!holdsKeptBytes(name)) {
        const QByteArray bytes = name.toUtf8();
        return std::string(bytes.constData(), size_t(bytes.size()));
    }
    std::string out;
    // Three bytes for each UTF-16 unit is the most this can take: a surrogate pair makes four
    // bytes from two units.
    out.reserve(size_t(name.size()) * 3);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (isKept(c)) {
            out += char(c - kFirstKept + 0x80);
        } else if (QChar::isHighSurrogate(c) && i + 1 < name.size() &&
                   QChar::isLowSurrogate(name[i + 1].unicode())) {
            utf8::append(out, QChar::surrogateToUcs4(c, name[i + 1].unicode()));
            // The low half is used up here. It may itself lie in the kept range, as in U+1F480
            // (D83D DC80), and would otherwise be written again as byte 0x80.
            ++i;
        } else if (QChar::isSurrogate(c)) {
            utf8::append(out, 0xFFFD); // as Qt writes a lone surrogate
        } else {
            utf8::append(out, c);
        }
    }
    return out;
}

QString toQString(std::string_view bytes)
{
    QString name;
    // UTF-16 never needs more units than the input has bytes: even a four-byte sequence gives only
    // two.
    name.reserve(qsizetype(bytes.size()));
    for (size_t i = 0; i < bytes.size();) {
        const auto b = std::uint8_t(bytes[i]);
        char32_t code = 0;
        if (b < 0x80) {
            name += QChar(b);
            ++i;
        } else if (const int n = utf8::sequenceLength(bytes, i, code); n > 0) {
            if (code >= 0x10000) {
                name += QChar(QChar::highSurrogate(code));
                name += QChar(QChar::lowSurrogate(code));
            } else {
                name += QChar(char16_t(code));
            }
            i += size_t(n);
        } else {
            // Only this one byte is consumed, so decoding resumes at the next, which may start a
            // valid sequence. Byte 0xFE becomes 0xDCFE.
            name += QChar(char16_t(kFirstKept + (b - 0x80)));
            ++i;
        }
    }
    return name;
}

QString fileNameFromNative(const QByteArray& bytes)
{
    return toQString(std::string_view(bytes.constData(), size_t(bytes.size())));
}

QByteArray nativeFileName(const QString& name)
{
    return QByteArray::fromStdString(toUtf8(name));
}

QString escapedText(const QString& text)
{
    // Escaping works on the model's bytes, so kept bytes go back to their raw form first and reach
    // escapeControls as the name had them.
    return toQString(HuevaneError::escapeControls(toUtf8(text)));
}

bool holdsKeptBytes(const QString& name)
{
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return isKept(c.unicode()); });
}

QByteArray toQByteArray(std::span<const std::uint8_t> bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

std::vector<std::uint8_t> toBytes(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return std::vector<std::uint8_t>(data, data + bytes.size());
}

} // namespace huevane
