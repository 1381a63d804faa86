// The script catalogue: what is listed below the scripts folder, in which
// order, under which names, and that every entry runs its own file.

#include "model/demo_composer.h"
#include "model/huevane_error.h"
#include "model/script_catalogue.h"
#include "model/script_parser.h"
#include "support/demo_sheet.h"
#include "support/fixture_files.h"
#include "support/sheet_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace huevane;

namespace {

QStringList names(const QList<ScriptEntry>& entries)
{
    QStringList list;
    for (const ScriptEntry& e : entries)
        list << e.name;
    return list;
}

// The entries' files relative to folder, with forward slashes.
QStringList files(const QList<ScriptEntry>& entries, const QString& folder)
{
    QStringList list;
    for (const ScriptEntry& e : entries)
        list << QDir(folder).relativeFilePath(e.filePath);
    return list;
}

} // namespace

class ScriptCatalogueTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void orderNamesAndCase();
    void missingFolderGivesNothing();
    void linkBackUpIsNotFollowed();
    void entriesRunTheirOwnFile();
    void pipesAreNotListedNorRead();

private:
    std::unique_ptr<QTemporaryDir> m_start;
    QString m_scripts;
};

void ScriptCatalogueTest::init()
{
    m_start = std::make_unique<QTemporaryDir>();
    m_scripts = m_start->filePath(QStringLiteral("scripts"));
}

void ScriptCatalogueTest::orderNamesAndCase()
{
    for (const char* name :
         {"b.script", "A.script", "Walk.SCRIPT", "a.script.script", "my.Script.notes.script",
          ".hidden.script", "readme.txt", "script", "x.scripts", "sub1/x.script",
          "sub1/deeper/y.script", "Sub0/w.script", ".git/ignored.script", "sub1/.cache/c.script",
          "folder.script/inside.script"})
        testsupport::writeFixture(m_scripts + QLatin1Char('/') + QLatin1String(name), "Col(2)\n");
    QDir(m_scripts).mkdir(QStringLiteral("empty"));

    const QList<ScriptEntry> entries = findDemoScripts(m_start->path());
    // The folder's own files in name order ignoring case, then each subfolder
    // in the same order, depth first; folders beginning with "." skipped.
    QCOMPARE(files(entries, m_scripts),
             (QStringList{".hidden.script", "A.script", "a.script.script", "b.script",
                          "my.Script.notes.script", "Walk.SCRIPT", "folder.script/inside.script",
                          "Sub0/w.script", "sub1/x.script", "sub1/deeper/y.script"}));
    QCOMPARE(names(entries),
             (QStringList{".hidden", "A", "a", "b", "my.notes", "Walk", "inside", "w", "x", "y"}));
    for (const ScriptEntry& e : entries)
        QVERIFY2(QFileInfo(e.filePath).isFile(), qPrintable(e.filePath));
    QCOMPARE(scriptFolder(m_start->path()),
             QDir::toNativeSeparators(m_start->path() + QStringLiteral("/scripts/")));
}

void ScriptCatalogueTest::missingFolderGivesNothing()
{
    QVERIFY(findDemoScripts(m_start->path()).isEmpty());
    QList<ScriptEntry> list;
    FindFiles(list, m_start->filePath(QStringLiteral("nowhere")), QStringLiteral("*.script"));
    QVERIFY(list.isEmpty());
}

void ScriptCatalogueTest::linkBackUpIsNotFollowed()
{
    testsupport::writeFixture(m_scripts + QStringLiteral("/a.script"), "");
    testsupport::writeFixture(m_scripts + QStringLiteral("/sub/b.script"), "");
    if (!QFile::link(m_scripts, m_scripts + QStringLiteral("/sub/up")))
        QSKIP("this file system makes no symbolic links");
    QCOMPARE(names(findDemoScripts(m_start->path())), (QStringList{"a", "b"}));
}

void ScriptCatalogueTest::entriesRunTheirOwnFile()
{
    // Files of the same bare name, each giving a picture of its own width.
    testsupport::writeFixture(m_scripts + QStringLiteral("/a.script"), "Copy(0,0,3,2,0,0,1)\n");
    testsupport::writeFixture(m_scripts + QStringLiteral("/a.script.script"),
                              "Copy(0,0,5,2,0,0,1)\n");
    testsupport::writeFixture(m_scripts + QStringLiteral("/more/deep/walk.script"),
                              "Copy(0,0,7,2,0,0,1)\n");
    testsupport::writeFixture(m_scripts + QStringLiteral("/Walk.Script"), "Copy(0,0,9,2,0,0,1)\n");

    const QList<ScriptEntry> entries = findDemoScripts(m_start->path());
    QCOMPARE(names(entries), (QStringList{"a", "a", "Walk", "walk"}));
    QByteArray sheet = testsupport::blankSheet();
    testsupport::setEntry(sheet, 1, 255, 0, 0);
    const SheetDocument document = testsupport::documentOf(sheet);
    DemoComposer composer;
    QList<int> widths;
    for (const ScriptEntry& e : entries)
        widths << composer.runScript(e.filePath, document, false).layout.width;
    QCOMPARE(widths, (QList<int>{3, 5, 9, 7}));
}

// A named pipe would block a read for ever: it is neither listed nor read.
void ScriptCatalogueTest::pipesAreNotListedNorRead()
{
    testsupport::writeFixture(m_scripts + QStringLiteral("/walk.script"),
                              "Copy(0,0,32,40,0,0,1)\n");
    const QString pipe = m_scripts + QStringLiteral("/pipe.script");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QList<ScriptEntry> entries = findDemoScripts(m_start->path());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].name, QStringLiteral("walk"));
    try {
        parseScript(pipe);
        QFAIL("a pipe was read as a script");
    } catch (const HuevaneError& e) {
        QVERIFY2(e.text().contains(QStringLiteral("it is not a regular file")),
                 qPrintable(e.text()));
    }
}

QTEST_GUILESS_MAIN(ScriptCatalogueTest)
#include "script_catalogue_test.moc"
