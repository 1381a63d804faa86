// SPDX-License-Identifier: MIT
// The window says the model's messages in the user's language: a damaged
// sheet, a folder, a palette file with a bad line and a broken script, each
// reported through the real window, come out with every pattern of the
// model's message translated and the names in them escaped as in English;
// with no translator the window shows the English text byte for byte.

#include "app/tform1.h"
#include "model/demo/script_catalogue.h"
#include "support/components.h"
#include "support/demo_sheet.h"
#include "support/fixture_files.h"
#include "support/marking_translator.h"
#include "support/script_tree.h"
#include "support/window_test.h"

#include <QAction>
#include <QListWidget>
#include <QtTest>

#include <functional>
#include <optional>

using namespace testsupport;

namespace {

// What the window is made to do, in its folder, once its sheet is open.
using Step = std::function<void(TForm1& form, DialogLog& log, const QDir& folder)>;

void openSheet(TForm1& form, DialogLog& log, const QString& path)
{
    log.openAnswers.push_back(path);
    component<QAction>(form, "Open1")->trigger();
}

Step opening(const QString& name)
{
    return [name](TForm1& form, DialogLog& log, const QDir& folder) {
        openSheet(form, log, folder.filePath(name));
    };
}

Step importingPalette(const QString& name)
{
    return [name](TForm1& form, DialogLog& log, const QDir& folder) {
        log.openAnswers.push_back(folder.filePath(name));
        component<QAction>(form, "Importpalette1")->trigger();
    };
}

Step choosingScript(const QString& name)
{
    return [name](TForm1& form, DialogLog&, const QDir&) {
        auto* list = component<QListWidget>(form, "ListBox2");
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        list->setCurrentItem(found.first());
    };
}

} // namespace

Q_DECLARE_METATYPE(Step)

class TranslatedMessageWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void reported_data();
    void reported();
    void cutListNotice();

private:
    void startWindow();
    std::optional<MarkingTranslator> m_translator;
};

void TranslatedMessageWindowTest::init()
{
    newFolder();
    writeFixture(m_dir->filePath(QStringLiteral("sheet.bmp")), characterSheet());
    writeFixture(m_dir->filePath(QStringLiteral("torn\n.bmp")), characterSheet().left(60));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder.bmp")));
    writeFixture(m_dir->filePath(QStringLiteral("bad.gpl")), "GIMP Palette\n1 2 3\n4 5\n");
    writeFixture(m_dir->filePath(QStringLiteral("scripts/broken.script")),
                 "Col(4)\nXPadding(1\x1B)\n");
}

void TranslatedMessageWindowTest::cleanup()
{
    closeWindow();
    if (m_translator) {
        QCoreApplication::removeTranslator(&*m_translator);
        m_translator.reset();
    }
}

void TranslatedMessageWindowTest::startWindow()
{
    enterFolder();
    newWindow();
    openSheet(*m_form, m_log, m_dir->filePath(QStringLiteral("sheet.bmp")));
    QCOMPARE(m_log.messages, QStringList());
}

// The messages hold the folder's path as "@".
void TranslatedMessageWindowTest::reported_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translated");
    QTest::newRow("damaged sheet, a line feed in its name")
        << opening(QStringLiteral("torn\n.bmp"))
        << QStringLiteral("Cannot open \"@/torn\\n.bmp\": The file is too short to be a sheet: it "
                          "has 60 bytes, and a sheet needs at least 1,078 (its headers and "
                          "256-colour table).")
        << QStringLiteral("<Sheets: Cannot open \"@/torn\\n.bmp\": <Sheets: The file is too short "
                          "to be a sheet: it has 60 bytes, and a sheet needs at least 1,078 (its "
                          "headers and 256-colour table).>>");
    QTest::newRow("a folder")
        << opening(QStringLiteral("folder.bmp"))
        << QStringLiteral("Cannot open \"@/folder.bmp\": it is a folder.")
        << QStringLiteral("<Files: Cannot open \"@/folder.bmp\": <Files: it is a folder>.>");
    QTest::newRow("palette file with a bad line")
        << importingPalette(QStringLiteral("bad.gpl"))
        << QStringLiteral("Palette file line 3: expected three numbers, red, green and blue.")
        << QStringLiteral("<Palettes: Palette file line 3: <Palettes: expected three numbers, "
                          "red, green and blue>.>");
    // The window's own part (the script and its line) is one pattern of its
    // own, which a language may order.
    QTest::newRow("broken script, an escape in its value")
        << choosingScript(QStringLiteral("broken"))
        << QStringLiteral("'1\\x1B' is not a valid integer value\n\nScript: broken, line 2")
        << QStringLiteral("<Demos: '1\\x1B' is not a valid integer value>\n\nline 2 of broken");
}

void TranslatedMessageWindowTest::reported()
{
    QFETCH(Step, step);
    QFETCH(QString, english);
    QFETCH(QString, translated);
    const QDir folder(m_dir->path());
    for (const bool translating : {false, true}) {
        if (translating) {
            // The window's part of a script's failure turns its arguments round.
            m_translator.emplace(QStringList{QStringLiteral("Sheets"), QStringLiteral("Files"),
                                             QStringLiteral("Palettes"), QStringLiteral("Demos"),
                                             QStringLiteral("ScriptFailure")},
                                 QHash<QString, QString>{{QStringLiteral("Script: %1, line %2"),
                                                          QStringLiteral("line %2 of %1")}});
            QVERIFY(QCoreApplication::installTranslator(&*m_translator));
        }
        startWindow();
        const QByteArray before = huevane::toQByteArray(m_form->session().document().bytes());
        step(*m_form, m_log, folder);
        const QString expected = translating ? translated : english;
        QTRY_COMPARE(m_log.messages, QStringList{QString(expected).replace(u'@', folder.path())});
        // Whatever the language, the open sheet stays as it was.
        QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()), before);
        m_form.reset();
    }
}

// The Scripts panel's last line, when the search was cut, is the model's too.
void TranslatedMessageWindowTest::cutListNotice()
{
    writeScriptTower(m_dir->filePath(QStringLiteral("scripts")),
                     huevane::ScriptSearchLimits().maxDepth + 2);
    m_translator.emplace(QStringList{QStringLiteral("Demos")});
    QVERIFY(QCoreApplication::installTranslator(&*m_translator));
    startWindow();
    auto* list = component<QListWidget>(*m_form, "ListBox2");
    QListWidgetItem* last = list->item(list->count() - 1);
    const QString notice = QStringLiteral("<Demos: (list cut: <Demos: folders more than 64 levels "
                                          "down are not searched>)>");
    QCOMPARE(last->text(), notice);
    QCOMPARE(last->toolTip(), notice);
}

QTEST_MAIN(TranslatedMessageWindowTest)
#include "translated_message_window_test.moc"
