#include "model/io/file_name.h"

#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace huevane {

namespace {

constexpr char16_t kFirstKept = 0xDC80;
constexpr char16_t kLastKept = 0xDCFF;

bool isKept(char16_t c)
{
    return c >= kFirstKept && c <= kLastKept;
}

void appendUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at bytes[i] (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF), or 0.
int sequenceLength(const QByteArray& bytes, qsizetype i, char32_t& code)
{
    const auto at = [&](qsizetype k) { return quint8(bytes[k]); };
    const quint8 lead = at(i);
    int length = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const quint8 next = at(i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QByteArray nativeFileName(const QString& name)
{
    if (!holdsKeptBytes(name))
        return name.toUtf8();
    QByteArray out;
    out.reserve(name.size() * 3);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (isKept(c)) {
            out += char(c - kFirstKept + 0x80);
        } else if (QChar::isHighSurrogate(c) && i + 1 < name.size() &&
                   QChar::isLowSurrogate(name[i + 1].unicode())) {
            appendUtf8(out, QChar::surrogateToUcs4(c, name[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            appendUtf8(out, 0xFFFD); // as Qt writes a lone surrogate
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

QString fileNameFromNative(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const quint8 b = quint8(bytes[i]);
        char32_t code = 0;
        if (b < 0x80) {
            name += QChar(b);
            ++i;
        } else if (const int n = sequenceLength(bytes, i, code); n > 0) {
            if (code >= 0x10000) {
                name += QChar(QChar::highSurrogate(code));
                name += QChar(QChar::lowSurrogate(code));
            } else {
                name += QChar(char16_t(code));
            }
            i += n;
        } else {
            name += QChar(char16_t(kFirstKept + (b - 0x80)));
            ++i;
        }
    }
    return name;
}

bool holdsKeptBytes(const QString& name)
{
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return isKept(c.unicode()); });
}

bool fileExists(const QString& name)
{
    struct stat entry = {};
    return ::stat(nativeFileName(name).constData(), &entry) == 0;
}

QString absoluteFileName(const QString& name)
{
    if (name.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(name);
    const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    const QString folder = cwd ? fileNameFromNative(QByteArray(cwd.get())) : QDir::currentPath();
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

} // namespace huevane
