// SPDX-License-Identifier: MIT
// The window's language: which translation a locale's languages choose, and
// the real window's captions: with none loaded exactly the English ones,
// with the German one loaded what the German file says.

#include "app/palette_file_filters.h"
#include "app/tform1.h"
#include "app/window_translations.h"
#include "editor/model_text.h"
#include "model/palette/palette_formats.h"
#include "support/components.h"
#include "support/fixture_files.h"
#include "support/noise_sheet.h"
#include "support/sheet_builder.h"
#include "support/window_test.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace testsupport;

// In the tests that open a window, a WindowTranslations object is made first, because the captions
// are expected in the language loaded at the time the window is built.
class TranslationsWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after each row, also those of tests that open no window, so closeWindow() has to cope
    // with there being none.
    void cleanup() { closeWindow(); }

    void languageChosen_data();
    void languageChosen();
    void cLocaleAsksForEnglish_data();
    void cLocaleAsksForEnglish();
    void everyLanguageIsInTheProgram();
    void englishCaptionsWithoutATranslation_data();
    void englishCaptionsWithoutATranslation();
    void germanCaptions_data();
    void germanCaptions();
    void englishPaletteFiltersAreTheModels();
    void everyPaletteFilterNameIsTranslatable();
    void germanPaletteFilters();
    void germanStepNameFromTheEditor();
    void germanCountsInTheGrid();
};

// An empty choice means English, which the program's own texts already are, so no file is needed
// for it.
void TranslationsWindowTest::languageChosen_data()
{
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("chosen");
    // As QLocale::uiLanguages() gives them for LANG=de_DE.UTF-8, LANGUAGE=de, ...
    QTest::newRow("LANG=de_DE") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("LANGUAGE=de") << QStringList{"de", "de-Latn-DE", "de-DE"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de-Latn-AT", "de"} << "de";
    // The languages are asked for with a hyphen, while the program names its translation with an
    // underscore.
    QTest::newRow("Brazil") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    // Plain "pt" must not lead to pt_BR: without a match for Portugal the window stays English.
    QTest::newRow("Portugal") << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "";
    // Neither form with a country matches, and the plain "es" at the end does.
    QTest::newRow("Mexico") << QStringList{"es-MX", "es-Latn-MX", "es"} << "es";
    QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr"} << "fr";
    // Languages without a translation are skipped, and then the order of the list decides: French
    // stands before German.
    QTest::newRow("first one Huevane has") << QStringList{"it", "it-IT", "fr", "de"} << "fr";
    // English ends the search, although nothing is loaded for it. Otherwise the German behind it
    // would be chosen for someone who prefers English.
    QTest::newRow("English first") << QStringList{"en-GB", "en", "de"} << "";
    // The same holds when English is not first: "nl" is skipped, "en" ends the search and "de" is
    // not reached.
    QTest::newRow("English later") << QStringList{"nl", "en", "de"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("none Huevane has") << QStringList{"nl-NL", "nl"} << "";
    QTest::newRow("no language") << QStringList{} << "";
}

// The static choice and the language of a constructed object are both compared, so the two cannot
// drift apart.
void TranslationsWindowTest::languageChosen()
{
    QFETCH(QStringList, asked);
    QFETCH(QString, chosen);
    QCOMPARE(WindowTranslations::chooseLanguage(asked), chosen);
    const WindowTranslations translations(asked);
    QCOMPARE(translations.language(), chosen);
}

// An empty value stands for a variable that is not set. Where english is false, the system's list
// must come back unchanged.
void TranslationsWindowTest::cLocaleAsksForEnglish_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<bool>("english");
    QTest::newRow("LC_ALL=C") << QByteArray("C") << QByteArray() << true;
    // LC_ALL decides alone when it is set: the German LC_MESSAGES does not count. The suffix with
    // the encoding does not stop it from being the C locale.
    QTest::newRow("LC_ALL=C.UTF-8") << QByteArray("C.UTF-8") << QByteArray("de_DE.UTF-8") << true;
    QTest::newRow("LC_ALL=POSIX") << QByteArray("POSIX") << QByteArray() << true;
    QTest::newRow("LC_MESSAGES=C") << QByteArray() << QByteArray("C") << true;
    // The reverse case: a German LC_ALL keeps the C in LC_MESSAGES from being heard.
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QByteArray("de_DE.UTF-8") << QByteArray("C") << false;
    QTest::newRow("neither") << QByteArray() << QByteArray() << false;
    QTest::newRow("LC_ALL=de_DE") << QByteArray("de_DE.UTF-8") << QByteArray() << false;
}

// The variables are passed as arguments, so the test needs no change to the environment of its own
// process.
void TranslationsWindowTest::cLocaleAsksForEnglish()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(bool, english);
    // LANGUAGE=de as the locale reads it.
    const QStringList system{"de", "de-Latn-DE", "de-DE"};
    // For a C locale the whole list gives way to "C", although it asks for German, and
    // chooseLanguage() then finds nothing to load. Otherwise the list goes through as it is and
    // German is chosen.
    const QStringList asked = WindowTranslations::requestedLanguages(system, lcAll, lcMessages);
    QCOMPARE(asked, english ? QStringList{"C"} : system);
    QCOMPARE(WindowTranslations::chooseLanguage(asked), english ? QString() : QStringLiteral("de"));
}

void TranslationsWindowTest::everyLanguageIsInTheProgram()
{
    // Compares the order as well, so a new language has to be added here in its place.
    QCOMPARE(WindowTranslations::availableLanguages(), (QStringList{"de", "es", "fr", "pt_BR"}));
    for (const QString& language : WindowTranslations::availableLanguages()) {
        QTranslator translator;
        // Loads each file on its own, without installing it, so a translation that was not built
        // in is named by its language.
        QVERIFY2(translator.load(WindowTranslations::translationFile(language)),
                 qPrintable(language));
        // The file says which language it is for ("de" reads as de_DE).
        QCOMPARE(QLocale(translator.language()).name(), QLocale(language).name());
    }
}

namespace {

// The window's captions: a component, the context its text is translated
// in, and its English text.
struct Caption
{
    // The object name by which captionOf() finds the component. It also names the test row.
    const char* name;
    // Must be the exact context of the translation file, for a text is looked up by context and
    // source together.
    const char* context;
    // The source text to the letter, with the & that marks the shortcut key: a changed letter here
    // finds no German.
    const char* english;
};

// Rows for both caption tests. A caption that is not listed here is checked by neither of them.
const Caption kCaptions[] = {
    {"File1", "TForm1", "&File"},
    {"Open1", "TForm1", "&Open"},
    {"OpenRecent1", "TForm1", "Open &Recent"},
    {"Save", "TForm1", "&Save"},
    {"SaveAs1", "TForm1", "Save &As..."},
    {"Importpalette1", "TForm1", "&Import palette..."},
    {"Exportpalette1", "TForm1", "&Export palette..."},
    {"Importcolourtable1", "TForm1", "Import &colour table..."},
    {"Exportcolourtable1", "TForm1", "Export colour &table..."},
    {"Exit1", "TForm1", "E&xit"},
    {"Edit1", "TForm1", "&Edit"},
    {"Converttonewtarsel1", "TForm1", "&Convert to new tarsel"},
    {"Reverttooldtarsel1", "TForm1", "&Revert to old tarsel"},
    {"Undo1", "TForm1", "&Undo"},
    {"Redo1", "TForm1", "R&edo"},
    {"Copy1", "TForm1", "C&opy"},
    {"Paste1", "TForm1", "&Paste"},
    {"Colours1", "TForm1", "&Colours"},
    {"Adjust1", "TForm1", "&Adjust..."},
    {"Ramp1", "TForm1", "&Ramp"},
    {"Swap1", "TForm1", "&Swap"},
    {"Settings1", "TForm1", "&Settings"},
    {"Oldtarselportraitmode1", "TForm1", "&Old tarsel portrait mode"},
    {"Livedemo1", "TForm1", "&Live demo"},
    {"Scriptsfolder1", "TForm1", "S&cripts folder..."},
    {"Resetlayout1", "TForm1", "&Reset layout"},
    {"Windows1", "TForm1", "&Windows"},
    {"Spritesheet1", "TForm1", "&Spritesheet"},
    {"Palette9", "TForm1", "&Palette"},
    {"History1", "TForm1", "&History"},
    {"Zoom1", "TForm1", "&Zoom"},
    {"Scripts1", "TForm1", "S&cripts"},
    {"Demo1", "TForm1", "&Demo"},
    {"About1", "TForm1", "&About"},
    {"Button1", "PalettePanel", "Color Edit"},
    {"Button2", "PalettePanel", "Copy Single"},
    {"Button4", "PalettePanel", "Copy Row"},
    {"Button10", "PalettePanel", "Null palette"},
    {"Button5", "ScriptsPanel", "Refresh list"},
    {"Button6", "DemoPanel", "Refresh"},
    {"Button7", "DemoPanel", "Save"},
    {"Label1", "SheetPanel", "Spritesheet"},
    {"Label2", "PalettePanel", "Palette"},
    {"Label5", "ScriptsPanel", "Scripts"},
    {"Label9", "DemoPanel", "Demo"},
    {"Label10", "HistoryPanel", "History"},
    {"Label11", "ZoomPanel", "Zoom"},
};

// Fills the same table for the English and the German test, so the two cannot come to cover
// different captions.
void captionRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("english");
    for (const Caption& c : kCaptions) {
        QTest::newRow(c.name) << QString::fromLatin1(c.name) << QString::fromLatin1(c.context)
                              << QString::fromUtf8(c.english);
    }
}

// What a component shows as its caption: a menu's title, an action's, a
// button's or a label's text.
QString captionOf(const QObject& form, const QString& name)
{
    // Searches the whole tree below the form, so the component may sit in any panel or menu.
    QObject* found = form.findChild<QObject*>(name);
    // The returned text matches no caption, so a missing component fails the comparison with its
    // name instead of being used as a null pointer.
    if (found == nullptr)
        return QStringLiteral("<no component %1>").arg(name);
    if (auto* menu = qobject_cast<QMenu*>(found))
        return menu->title();
    if (auto* action = qobject_cast<QAction*>(found))
        return action->text();
    // Buttons and labels share no class with a text() of its own, so the text is read as a
    // property. A component without that property gives an empty string.
    return found->property("text").toString();
}

} // namespace

void TranslationsWindowTest::englishCaptionsWithoutATranslation_data()
{
    captionRows();
}

void TranslationsWindowTest::englishCaptionsWithoutATranslation()
{
    QFETCH(QString, name);
    QFETCH(QString, english);
    // The C locale loads nothing; the window is made after it.
    const WindowTranslations none(QStringList{QStringLiteral("C")});
    QCOMPARE(none.language(), QString());
    openWindow();
    QCOMPARE(captionOf(*m_form, name), english);
}

void TranslationsWindowTest::germanCaptions_data()
{
    captionRows();
}

// The expected text is taken from the German file and not written here, so a reworded translation
// needs no change to the test.
void TranslationsWindowTest::germanCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, context);
    QFETCH(QString, english);
    // What the German file says, read from it as the program carries it.
    QTranslator german;
    // This translator is loaded but not installed. It serves for asking, and the window gets its
    // German from the WindowTranslations object below.
    QVERIFY(german.load(WindowTranslations::translationFile(QStringLiteral("de"))));
    const QString expected = german.translate(qPrintable(context), qPrintable(english));
    // A text without a translation comes back empty. Checked here, the failure names the English
    // source, which a comparison with an empty string would not.
    QVERIFY2(!expected.isEmpty(), qPrintable(QStringLiteral("no German for ") + english));
    const WindowTranslations translations(
        QStringList{QStringLiteral("de-DE"), QStringLiteral("de")});
    QCOMPARE(translations.language(), QStringLiteral("de"));
    openWindow();
    QCOMPARE(captionOf(*m_form, name), expected);
    // The menu bar's first title at least is German, not English.
    QVERIFY(component<QMenu>(*m_form, "File1")->title() != QLatin1String("&File"));
}

// The list for opening starts with a filter for all palette files, followed by one for each
// format. The list for saving lacks that first entry, as a file is saved in one format, hence
// mid(1).
void TranslationsWindowTest::englishPaletteFiltersAreTheModels()
{
    const WindowTranslations none(QStringList{QStringLiteral("C")});
    QStringList model{huevane::toQString(huevane::allPaletteFilesFilter())};
    for (const huevane::PaletteFormatEntry& entry : huevane::paletteFormats())
        model << huevane::toQString(huevane::paletteDialogFilter(entry));
    QCOMPARE(paletteFilesToOpen(), model);
    QCOMPARE(paletteFilesToSave(), model.mid(1));
}

void TranslationsWindowTest::everyPaletteFilterNameIsTranslatable()
{
    // The table's names reach the translation files: German has each.
    QTranslator german;
    QVERIFY(german.load(WindowTranslations::translationFile(QStringLiteral("de"))));
    // Context and text both come from the table entry, so a format added to the table is covered
    // here without a new row.
    for (const huevane::PaletteFormatEntry& entry : huevane::paletteFormats())
        QVERIFY2(!german.translate(entry.filterName.context, entry.filterName.text).isEmpty(),
                 entry.filterName.text);
}

// Builds the German filters by hand from the format table and the German file, then compares them
// with what the window offers.
void TranslationsWindowTest::germanPaletteFilters()
{
    QTranslator german;
    QVERIFY(german.load(WindowTranslations::translationFile(QStringLiteral("de"))));
    // A missing translation turns into a text that names it, so it shows up in the comparison and
    // is not passed over as an empty name.
    const auto inGerman = [&](const QString& english) {
        const QString text = german.translate("PaletteFiles", qPrintable(english));
        return text.isEmpty() ? QStringLiteral("<no German for %1>").arg(english) : text;
    };
    QStringList patterns;
    QStringList expected;
    for (const huevane::PaletteFormatEntry& entry : huevane::paletteFormats()) {
        // The extension is stored without its dot: gpl gives *.gpl.
        const QString pattern =
            QStringLiteral("*.") + huevane::toQString(std::string(entry.extension));
        patterns << pattern;
        expected << QStringLiteral("%1 (%2)").arg(
            inGerman(QString::fromUtf8(entry.filterName.text)), pattern);
    }
    // Done after the loop, because this filter lists the patterns of all formats, joined by
    // spaces, and has to stand first.
    expected.prepend(
        inGerman(QStringLiteral("Palette files (%1)")).arg(patterns.join(QLatin1Char(' '))));
    // From here on German is installed. The filter lists are asked for afterwards and must follow
    // it.
    const WindowTranslations translations(QStringList{QStringLiteral("de")});
    QCOMPARE(paletteFilesToOpen(), expected);
}

void TranslationsWindowTest::germanStepNameFromTheEditor()
{
    // The editor's classes live in a namespace: their texts are found under
    // the context the program asks for.
    QTranslator german;
    QVERIFY(german.load(WindowTranslations::translationFile(QStringLiteral("de"))));
    // The menu text and the step's name are two sources in two contexts, put together when the
    // step is made. "Null Palette" is the name of the step, not the button's caption, which is
    // spelt "Null palette".
    const QString undo = german.translate("TForm1", "&Undo %1");
    const QString step = german.translate("huevane::SheetSession", "Null Palette");
    QVERIFY(!undo.isEmpty() && !step.isEmpty());
    const WindowTranslations translations(QStringList{QStringLiteral("de")});
    openWindow();
    // The answer is queued before the action is triggered, because the file dialog takes it during
    // the call.
    m_log.openAnswers.push_back(
        writeFixture(m_dir->filePath(QStringLiteral("s.bmp")), noiseSheet()));
    component<QAction>(*m_form, "Open1")->trigger();
    QTest::mouseClick(component<QPushButton>(*m_form, "Button10"), Qt::LeftButton);
    QCOMPARE(component<QAction>(*m_form, "Undo1")->text(), undo.arg(step));
    // Neither opening the sheet nor clearing the palette may have reported anything, or the menu
    // text above would prove little.
    QCOMPARE(m_log.messages, QStringList());
}

// A German screen reader hears a count grouped as German writes it
// ("110.474 Pixel"), where English has "110,474 pixels".
void TranslationsWindowTest::germanCountsInTheGrid()
{
    const QByteArray bytes = blankSheet(); // every pixel entry 0
    // The headers and the colour table take the first 1078 bytes and hold zeros too, so counting
    // starts behind them. Zero bytes that pad a row would be counted as pixels.
    const qint64 pixels = std::count(bytes.cbegin() + 1078, bytes.cend(), '\0');
    // Below 1000 there is no separator, so the German and the English number would be the same and
    // the checks below could not tell them apart.
    QVERIFY(pixels >= 1000);
    const WindowTranslations translations(QStringList{QStringLiteral("de")});
    openWindow();
    m_log.openAnswers.push_back(writeFixture(m_dir->filePath(QStringLiteral("s.bmp")), bytes));
    component<QAction>(*m_form, "Open1")->trigger();
    // The grid's first child is entry 0, the one that all pixels of a blank sheet use, so its name
    // holds the full count.
    QAccessibleInterface* grid =
        QAccessible::queryAccessibleInterface(component<QWidget>(*m_form, "Image2"));
    QVERIFY(grid != nullptr && grid->child(0) != nullptr);
    const QString name = grid->child(0)->text(QAccessible::Name);
    QVERIFY2(name.contains(QLocale(QLocale::German).toString(pixels)), qPrintable(name));
    // Rules out a name that also carries the count in its English form.
    QVERIFY2(!name.contains(QLocale(QLocale::English).toString(pixels)), qPrintable(name));
}

// Widgets and their accessible interfaces need a full GUI application, which this macro makes.
QTEST_MAIN(TranslationsWindowTest)
#include "translations_window_test.moc"
