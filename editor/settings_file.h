// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace huevane {

// The settings kept from one run to the next: an INI file,
// $XDG_CONFIG_HOME/huevane/huevane.conf (~/.config when the variable is unset
// or not an absolute path), read once at start and written at the end.
//
// A start never fails on it. A missing file gives the defaults; a damaged one
// is renamed with ".damaged" and gives the defaults; an unreadable one gives
// the defaults and is never written over. Each case leaves a line on standard
// error, and so does a value that is not what its key takes (a word where a
// number goes, a number out of range): that value gets its default.
class SettingsFile
{
public:
    static QString defaultPath();
    explicit SettingsFile(QString path = defaultPath());

    const QString& path() const { return m_path; }
    // The line written on standard error about the file at start, if any.
    const QString& problem() const { return m_problem; }

    bool readBool(const QString& key, bool fallback) const;
    int readInt(const QString& key, int minimum, int maximum, int fallback) const;
    // A point or a size, or nothing when the key is missing or damaged.
    std::optional<QPoint> readPoint(const QString& key) const;
    std::optional<QSize> readSize(const QString& key) const;
    QString readString(const QString& key) const;
    // File names, kept as the system's bytes.
    QStringList readFileNames(const QString& key) const;

    void write(const QString& key, const QVariant& value);
    void writePoint(const QString& key, QPoint point);
    void writeSize(const QString& key, QSize size);
    void writeFileNames(const QString& key, const QStringList& names);
    void remove(const QString& key);
    // Every key below group goes.
    void removeGroup(const QString& group);
    // Writes the file now (QSettings, through a temporary renamed over it).
    // A file that could not be read is left as it is.
    void sync();

private:
    void read();
    bool damagedText() const;
    void damagedValue(const QString& key) const;
    bool has(const QString& key) const { return m_values.contains(key); }

    QString m_path;
    QString m_problem;
    bool m_writable = true;
    QVariantMap m_values;
};

} // namespace huevane
