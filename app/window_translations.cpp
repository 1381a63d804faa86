// SPDX-License-Identifier: MIT
#include "app/window_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

namespace {

bool isCLocale(const QByteArray& name)
{
    // "C.UTF-8" matches through the prefix with its dot; an empty name, as an unset variable
    // gives, does not match.
    return name == "C" || name == "POSIX" || name.startsWith("C.");
}

} // namespace

WindowTranslations::WindowTranslations()
    : WindowTranslations(
          requestedLanguages(QLocale().uiLanguages(), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES")))
{}

WindowTranslations::WindowTranslations(const QStringList& uiLanguages)
    : m_language(chooseLanguage(uiLanguages))
{
    if (m_language.isEmpty())
        return;
    // A failed load installs nothing and does not stop the attempt at Qt's own file below.
    if (m_own.load(translationFile(m_language)))
        QCoreApplication::installTranslator(&m_own);
    // Qt's file for pt_BR is qtbase_pt_BR.qm; load() falls back to qtbase_pt.qm.
    if (m_qt.load(QStringLiteral("qtbase_") + m_language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

QString WindowTranslations::chooseLanguage(const QStringList& uiLanguages)
{
    for (const QString& asked : uiLanguages) {
        QString name = asked;
        // The resource names and the cut below use underscores, so "pt-BR" has to become "pt_BR"
        // first.
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        // Tested before any lookup, so that "en-US" followed by "de" gives English, not German.
        if (name == QLatin1String("C") || name == QLatin1String("en") ||
            name.startsWith(QLatin1String("en_")))
            return QString();
        // "pt_BR", then "pt"; "zh_Hant_TW", then "zh_Hant", then "zh".
        for (;;) {
            // With only a "de" file, "de_DE" misses, is cut at index 2 and matches as "de"; that
            // shorter name is what is returned.
            if (QFile::exists(translationFile(name)))
                return name;
            // No underscore left means that this language has no translation, and the next one
            // asked for gets its turn.
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            if (cut < 0)
                break;
            name.truncate(cut);
        }
    }
    return QString();
}

QStringList WindowTranslations::requestedLanguages(const QStringList& systemLanguages,
                                                   const QByteArray& lcAll,
                                                   const QByteArray& lcMessages)
{
    // A variable set to nothing counts as unset. A non-empty lcAll hides lcMessages, even where
    // that one is "C".
    const QByteArray& messages = lcAll.isEmpty() ? lcMessages : lcAll;
    // chooseLanguage() stops at this single "C" and returns an empty name, so no translator is
    // loaded.
    if (isCLocale(messages))
        return {QStringLiteral("C")};
    return systemLanguages;
}

QString WindowTranslations::translationFile(const QString& language)
{
    return QStringLiteral(":/translations/huevane_%1.qm").arg(language);
}

QStringList WindowTranslations::availableLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(QStringLiteral(":/translations"))
            .entryList({QStringLiteral("huevane_*.qm")}, QDir::Files, QDir::Name);
    // "huevane_pt_BR.qm" loses 8 characters in front and 3 at the end, which leaves "pt_BR".
    for (const QString& file : files)
        languages << file.mid(int(std::strlen("huevane_"))).chopped(int(std::strlen(".qm")));
    return languages;
}
