// SPDX-License-Identifier: MIT
#include "editor/settings_file.h"

#include "editor/model_text.h"
#include "model/io/file_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <cstdio>

namespace huevane {

namespace {

// More than any settings file of this program holds.
constexpr qint64 kMaxSize = 1024 * 1024;

// Going through text lets a value count whether it was read from the file or set as a number.
// Empty text, "1.5" and numbers too large for an int give nothing.
std::optional<int> numberOf(const QVariant& value)
{
    bool ok = false;
    const int n = value.toString().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// "x y" as two numbers, or nothing.
std::optional<std::pair<int, int>> pairOf(const QVariant& value)
{
    // Empty parts are kept, so "3  4" with two spaces splits into three and is refused.
    const QStringList parts = value.toString().split(QLatin1Char(' '));
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> a = numberOf(parts[0]);
    const std::optional<int> b = numberOf(parts[1]);
    if (!a || !b)
        return std::nullopt;
    return std::pair(*a, *b);
}

} // namespace

QString SettingsFile::defaultPath()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = QDir::isAbsolutePath(config)
                             ? config
                             : qEnvironmentVariable("HOME") + QStringLiteral("/.config");
    return base + QStringLiteral("/huevane/huevane.conf");
}

SettingsFile::SettingsFile(QString path) : m_path(std::move(path))
{
    read();
    if (!m_problem.isEmpty())
        std::fprintf(stderr, "huevane: %s.\n", qPrintable(m_problem));
}

void SettingsFile::read()
{
    // A missing file is reported but leaves m_writable alone, so that sync() can create it.
    if (!QFileInfo::exists(m_path)) {
        m_problem =
            QStringLiteral("no settings file \"%1\" yet; the defaults are used").arg(m_path);
        return;
    }
    // Text that fails the check is treated as a format error, and QSettings never gets to parse
    // it.
    QSettings::Status status = damagedText() ? QSettings::FormatError : QSettings::NoError;
    if (status == QSettings::NoError) {
        const QSettings settings(m_path, QSettings::IniFormat);
        status = settings.status();
        if (status == QSettings::NoError) {
            // Everything is copied into m_values; the read and write methods work on that map, and
            // the file is not touched again before sync().
            for (const QString& key : settings.allKeys())
                m_values.insert(key, settings.value(key));
            return;
        }
    }
    // A file that cannot be opened passes damagedText() as undamaged and is caught here instead.
    // Clearing m_writable makes sync() leave it alone.
    if (status == QSettings::AccessError || !QFileInfo(m_path).isReadable()) {
        m_writable = false;
        m_problem = QStringLiteral("cannot read the settings file \"%1\"; the defaults are used "
                                   "and it is left as it is")
                        .arg(m_path);
        return;
    }
    const QString aside = m_path + QStringLiteral(".damaged");
    // QFile::rename() does not overwrite, so an older ".damaged" file has to go first.
    QFile::remove(aside);
    // If the rename fails, the damaged file is still in place, and m_writable becomes false so
    // that sync() does not replace it.
    m_writable = QFile::rename(m_path, aside);
    m_problem = m_writable ? QStringLiteral("the settings file \"%1\" is damaged; it was set aside "
                                            "as \"%2\" and the defaults are used")
                                 .arg(m_path, aside)
                           : QStringLiteral("the settings file \"%1\" is damaged; the defaults are "
                                            "used and it is left as it is")
                                 .arg(m_path);
}

bool SettingsFile::damagedText() const
{
    // The file QSettings writes is text: a NUL, a byte that is not UTF-8 or a
    // size no settings reach say it is something else. QSettings alone takes
    // most such files as keys of noise.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One byte past the limit is enough to tell: a file of exactly 1,048,576 bytes passes, and one
    // of 1,048,577 or more is refused without reading the rest.
    const QByteArray bytes = file.read(kMaxSize + 1);
    if (bytes.size() > kMaxSize || bytes.contains('\0'))
        return true;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder does its work only when its result is converted to a QString. The text is thrown
    // away; the conversion is there to set the error flag.
    static_cast<void>(QString(decoder(bytes)));
    return decoder.hasError();
}

void SettingsFile::damagedValue(const QString& key) const
{
    std::fprintf(stderr, "huevane: the setting %s in \"%s\" is damaged; its default is used.\n",
                 qPrintable(key), qPrintable(m_path));
}

bool SettingsFile::readBool(const QString& key, bool fallback) const
{
    // An absent key is normal and gives the fallback silently; only a value that is present but
    // unusable is reported.
    if (!has(key))
        return fallback;
    const QString text = m_values.value(key).toString();
    // The match is exact, so "True" or "1" counts as damaged.
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return text == QLatin1String("true");
    damagedValue(key);
    return fallback;
}

int SettingsFile::readInt(const QString& key, int minimum, int maximum, int fallback) const
{
    if (!has(key))
        return fallback;
    const std::optional<int> n = numberOf(m_values.value(key));
    // Both bounds are allowed: with 1 to 10, 10 is returned and 11 gives the fallback. The value
    // is not clamped, and the fallback itself is not checked.
    if (n && *n >= minimum && *n <= maximum)
        return *n;
    damagedValue(key);
    return fallback;
}

std::optional<QPoint> SettingsFile::readPoint(const QString& key) const
{
    if (!has(key))
        return std::nullopt;
    // Negative coordinates are accepted here, unlike the sides in readSize().
    if (const auto p = pairOf(m_values.value(key)))
        return QPoint(p->first, p->second);
    damagedValue(key);
    return std::nullopt;
}

std::optional<QSize> SettingsFile::readSize(const QString& key) const
{
    if (!has(key))
        return std::nullopt;
    const auto p = pairOf(m_values.value(key));
    // Both sides must be positive, so "0 600" is reported as damaged although it parses.
    if (p && p->first > 0 && p->second > 0)
        return QSize(p->first, p->second);
    damagedValue(key);
    return std::nullopt;
}

QString SettingsFile::readString(const QString& key) const
{
    // A missing key gives an empty string, and nothing is reported.
    return m_values.value(key).toString();
}

QStringList SettingsFile::readFileNames(const QString& key) const
{
    QStringList names;
    const QVariantList list = m_values.value(key).toList();
    for (const QVariant& v : list) {
        // Entries of another type and empty names are skipped without a report, so one bad entry
        // does not cost the rest of the list.
        if (v.typeId() == QMetaType::QByteArray && !v.toByteArray().isEmpty())
            names << fileNameFromNative(v.toByteArray());
    }
    return names;
}

void SettingsFile::write(const QString& key, const QVariant& value)
{
    // This changes the map only; the file follows at the next sync().
    m_values.insert(key, value);
}

void SettingsFile::writePoint(const QString& key, QPoint point)
{
    // The form pairOf() reads back: (-5, 20) is stored as "-5 20".
    write(key, QStringLiteral("%1 %2").arg(point.x()).arg(point.y()));
}

void SettingsFile::writeSize(const QString& key, QSize size)
{
    write(key, QStringLiteral("%1 %2").arg(size.width()).arg(size.height()));
}

void SettingsFile::writeFileNames(const QString& key, const QStringList& names)
{
    QVariantList list;
    for (const QString& name : names)
        list << QVariant(nativeFileName(name));
    write(key, list);
}

void SettingsFile::remove(const QString& key)
{
    m_values.remove(key);
}

void SettingsFile::removeGroup(const QString& group)
{
    // The slash keeps the match to whole group names: removing "window" takes "window/size" but
    // not "windowState".
    const QString prefix = group + QLatin1Char('/');
    // The loop has no step of its own because erase() already returns the entry after the removed
    // one.
    for (auto it = m_values.begin(); it != m_values.end();)
        it = it.key().startsWith(prefix) ? m_values.erase(it) : std::next(it);
}

void SettingsFile::sync()
{
    if (!m_writable)
        return;
    QDir().mkpath(QFileInfo(m_path).path());
    QSettings settings(m_path, QSettings::IniFormat);
    // Without clearing, keys removed from m_values would survive in the file.
    settings.clear();
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    // Writing now, not in the destructor, lets the status below show whether it worked.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::fprintf(stderr, "huevane: cannot write the settings file \"%s\".\n",
                     qPrintable(m_path));
}

} // namespace huevane
