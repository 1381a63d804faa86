// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The window's texts in the language the user asks for, and Qt's own texts
// (its dialogs' buttons) in the same language. The first of the locale's
// interface languages that Huevane has a translation for wins; a language
// with a country tries the country's translation first (pt_BR, then pt). An
// English language before it, or the C locale, keeps every text English and
// loads nothing. The translations are installed into the application for as
// long as the object lives.
class WindowTranslations
{
public:
    // The languages of the running program's locale (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG).
    WindowTranslations();
    explicit WindowTranslations(const QStringList& uiLanguages);
    WindowTranslations(const WindowTranslations&) = delete;
    WindowTranslations& operator=(const WindowTranslations&) = delete;

    // The language whose translation is loaded ("de", "pt_BR"), empty when
    // the window stays English.
    const QString& language() const { return m_language; }

    // Which of Huevane's translations uiLanguages ("de-DE", "pt-BR", "C", as
    // QLocale::uiLanguages() gives them) ask for; empty for English.
    static QString chooseLanguage(const QStringList& uiLanguages);

    // The interface languages of a locale: systemLanguages unless LC_ALL (or,
    // without it, LC_MESSAGES) is the C or POSIX locale, which asks for the
    // untranslated texts whatever LANGUAGE says.
    static QStringList requestedLanguages(const QStringList& systemLanguages,
                                          const QByteArray& lcAll, const QByteArray& lcMessages);

    // Where Huevane's translation of a language is: in the program itself.
    static QString translationFile(const QString& language);

    // Every language the program carries a translation for, sorted.
    static QStringList availableLanguages();

private:
    QTranslator m_own;
    QTranslator m_qt;
    QString m_language;
};
