// SPDX-License-Identifier: MIT
#include "app/palette_file_filters.h"

#include "model/palette/palette_formats.h"

#include <QCoreApplication>

namespace {

// A string_view need not end in a null character, so its length is passed on. The bytes are read
// as UTF-8.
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
        // One arg() call fills both places, so a "%1" inside a translated name would not be filled
        // by mistake.
        filters << QStringLiteral("%1 (%2)").arg(
            QCoreApplication::translate(entry.filterName.context, entry.filterName.text), pattern);
    }
    // Put in front once the loop has gathered every pattern; paletteFilesToSave() relies on it
    // being first and drops it.
    filters.prepend(QCoreApplication::translate("PaletteFiles", "Palette files (%1)")
                        .arg(patterns.join(QLatin1Char(' '))));
    return filters;
}

QStringList paletteFilesToSave()
{
    return paletteFilesToOpen().mid(1);
}
