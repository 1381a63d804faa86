// SPDX-License-Identifier: MIT
// The batch runner: every sheet's picture delivered with its own index,
// outcomes told in the order of the sheets however the threads finish,
// several sheets at once, and no more threads than memory allows.

#include "editor/model_text.h"
#include "model/demo/demo_batch.h"
#include "model/demo/demo_composer.h"
#include "model/demo/demo_export.h"
#include "model/demo/script_parser.h"
#include "model/huevane_error.h"
#include "model/sheet/sheet_document.h"
#include "support/fixture_files.h"
#include "support/sheet_builder.h"

#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <unistd.h>

using namespace huevane;
using namespace testsupport;

namespace {

const char* const kScript = "Col(4)\nCopy(0,0,8,8,0,0,1)\nPortrait(8,0,1)\n";

// Sheet i: palettes 0..i % 8 in use, so that the pictures differ in size.
QByteArray sheetNumber(int i)
{
    QByteArray b = blankSheet();
    for (int p = 0; p <= i % 8; ++p)
        setEntry(b, 16 * p + 1, 8 * (i + 1), 8 * p, 248);
    for (qsizetype at = geo::kPixelOffset; at < b.size(); ++at)
        b[at] = char(at % 3);
    return b;
}

// The plan of sheets (names as the tests hold them) into out.
std::vector<DemoBatchSheet> planOf(const QStringList& sheets, const QString& out, int jobs)
{
    std::vector<std::string> names;
    for (const QString& sheet : sheets)
        names.push_back(toUtf8(sheet));
    return planDemoBatch(names, toUtf8(out), ".bmp", jobs);
}

// sheet as the batch's document.
void replaceWith(SheetDocument& document, const QByteArray& sheet)
{
    const Bytes bytes = toBytes(sheet);
    document.replace(bytes, checkSheet(bytes), "s.bmp");
}

// Sheet i as the batch's document.
void replaceWithSheet(SheetDocument& document, int i)
{
    replaceWith(document, sheetNumber(i));
}

} // namespace

class DemoBatchTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void outcomesInTheOrderOfTheSheets();
    void severalSheetsAtOnce();
    void indexedWhereThePictureAllows();
    void threadsFor_data();
    void threadsFor();
    void planSameOnAnyThreads();
};

// The later sheets finish first; sheets 3 and 7 fail. Each picture is the one
// of its own sheet, and the outcomes come 0, 1, 2, ... with their errors.
void DemoBatchTest::outcomesInTheOrderOfTheSheets()
{
    const DemoScript script = parseScriptText(kScript);
    constexpr int count = 10;
    const DemoBatch batch(script, false);
    std::mutex lock;
    std::map<int, QSize> delivered;
    QList<int> told;
    QStringList errors;
    QList<int> progress;
    batch.run(
        count, 4,
        [&](int i, SheetDocument& document) {
            if (i == 3 || i == 7)
                throw HuevaneError("sheet " + std::to_string(i) + " is bad");
            replaceWithSheet(document, i);
        },
        [&](int i, const Picture& picture) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3 * (count - i)));
            const std::lock_guard<std::mutex> guard(lock);
            delivered[i] = QSize(picture.width(), picture.height());
        },
        [&](int finished) { progress << finished; },
        [&](int i, const std::string& error) {
            told << i;
            errors << toQString(error);
        });
    QCOMPARE(told, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int i = 0; i < count; ++i) {
        const bool bad = i == 3 || i == 7;
        QCOMPARE(errors[i], bad ? QStringLiteral("sheet %1 is bad").arg(i) : QString());
        QCOMPARE(delivered.count(i), size_t(bad ? 0 : 1));
        if (bad)
            continue;
        // Cells of 40 × 48 with the default gaps of 2, four to a row.
        const int cells = i % 8 + 1;
        QCOMPARE(delivered[i], QSize(42 * std::min(cells, 4) - 2, 50 * ((cells + 3) / 4) - 2));
    }
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last(), count);
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));
}

// Two deliveries meet: each waits until another is under way, which only
// happens when sheets are composed at the same time.
void DemoBatchTest::severalSheetsAtOnce()
{
    const DemoScript script = parseScriptText(kScript);
    const DemoBatch batch(script, false);
    std::mutex lock;
    std::condition_variable met;
    int underWay = 0;
    int most = 0;
    batch.run(
        8, 3, [&](int i, SheetDocument& document) { replaceWithSheet(document, i); },
        [&](int, const Picture&) {
            std::unique_lock<std::mutex> guard(lock);
            most = std::max(most, ++underWay);
            met.notify_all();
            met.wait_for(guard, std::chrono::seconds(10), [&] { return most >= 2; });
            --underWay;
        },
        {}, [](int, const std::string& error) { QVERIFY2(error.empty(), error.c_str()); });
    QVERIFY(most >= 2);
    QVERIFY(most <= 3);
}

// A PNG batch draws each picture into an index canvas where it can and
// composes it as a picture where it cannot (sheet 2: more colours than the
// canvas numbers); either way the file is writePng's of the picture.
void DemoBatchTest::indexedWhereThePictureAllows()
{
    const DemoScript script = parseScriptText(kScript);
    const DemoBatch batch(script, false);
    const auto sheet = [](int i) { return i == 2 ? patternedSheet() : sheetNumber(i); };
    std::mutex lock;
    std::map<int, Bytes> files;
    std::set<int> composed;
    batch.runIndexed(
        6, 3, [&](int i, SheetDocument& document) { replaceWith(document, sheet(i)); },
        [&](int i, const IndexCanvas& canvas) {
            ByteArraySink sink;
            canvas.write(sink);
            const std::lock_guard<std::mutex> guard(lock);
            files[i] = sink.take();
        },
        [&](int i, const Picture& picture) {
            const std::lock_guard<std::mutex> guard(lock);
            composed.insert(i);
            files[i] = encodePicture(picture, PictureFormat::Png);
        },
        {}, [](int, const std::string& error) { QVERIFY2(error.empty(), error.c_str()); });
    QCOMPARE(composed, std::set<int>{2});
    DemoComposer composer;
    for (int i = 0; i < 6; ++i) {
        SheetDocument document;
        replaceWith(document, sheet(i));
        const Picture picture = composer.compose(document, script, false).picture;
        QVERIFY2(files[i] == encodePicture(picture, PictureFormat::Png),
                 qPrintable(QString::number(i)));
    }
}

void DemoBatchTest::threadsFor_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("threads");
    QTest::newRow("jobs") << QByteArray(kScript) << 200 << 15 << 15;
    QTest::newRow("fewer sheets than jobs") << QByteArray(kScript) << 3 << 15 << 3;
    QTest::newRow("one job") << QByteArray(kScript) << 200 << 1 << 1;
    // Eight cells of 8,000 × 8,000 in two columns: a picture of 16,002 ×
    // 16,384 at most (the side limit), over 2 GB with its file: one at a time.
    QTest::newRow("pictures of gigabytes")
        << QByteArray("Col(2)\nCopy(0,0,1,1,8000,8000,0)\n") << 200 << 15 << 1;
    // Cells of 3,000 × 1,500 with their gaps, 2 × 4: 5,998 × 5,998 pixels,
    // 288 MB with the file, so 2 GiB hold 7.
    QTest::newRow("large pictures")
        << QByteArray("Col(2)\nCopy(0,0,1,1,2998,1498,0)\n") << 200 << 15 << 7;
}

void DemoBatchTest::threadsFor()
{
    QFETCH(QByteArray, script);
    QFETCH(int, count);
    QFETCH(int, jobs);
    QFETCH(int, threads);
    const DemoScript parsed = parseScriptText(huevane::toBytes(script));
    QCOMPARE(DemoBatch(parsed, false).threadsFor(count, jobs), threads);
}

// A plan of 300 sheets is looked up in shares on several threads. Whatever
// their number it is the same, and the pictures that would be written over a
// sheet or another picture are found in every share: sheet 10's picture is
// the same file as sheet 280, sheet 299 (a file in the output folder) is
// where sheet 5's picture and its own would go, and sheet 200 has the name
// of sheet 3.
void DemoBatchTest::planSameOnAnyThreads()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString d = dir.path();
    QStringList sheets;
    for (int i = 0; i < 300; ++i)
        sheets << writeFixture(
            QStringLiteral("%1/in/s%2.bmp").arg(d).arg(i, 3, 10, QLatin1Char('0')),
            QByteArray::number(i));
    const QString out = d + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    QCOMPARE(::link(QFile::encodeName(sheets[280]).constData(),
                    QFile::encodeName(out + QStringLiteral("/s010.bmp")).constData()),
             0);
    sheets[200] = writeFixture(d + QStringLiteral("/other/s003.bmp"), "other");
    sheets[299] = writeFixture(out + QStringLiteral("/s005.bmp"), "in the output folder");

    const std::vector<DemoBatchSheet> one = planOf(sheets, out, 1);
    QCOMPARE(qsizetype(one.size()), sheets.size());
    QMap<int, QString> refused;
    for (int i = 0; i < int(one.size()); ++i) {
        QCOMPARE(toQString(one[size_t(i)].sheet), sheets[i]);
        if (!one[size_t(i)].refusal.empty())
            refused[i] = toQString(one[size_t(i)].refusal);
    }
    const QString picture = out + QStringLiteral("/s%1.bmp");
    QCOMPARE(refused,
             (QMap<int, QString>{
                 {5, QStringLiteral("Skipped \"%1\": its picture \"%2\" would be written over "
                                    "the sheet \"%3\".")
                         .arg(sheets[5], picture.arg(QStringLiteral("005")), sheets[299])},
                 {10, QStringLiteral("Skipped \"%1\": its picture \"%2\" would be written over "
                                     "the sheet \"%3\".")
                          .arg(sheets[10], picture.arg(QStringLiteral("010")), sheets[280])},
                 {200, QStringLiteral("Skipped \"%1\": its picture would replace the one of "
                                      "\"%2\".")
                           .arg(sheets[200], sheets[3])},
                 {299, QStringLiteral("Skipped \"%1\": its picture \"%1\" would be written "
                                      "over the sheet itself.")
                           .arg(sheets[299])}}));

    for (const int jobs : {2, 3, 15}) {
        const std::vector<DemoBatchSheet> many = planOf(sheets, out, jobs);
        QCOMPARE(many.size(), one.size());
        for (size_t i = 0; i < one.size(); ++i) {
            QCOMPARE(many[i].sheet, one[i].sheet);
            QCOMPARE(many[i].picture, one[i].picture);
            QCOMPARE(many[i].refusal, one[i].refusal);
        }
    }
}

QTEST_GUILESS_MAIN(DemoBatchTest)
#include "demo_batch_test.moc"
