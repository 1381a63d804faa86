// SPDX-License-Identifier: MIT
// huevane-cli's names and standard output: file names taken as the bytes a
// shell passes, whether or not they are UTF-8; a write to standard output
// that fails is a failure.

#include "support/fixture_files.h"
#include "support/raw_process.h"
#include "support/sheet_builder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <ftw.h>
#include <sys/stat.h>

using namespace testsupport;

namespace {

bool existsAsBytes(const QByteArray& path)
{
    struct stat entry = {};
    return ::lstat(path.constData(), &entry) == 0;
}

QByteArray readBytesPath(const QByteArray& path)
{
    QByteArray bytes;
    if (FILE* f = std::fopen(path.constData(), "rb")) {
        char buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            bytes.append(buffer, qsizetype(n));
        std::fclose(f);
    }
    return bytes;
}

void writeBytesPath(const QByteArray& path, const QByteArray& bytes)
{
    FILE* f = std::fopen(path.constData(), "wb");
    QVERIFY(f != nullptr);
    QCOMPARE(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f), size_t(bytes.size()));
    QCOMPARE(std::fclose(f), 0);
}

int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

// QTemporaryDir removes its folder through QString names, which cannot hold
// the bytes of a name that is not UTF-8; the folder is taken down by bytes.
void removeFolderByBytes(const QByteArray& folder)
{
    ::nftw(folder.constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

} // namespace

class CliIoTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void namesThatAreNotUtf8();
    void infoOfANameThatIsNotUtf8();
    void missingNameShownByItsBytes();
    void batchOfNamesThatAreNotUtf8();
    void standardOutputFull_data();
    void standardOutputFull();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_folder; // the temporary folder's bytes, with a slash
    QByteArray m_sheetBytes;
};

void CliIoTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folder = QFile::encodeName(m_dir->path()) + '/';
    m_sheetBytes = patternedSheet();
}

void CliIoTest::cleanup()
{
    removeFolderByBytes(m_folder);
    QVERIFY(!existsAsBytes(m_folder));
}

// A sheet named in\xFF.bmp opens, and OUT out\xFE.bmp is written under
// exactly that name, not under the UTF-8 replacement character's.
void CliIoTest::namesThatAreNotUtf8()
{
    const QByteArray sheet = m_folder + "in\xFF.bmp";
    writeBytesPath(sheet, m_sheetBytes);
    const QByteArray out = m_folder + "out\xFE.bmp";
    const CliRun r = runCliBytes({"null", sheet, out});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    QVERIFY(existsAsBytes(out));
    QVERIFY(!existsAsBytes(m_folder + "out\xEF\xBF\xBD.bmp"));
    const QByteArray written = readBytesPath(out);
    QCOMPARE(written.size(), m_sheetBytes.size());
    for (qsizetype i = huevane::geo::kPixelOffset; i < written.size(); ++i)
        QVERIFY(quint8(written[i]) < 16);
    QCOMPARE(readBytesPath(sheet), m_sheetBytes);
}

// info names the file by its bytes: shown as \xFF for people, and as the
// escape \udcff in JSON, which Qt's reader keeps as the same character that
// the model keeps the byte as.
void CliIoTest::infoOfANameThatIsNotUtf8()
{
    const QByteArray sheet = m_folder + "in\xFF.bmp";
    writeBytesPath(sheet, m_sheetBytes);
    const CliRun text = runCliBytes({"info", sheet});
    QCOMPARE(text.status, 0);
    QVERIFY2(text.out.startsWith("file: " + m_folder + "in\\xFF.bmp\n"), text.out.constData());
    const CliRun json = runCliBytes({"info", "--json", sheet});
    QCOMPARE(json.status, 0);
    QVERIFY2(json.out.contains("\"file\": \"" + m_folder + "in\\udcff.bmp\""),
             json.out.constData());
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(json.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o[QStringLiteral("file")].toString(), QString::fromUtf8(m_folder) +
                                                       QStringLiteral("in") + QChar(0xDCFF) +
                                                       QStringLiteral(".bmp"));
}

void CliIoTest::missingNameShownByItsBytes()
{
    const QByteArray out = m_folder + "out.bmp";
    const CliRun r = runCliBytes({"null", m_folder + "gone\xFE.bmp", out});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, "huevane-cli: Cannot open \"" + m_folder +
                        "gone\\xFE.bmp\": No such file or directory.\n");
    QVERIFY(!existsAsBytes(out));
}

// demo-batch names each picture after its sheet's own bytes.
void CliIoTest::batchOfNamesThatAreNotUtf8()
{
    const QByteArray script = m_folder + "s\xE9.script";
    writeBytesPath(script, "Copy(0,0,8,8,0,0,1)\n");
    const QByteArray folder = m_folder + "out\xFE";
    QCOMPARE(::mkdir(folder.constData(), 0755), 0);
    writeBytesPath(m_folder + "a\xFF.bmp", m_sheetBytes);
    writeBytesPath(m_folder + "b\xFF.bmp", m_sheetBytes);
    const CliRun r =
        runCliBytes({"demo-batch", script, folder, m_folder + "a\xFF.bmp", m_folder + "b\xFF.bmp"});
    QCOMPARE(r.err, QByteArray("huevane-cli: demo-batch: 2 of 2 pictures written\n"));
    QCOMPARE(r.status, 0);
    QVERIFY(readBytesPath(folder + "/a\xFF.bmp").startsWith("BM"));
    QVERIFY(readBytesPath(folder + "/b\xFF.bmp").startsWith("BM"));
}

void CliIoTest::standardOutputFull_data()
{
    QTest::addColumn<QList<QByteArray>>("words");
    QTest::newRow("info") << QList<QByteArray>{"info", "SHEET"};
    QTest::newRow("info --json") << QList<QByteArray>{"info", "SHEET", "--json"};
    QTest::newRow("--help") << QList<QByteArray>{"--help"};
    QTest::newRow("demo --help") << QList<QByteArray>{"demo", "--help"};
    QTest::newRow("--version") << QList<QByteArray>{"--version"};
}

// > /dev/full: the write fails, so the command fails, and says so.
void CliIoTest::standardOutputFull()
{
    QFETCH(QList<QByteArray>, words);
    const QByteArray sheet = m_folder + "sheet.bmp";
    writeBytesPath(sheet, m_sheetBytes);
    std::replace(words.begin(), words.end(), QByteArray("SHEET"), sheet);
    const CliRun r = runCliBytes(words, {.stderrIsTerminal = false, .stdoutFile = "/dev/full"});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, QByteArray("huevane-cli: Cannot write to standard output: No space left on "
                               "device.\n"));
}

QTEST_GUILESS_MAIN(CliIoTest)
#include "cli_io_test.moc"
