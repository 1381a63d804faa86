// SPDX-License-Identifier: MIT
// The window's language: which translation a locale's languages choose, and
// the real window's captions with none loaded, exactly the English ones.

#include "app/tform1.h"
#include "app/window_translations.h"
#include "support/components.h"
#include "support/window_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace testsupport;

class TranslationsWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { closeWindow(); }

    void languageChosen_data();
    void languageChosen();
    void cLocaleAsksForEnglish_data();
    void cLocaleAsksForEnglish();
    void everyLanguageHasItsFileInTheProgram_data();
    void everyLanguageHasItsFileInTheProgram();
    void englishCaptionsWithoutATranslation_data();
    void englishCaptionsWithoutATranslation();
};

void TranslationsWindowTest::languageChosen_data()
{
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("chosen");
    // As QLocale::uiLanguages() gives them for LANG=de_DE.UTF-8, LANGUAGE=de, ...
    QTest::newRow("LANG=de_DE") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("LANGUAGE=de") << QStringList{"de", "de-Latn-DE", "de-DE"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de-Latn-AT", "de"} << "de";
    QTest::newRow("Brazil") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    QTest::newRow("Portugal") << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "";
    QTest::newRow("Mexico") << QStringList{"es-MX", "es-Latn-MX", "es"} << "es";
    QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr"} << "fr";
    QTest::newRow("first one Huevane has") << QStringList{"it", "it-IT", "fr", "de"} << "fr";
    QTest::newRow("English first") << QStringList{"en-GB", "en", "de"} << "";
    QTest::newRow("English later") << QStringList{"nl", "en", "de"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("none Huevane has") << QStringList{"nl-NL", "nl"} << "";
    QTest::newRow("no language") << QStringList{} << "";
}

void TranslationsWindowTest::languageChosen()
{
    QFETCH(QStringList, asked);
    QFETCH(QString, chosen);
    QCOMPARE(WindowTranslations::chooseLanguage(asked), chosen);
    const WindowTranslations translations(asked);
    QCOMPARE(translations.language(), chosen);
}

void TranslationsWindowTest::cLocaleAsksForEnglish_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<bool>("english");
    QTest::newRow("LC_ALL=C") << QByteArray("C") << QByteArray() << true;
    QTest::newRow("LC_ALL=C.UTF-8") << QByteArray("C.UTF-8") << QByteArray("de_DE.UTF-8") << true;
    QTest::newRow("LC_ALL=POSIX") << QByteArray("POSIX") << QByteArray() << true;
    QTest::newRow("LC_MESSAGES=C") << QByteArray() << QByteArray("C") << true;
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QByteArray("de_DE.UTF-8") << QByteArray("C") << false;
    QTest::newRow("neither") << QByteArray() << QByteArray() << false;
    QTest::newRow("LC_ALL=de_DE") << QByteArray("de_DE.UTF-8") << QByteArray() << false;
}

void TranslationsWindowTest::cLocaleAsksForEnglish()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(bool, english);
    // LANGUAGE=de as the locale reads it.
    const QStringList system{"de", "de-Latn-DE", "de-DE"};
    const QStringList asked = WindowTranslations::requestedLanguages(system, lcAll, lcMessages);
    QCOMPARE(asked, english ? QStringList{"C"} : system);
    QCOMPARE(WindowTranslations::chooseLanguage(asked), english ? QString() : QStringLiteral("de"));
}

void TranslationsWindowTest::everyLanguageHasItsFileInTheProgram_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "fr", "es", "pt_BR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TranslationsWindowTest::everyLanguageHasItsFileInTheProgram()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY2(translator.load(WindowTranslations::translationFile(language)),
             qPrintable(WindowTranslations::translationFile(language)));
    // The file says which language it is for ("de" reads as de_DE).
    QCOMPARE(QLocale(translator.language()).name(), QLocale(language).name());
}

void TranslationsWindowTest::englishCaptionsWithoutATranslation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const char* const captions[][2] = {
        {"File1", "&File"},
        {"Open1", "&Open"},
        {"OpenRecent1", "Open &Recent"},
        {"Save", "&Save"},
        {"SaveAs1", "Save &As..."},
        {"Importpalette1", "&Import palette..."},
        {"Exportpalette1", "&Export palette..."},
        {"Importcolourtable1", "Import &colour table..."},
        {"Exportcolourtable1", "Export colour &table..."},
        {"Exit1", "E&xit"},
        {"Edit1", "&Edit"},
        {"Converttonewtarsel1", "&Convert to new tarsel"},
        {"Reverttooldtarsel1", "&Revert to old tarsel"},
        {"Undo1", "&Undo"},
        {"Redo1", "R&edo"},
        {"Copy1", "C&opy"},
        {"Paste1", "&Paste"},
        {"Colours1", "&Colours"},
        {"Adjust1", "&Adjust..."},
        {"Ramp1", "&Ramp"},
        {"Swap1", "&Swap"},
        {"Settings1", "&Settings"},
        {"Oldtarselportraitmode1", "&Old tarsel portrait mode"},
        {"Livedemo1", "&Live demo"},
        {"Scriptsfolder1", "S&cripts folder..."},
        {"Resetlayout1", "&Reset layout"},
        {"Windows1", "&Windows"},
        {"Spritesheet1", "&Spritesheet"},
        {"Palette9", "&Palette"},
        {"History1", "&History"},
        {"Zoom1", "&Zoom"},
        {"Scripts1", "S&cripts"},
        {"Demo1", "&Demo"},
        {"About1", "&About"},
        {"Button1", "Color Edit"},
        {"Button2", "Copy Single"},
        {"Button4", "Copy Row"},
        {"Button10", "Null palette"},
        {"Button5", "Refresh list"},
        {"Button6", "Refresh"},
        {"Button7", "Save"},
        {"Label1", "Spritesheet"},
        {"Label2", "Palette"},
        {"Label5", "Scripts"},
        {"Label9", "Demo"},
        {"Label10", "History"},
        {"Label11", "Zoom"},
    };
    for (const auto& [name, caption] : captions)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption);
}

// What a component shows as its caption: a menu's title, an action's, a
// button's or a label's text.
static QString captionOf(const QObject& form, const QString& name)
{
    QObject* found = form.findChild<QObject*>(name);
    if (found == nullptr)
        return QStringLiteral("<no component %1>").arg(name);
    if (auto* menu = qobject_cast<QMenu*>(found))
        return menu->title();
    if (auto* action = qobject_cast<QAction*>(found))
        return action->text();
    return found->property("text").toString();
}

void TranslationsWindowTest::englishCaptionsWithoutATranslation()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // The C locale loads nothing; the window is made after it.
    const WindowTranslations none(QStringList{QStringLiteral("C")});
    QCOMPARE(none.language(), QString());
    openWindow();
    QCOMPARE(captionOf(*m_form, name), caption);
}

QTEST_MAIN(TranslationsWindowTest)
#include "translations_window_test.moc"
