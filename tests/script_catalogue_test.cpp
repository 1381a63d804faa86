// SPDX-License-Identifier: MIT
// The script catalogue: what is listed below the scripts folder, in which
// order, under which names, and that every entry runs its own file.

#include "editor/model_text.h"
#include "model/demo/demo_composer.h"
#include "model/demo/script_catalogue.h"
#include "model/demo/script_parser.h"
#include "model/huevane_error.h"
#include "support/demo_sheet.h"
#include "support/fixture_files.h"
#include "support/script_tree.h"
#include "support/sheet_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace huevane;

namespace {

// Builds small trees of scripts in a temporary folder and checks what the search below "scripts"
// returns: which files, in which order, under which names, and whether the search was cut short.
// init() gives a test a start folder of its own; the test fills it, calls a search function and
// turns the entries into plain string lists, so that one comparison covers content, order and
// count. Two tests go beyond the listing: one runs the entries through DemoComposer, the other
// hands a named pipe to parseScript. The tests share no state but the two members that init() sets
// anew.
QStringList names(const std::vector<ScriptEntry>& entries)
{
    QStringList list;
    for (const ScriptEntry& e : entries)
        list << toQString(e.name);
    return list;
}

// The entries' files relative to folder, with forward slashes.
QStringList files(const std::vector<ScriptEntry>& entries, const QString& folder)
{
    // Relative paths keep the random name of the temporary folder out of the expected lists.
    QStringList list;
    for (const ScriptEntry& e : entries)
        list << QDir(folder).relativeFilePath(toQString(e.filePath));
    return list;
}

} // namespace

// QtTest runs the private slots in the order declared here, with init() before each test and
// before each row of limits(). The name limits_data() is what ties that table to limits().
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
    void limits_data();
    void limits();
    void deepTreeIsCut();
    void eachFolderSearchedOnce();

private:
    // Held by pointer so that init() can replace it; the folder is removed from disk together with
    // the object that made it.
    std::unique_ptr<QTemporaryDir> m_start;
    // The path of "scripts" inside the start folder, without a closing slash; setting it creates
    // nothing on disk.
    QString m_scripts;
};

// Leaves the scripts folder itself missing. missingFolderGivesNothing() relies on that, while the
// other tests get the folder by writing their first fixture into it.
void ScriptCatalogueTest::init()
{
    m_start = std::make_unique<QTemporaryDir>();
    m_scripts = m_start->filePath(QStringLiteral("scripts"));
}

void ScriptCatalogueTest::orderNamesAndCase()
{
    // Near misses stand beside the matches: "script" has no dot and "x.scripts" has a letter too
    // many, so neither is listed. "folder.script" is a folder with a matching name: it gives no
    // entry itself but is searched.
    for (const char* name :
         {"b.script", "A.script", "Walk.SCRIPT", "a.script.script", "my.Script.notes.script",
          ".hidden.script", "readme.txt", "script", "x.scripts", "sub1/x.script",
          "sub1/deeper/y.script", "Sub0/w.script", ".git/ignored.script", "sub1/.cache/c.script",
          "folder.script/inside.script"})
        testsupport::writeFixture(m_scripts + QLatin1Char('/') + QLatin1String(name), "Col(2)\n");
    // A folder without scripts must leave no trace in the list.
    QDir(m_scripts).mkdir(QStringLiteral("empty"));

    const std::vector<ScriptEntry> entries = findDemoScripts(toUtf8(m_start->path()));
    // The folder's own files in name order ignoring case, then each subfolder
    // in the same order, depth first; folders beginning with "." skipped.
    QCOMPARE(files(entries, m_scripts),
             (QStringList{".hidden.script", "A.script", "a.script.script", "b.script",
                          "my.Script.notes.script", "Walk.SCRIPT", "folder.script/inside.script",
                          "Sub0/w.script", "sub1/x.script", "sub1/deeper/y.script"}));
    // ".script" is taken out of a name wherever it stands, in upper or lower case:
    // "a.script.script" becomes "a" and "my.Script.notes.script" becomes "my.notes". Two entries
    // can therefore differ by case alone or not at all, and the name cannot serve as a key.
    QCOMPARE(names(entries),
             (QStringList{".hidden", "A", "a", "b", "my.notes", "Walk", "inside", "w", "x", "y"}));
    for (const ScriptEntry& e : entries)
        QVERIFY2(QFileInfo(toQString(e.filePath)).isFile(), e.filePath.c_str());
    // The folder is returned with a separator at its end, which a caller can rely on when it
    // appends a file name.
    QCOMPARE(toQString(scriptFolder(toUtf8(m_start->path()))),
             QDir::toNativeSeparators(m_start->path() + QStringLiteral("/scripts/")));
}

void ScriptCatalogueTest::missingFolderGivesNothing()
{
    // init() has not created "scripts", so this is the state of a start folder that has no scripts
    // at all.
    QVERIFY(findDemoScripts(toUtf8(m_start->path())).empty());
    std::vector<ScriptEntry> list;
    FindFiles(list, toUtf8(m_start->filePath(QStringLiteral("nowhere"))), "*.script");
    QVERIFY(list.empty());
}

// The link sub/up points to the folder that contains sub. Following it would list a.script a
// second time as sub/up/a.script and then come round to sub again.
void ScriptCatalogueTest::linkBackUpIsNotFollowed()
{
    testsupport::writeFixture(m_scripts + QStringLiteral("/a.script"), "");
    testsupport::writeFixture(m_scripts + QStringLiteral("/sub/b.script"), "");
    if (!QFile::link(m_scripts, m_scripts + QStringLiteral("/sub/up")))
        QSKIP("this file system makes no symbolic links");
    QCOMPARE(names(findDemoScripts(toUtf8(m_start->path()))), (QStringList{"a", "b"}));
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

    // The top folder's three files come first, then more/deep, so the widths are expected as 3, 5,
    // 9, 7 and not in the order of writing.
    const std::vector<ScriptEntry> entries = findDemoScripts(toUtf8(m_start->path()));
    QCOMPARE(names(entries), (QStringList{"a", "a", "Walk", "walk"}));
    QByteArray sheet = testsupport::blankSheet();
    testsupport::setEntry(sheet, 1, 255, 0, 0);
    const SheetDocument document = testsupport::documentOf(sheet);
    // One composer serves all four runs, so a picture must not keep the size of the run before it:
    // the 9 wide picture is followed by one 7 wide.
    DemoComposer composer;
    QList<int> widths;
    for (const ScriptEntry& e : entries)
        widths << composer.runScript(e.filePath, document, false).layout.width;
    // Looking a script up by its name would give the same width twice for the two entries called
    // "a"; distinct widths prove that the path decides.
    QCOMPARE(widths, (QList<int>{3, 5, 9, 7}));
}

// A named pipe would block a read for ever: it is neither listed nor read.
void ScriptCatalogueTest::pipesAreNotListedNorRead()
{
    testsupport::writeFixture(m_scripts + QStringLiteral("/walk.script"),
                              "Copy(0,0,32,40,0,0,1)\n");
    // The name matches the mask, so the kind of file is the one reason to leave it out.
    const QString pipe = m_scripts + QStringLiteral("/pipe.script");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::vector<ScriptEntry> entries = findDemoScripts(toUtf8(m_start->path()));
    // Checked before entries[0] is used, since a failed comparison leaves the test function at
    // once.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(toQString(entries[0].name), QStringLiteral("walk"));
    try {
        parseScript(toUtf8(pipe));
        // Reached when parseScript returns without an error. QFAIL leaves the function by a
        // return, so the handler below is not involved.
        QFAIL("a pipe was read as a script");
    } catch (const HuevaneError& e) {
        QVERIFY2(toQString(e.text()).contains(QStringLiteral("it is not a regular file")),
                 e.what());
    }
}

// The depth counts levels below the starting folder, which is level 0. The entry limit counts
// scripts and folders together, so it can stop the search with fewer scripts listed than its
// number.
void ScriptCatalogueTest::limits_data()
{
    QTest::addColumn<int>("maxDepth");
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("notice");
    // Found in this order: a, b, sub1, c, deep, d, sub2, e (scripts and folders).
    const QStringList all{"a", "b", "c", "d", "e"};
    QTest::newRow("within both") << 64 << 100 << all << QString();
    // Eight finds fit a limit of eight without a notice. The hidden folder in sub2 is not counted,
    // or it would be the ninth.
    QTest::newRow("exactly as many entries as found") << 64 << 8 << all << QString();
    // sub2 is the seventh find, so the search ends before e.
    QTest::newRow("one entry short") << 64 << 7 << QStringList{"a", "b", "c", "d"}
                                     << "(list cut: the search stops after 7 scripts and folders)";
    QTest::newRow("two entries") << 64 << 2 << QStringList{"a", "b"}
                                 << "(list cut: the search stops after 2 scripts and folders)";
    QTest::newRow("one level down")
        << 1 << 100 << QStringList{"a", "b", "c", "e"}
        << "(list cut: folders more than 1 levels down are not searched)";
    QTest::newRow("top folder only")
        << 0 << 100 << QStringList{"a", "b"}
        << "(list cut: folders more than 0 levels down are not searched)";
    // a, b, sub1, c and deep use up the five. deep lies two levels down and is counted but not
    // searched, which sets the second reason; sub2 would be the sixth find and sets the first.
    QTest::newRow("both") << 1 << 5 << QStringList{"a", "b", "c"}
                          << "(list cut: the search stops after 5 scripts and folders; folders "
                             "more than 1 levels down are not searched)";
}

void ScriptCatalogueTest::limits()
{
    QFETCH(int, maxDepth);
    QFETCH(int, maxEntries);
    QFETCH(QStringList, listed);
    QFETCH(QString, notice);
    for (const char* name : {"a.script", "b.script", "sub1/c.script", "sub1/deep/d.script",
                             "sub2/e.script", "sub2/.hidden/x.script"})
        testsupport::writeFixture(m_scripts + QLatin1Char('/') + QLatin1String(name), "");
    const ScriptSearchLimits limits{maxDepth, maxEntries};
    // Starts from the scripts folder itself, so sub1 and sub2 are level 1 and sub1/deep is level
    // 2.
    const ScriptSearch search =
        searchScripts(scriptFolder(toUtf8(m_start->path())), "*.script", limits);
    QCOMPARE(names(search.entries), listed);
    // An empty notice and an uncut search must go together, in both directions.
    QCOMPARE(search.cut(), !notice.isEmpty());
    QCOMPARE(toQString(search.cutNotice(limits)), notice);
}

// With the limits the window uses: a tree 70 levels deep lists the scripts
// of its first 65 levels, in order, and says that it is cut.
void ScriptCatalogueTest::deepTreeIsCut()
{
    const QStringList all = testsupport::writeScriptTower(m_scripts, 70);
    const ScriptSearch search = searchDemoScripts(toUtf8(m_start->path()));
    // The depth limit of 64 excludes the starting folder, hence 65 scripts.
    QCOMPARE(names(search.entries), all.first(ScriptSearchLimits().maxDepth + 1));
    QVERIFY(search.tooDeep);
    QVERIFY(!search.tooMany);
    QCOMPARE(toQString(search.cutNotice()),
             QStringLiteral("(list cut: folders more than 64 levels down are not searched)"));
}

// Links that lead into folders already searched, or on into a chain that
// doubles at every level, add nothing: each folder is searched once, where
// it is first found, and nothing is cut.
void ScriptCatalogueTest::eachFolderSearchedOnce()
{
    QString folder = m_scripts;
    QStringList expected;
    // 24 levels stay well inside the depth limit of 64, so a cut could come only from counting
    // folders repeatedly.
    for (int level = 0; level < 24; ++level) {
        const QString name = QStringLiteral("s%1").arg(level);
        testsupport::writeFixture(folder + u'/' + name + QStringLiteral(".script"), "");
        expected << name;
        // "m" and "n" lead to the same next level: 2^24 paths, 24 folders.
        QVERIFY(QDir(folder).mkdir(QStringLiteral("n")));
        // The target "n" is relative and is resolved from the folder that holds the link, not from
        // the current folder of the process.
        if (!QFile::link(QStringLiteral("n"), folder + QStringLiteral("/m")))
            QSKIP("this file system makes no symbolic links");
        folder += QStringLiteral("/n");
    }
    // The deepest folder holds no script, just two links back: one to the very top, one to itself.
    QVERIFY(QFile::link(m_scripts, folder + QStringLiteral("/top")));
    QVERIFY(QFile::link(folder, folder + QStringLiteral("/itself")));
    const ScriptSearch search = searchDemoScripts(toUtf8(m_start->path()));
    QCOMPARE(names(search.entries), expected);
    QVERIFY(!search.cut());
}

// No window is needed, so the test runs without a display.
QTEST_GUILESS_MAIN(ScriptCatalogueTest)
#include "script_catalogue_test.moc"
