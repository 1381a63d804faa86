// SPDX-License-Identifier: MIT
#include "app/palette_file_filters.h"

#include "model/palette/palette_formats.h"

#include <QCoreApplication>

namespace {

// The table's filter names, for lupdate; a test holds them to the table.
const char* const kFilterNames[] = {
    QT_TRANSLATE_NOOP("PaletteFiles", "GIMP palette"),
    QT_TRANSLATE_NOOP("PaletteFiles", "JASC palette"),
    QT_TRANSLATE_NOOP("PaletteFiles", "Adobe color table"),
    QT_TRANSLATE_NOOP("PaletteFiles", "Hex colours"),
};

QString latin(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QStringList paletteFilesToOpen()
{
    QStringList patterns;
    QStringList filters;
    for (const huevane::PaletteFormatEntry& entry : huevane::paletteFormats()) {
        const QString pattern = QStringLiteral("*.") + latin(entry.extension);
        patterns << pattern;
        const QByteArray name(entry.filterName.data(), qsizetype(entry.filterName.size()));
        filters << QStringLiteral("%1 (%2)").arg(
            QCoreApplication::translate("PaletteFiles", name.constData()), pattern);
    }
    filters.prepend(QCoreApplication::translate("PaletteFiles", "Palette files (%1)")
                        .arg(patterns.join(QLatin1Char(' '))));
    return filters;
}

QStringList paletteFilesToSave()
{
    return paletteFilesToOpen().mid(1);
}

QStringList translatablePaletteFilterNames()
{
    QStringList names;
    for (const char* name : kFilterNames)
        names << QString::fromLatin1(name);
    return names;
}
