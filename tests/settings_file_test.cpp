// SPDX-License-Identifier: MIT
// The settings kept between runs and the recent sheets, headless: values of
// each kind written and read back, the file the environment names, a missing
// or damaged file (defaults, a line, the damaged bytes kept) and damaged
// values, and the recent list's order and limit.

#include "editor/recent_sheets.h"
#include "editor/settings_file.h"
#include "support/fixture_files.h"
#include "support/scoped_environment.h"

#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace huevane;
using namespace testsupport;

// Writes settings through SettingsFile and reads them back with a second object on the same path,
// so that what is compared comes from the disk and not from memory. Around that it checks which
// path the environment gives, what happens to files that are missing, damaged or unreadable, and
// how RecentSheets orders and limits its paths. The tests share one temporary folder for the whole
// run, so files stay from one test or row to the next, and a test that needs a certain content
// writes it first.
class SettingsFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and row, and stops it with a clear failure if the temporary folder
    // could not be made.
    void init() { QVERIFY(m_dir.isValid()); }

    void roundTrip()
    {
        // The folders config/huevane do not exist yet; saving has to create them.
        const QString path = m_dir.filePath("config/huevane/huevane.conf");
        // An unpaired surrogate has no valid UTF-8 form and a line break would end a line of the
        // file, so this name comes back unchanged only if file names are written in a form of
        // their own.
        const QString odd = QStringLiteral("/sheets/a") + QChar(0xDCFE) + QStringLiteral("\n.bmp");
        {
            SettingsFile settings(path);
            // A missing file is reported but is no obstacle: the object takes values and saves
            // them as usual.
            QCOMPARE(
                settings.problem(),
                QStringLiteral("no settings file \"%1\" yet; the defaults are used").arg(path));
            settings.write("settings/liveDemo", true);
            settings.write("zoom/factor", 7);
            settings.writePoint("window/position", {-20, 35});
            settings.writeSize("window/size", {900, 700});
            settings.write("folders/open", "/home/u/sprites");
            settings.writeFileNames("recent/sheets", {odd, "/b.bmp"});
            settings.write("panels/Zoom/shown", true);
            settings.sync();
        }
        const SettingsFile settings(path);
        QCOMPARE(settings.problem(), QString());
        QCOMPARE(settings.readBool("settings/liveDemo", false), true);
        // This key was not written, so the fallback comes back. The key before it has a fallback
        // unlike its stored value, which tells the two cases apart.
        QCOMPARE(settings.readBool("settings/oldPortraitLayout", true), true);
        // The arguments are the lowest and highest accepted value and then the default; 7 lies
        // within 2 to 16 and differs from the default 4.
        QCOMPARE(settings.readInt("zoom/factor", 2, 16, 4), 7);
        QCOMPARE(settings.readPoint("window/position"), std::optional(QPoint(-20, 35)));
        QCOMPARE(settings.readSize("window/size"), std::optional(QSize(900, 700)));
        QCOMPARE(settings.readString("folders/open"), QStringLiteral("/home/u/sprites"));
        QCOMPARE(settings.readFileNames("recent/sheets"), QStringList({odd, "/b.bmp"}));
        QCOMPARE(settings.readPoint("panels/Zoom/position"), std::nullopt);
    }

    void removeGroup()
    {
        const QString path = m_dir.filePath("huevane.conf");
        {
            SettingsFile settings(path);
            settings.write("panels/Zoom/shown", true);
            settings.write("panels/Demo/shown", false);
            settings.write("panelsKept", 1);
            // Removes keys below "panels/" and not those that merely begin with the same letters,
            // so "panelsKept" must survive.
            settings.removeGroup("panels");
            settings.sync();
        }
        const SettingsFile settings(path);
        QCOMPARE(settings.readBool("panels/Zoom/shown", false), false);
        QCOMPARE(settings.readInt("panelsKept", 0, 9, 0), 1);
    }

    void pathFromEnvironment_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << "/x/config"
                             << "/x/config/huevane/huevane.conf";
        QTest::newRow("unset") << QString() << "/h/.config/huevane/huevane.conf";
        // A relative path in the variable is ignored, with the same result as when it is not set.
        QTest::newRow("relative") << "config"
                                  << "/h/.config/huevane/huevane.conf";
    }
    void pathFromEnvironment()
    {
        QFETCH(QString, config);
        QFETCH(QString, expected);
        // HOME is fixed as well, so the fallback does not depend on who runs the test.
        const ScopedEnvironment home("HOME", "/h");
        const ScopedEnvironment variable("XDG_CONFIG_HOME", config.toUtf8());
        QCOMPARE(SettingsFile::defaultPath(), expected);
    }

    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The group header lacks its "]", but the line after it looks like a usable size.
        // damagedFile() checks that this size is not picked up.
        QTest::newRow("an open group") << QByteArray("[window\nsize=1 2\n");
        // A fixed formula gives the same bytes on each run: 11, 84, 157 and so on. As 73 is odd,
        // 256 steps pass through all byte values, zero and line breaks included.
        QByteArray noise(600, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 73 + 11) % 256);
        QTest::newRow("noise") << noise;
    }
    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        // On the second row a ".damaged" file is left over from the first, so setting a file aside
        // must also replace an older one.
        const QString path = writeFixture(m_dir.filePath("huevane.conf"), bytes);
        {
            SettingsFile settings(path);
            QCOMPARE(settings.problem(),
                     QStringLiteral("the settings file \"%1\" is damaged; it was set aside as "
                                    "\"%1.damaged\" and the defaults are used")
                         .arg(path));
            QCOMPARE(settings.readSize("window/size"), std::nullopt);
            // After the damaged file is moved away the settings remain usable, and saving makes a
            // new file at the old path.
            settings.write("zoom/factor", 3);
            settings.sync();
        }
        // The bytes set aside must equal the damaged ones exactly, so nothing of the user's file
        // is lost.
        QCOMPARE(readFixture(path + ".damaged"), bytes);
        QCOMPARE(SettingsFile(path).readInt("zoom/factor", 2, 16, 4), 3);
    }

    // Defaults, a line, and the file never written over.
    void unreadableFile()
    {
        if (geteuid() == 0)
            QSKIP("root ignores permissions; the unprivileged run of this test covers it");
        const QString path = writeFixture(m_dir.filePath("huevane.conf"), "[zoom]\nfactor=3\n");
        // Reading is forbidden but writing is still allowed, so the file stays unchanged because
        // SettingsFile holds back and not because the system stops it.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        {
            SettingsFile settings(path);
            QCOMPARE(settings.problem(),
                     QStringLiteral("cannot read the settings file \"%1\"; the defaults are used "
                                    "and it is left as it is")
                         .arg(path));
            // The default of 8 differs from the 3 in the file, which shows that the content was
            // not read.
            QCOMPARE(settings.readInt("zoom/factor", 2, 16, 8), 8);
            settings.write("zoom/factor", 5);
            settings.sync();
        }
        // The test itself needs read permission again to compare the content.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readFixture(path), QByteArray("[zoom]\nfactor=3\n"));
    }

    // A row spoils one key; the others are absent from the file and give their defaults too, so
    // damagedValues() can check the same four reads for each row.
    void damagedValues_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("a word for a number") << QByteArray("factor=big");
        // One above the upper bound of 16. The default 4 is expected, so the value is not pulled
        // back to the bound.
        QTest::newRow("a number out of range") << QByteArray("factor=17");
        QTest::newRow("a word for a switch") << QByteArray("live=yes");
        QTest::newRow("one number for a point") << QByteArray("position=12");
        QTest::newRow("an empty size") << QByteArray("size=0 500");
        QTest::newRow("a size of words") << QByteArray("size=a b");
    }
    void damagedValues()
    {
        QFETCH(QByteArray, line);
        const QString path =
            writeFixture(m_dir.filePath("huevane.conf"), "[General]\n" + line + "\n");
        const SettingsFile settings(path);
        // A bad value affects its own key alone; the file as a whole does not count as damaged.
        QCOMPARE(settings.problem(), QString());
        QCOMPARE(settings.readInt("factor", 2, 16, 4), 4);
        QCOMPARE(settings.readBool("live", false), false);
        QCOMPARE(settings.readPoint("position"), std::nullopt);
        QCOMPARE(settings.readSize("size"), std::nullopt);
    }

    void recentOrder()
    {
        RecentSheets recent;
        // Twelve paths go into a list that keeps ten. The newest is put first, so 11 leads and the
        // two oldest, 0 and 1, have dropped out.
        for (int i = 0; i < 12; ++i)
            recent.add(QStringLiteral("/s/%1.bmp").arg(i));
        QCOMPARE(recent.paths().size(), 10);
        QCOMPARE(recent.paths().first(), QStringLiteral("/s/11.bmp"));
        QCOMPARE(recent.paths().last(), QStringLiteral("/s/2.bmp"));
        // Adding a path that is already listed moves it to the front instead of entering it twice,
        // so no other path is pushed out.
        recent.add("/s/5.bmp");
        QCOMPARE(recent.paths().size(), 10);
        QCOMPARE(recent.paths().mid(0, 3), QStringList({"/s/5.bmp", "/s/11.bmp", "/s/10.bmp"}));
        QCOMPARE(recent.paths().count("/s/5.bmp"), 1);
        recent.remove("/s/11.bmp");
        QCOMPARE(recent.paths().mid(0, 2), QStringList({"/s/5.bmp", "/s/10.bmp"}));

        QStringList kept;
        // The remainder by 12 makes the last two paths repeat /k/0.bmp and /k/1.bmp; with the
        // empty string put in second place the list has 15 items.
        for (int i = 0; i < 14; ++i)
            kept << QStringLiteral("/k/%1.bmp").arg(i % 12);
        kept.insert(1, QString());
        // Unlike a series of add() calls, this keeps the given order. The empty string and the
        // repeats are left out and the list ends at ten.
        recent.setPaths(kept);
        QCOMPARE(recent.paths().size(), 10);
        QCOMPARE(recent.paths().mid(0, 2), QStringList({"/k/0.bmp", "/k/1.bmp"}));
        recent.clear();
        QVERIFY(recent.paths().isEmpty());
    }

private:
    // Lives as long as the test object, so the folder is removed after the last test and not
    // between tests.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
