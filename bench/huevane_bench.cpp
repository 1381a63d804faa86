// SPDX-License-Identifier: MIT
// Speed of the core's hot paths on a standard 126,006-byte sheet built in
// code, and the budgets that tie them to the cost of copying the document.

#include "bench_sheet.h"
#include "budget_reporter.h"

#include "editor/model_text.h"
#include "model/demo/demo_batch.h"
#include "model/demo/demo_composer.h"
#include "model/demo/demo_export.h"
#include "model/demo/demo_painter.h"
#include "model/demo/script_parser.h"
#include "model/sheet/entry_use.h"
#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"
#include "tests/support/worked_example.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <string>

using namespace huevane;

namespace {

void BM_CopyDocument(benchmark::State& state)
{
    const QByteArray& source = standardSheet();
    QByteArray target(source.size(), '\0');
    for (auto _ : state) {
        std::memcpy(target.data(), source.constData(), size_t(source.size()));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyDocument);

void BM_FillFullCanvas(benchmark::State& state)
{
    Picture canvas(2048, 4096, 0);
    for (auto _ : state) {
        fillPixels(canvas.bits(), canvas.pixelCount(), 0xFF303030u);
        benchmark::DoNotOptimize(canvas.bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillFullCanvas);

// The preview of grid row r, r running through the rows, with the record of
// the bytes it changed.
void BM_PaletteRewrite(benchmark::State& state)
{
    SheetDocument document = benchDocument(standardSheet());
    int row = 0;
    for (auto _ : state) {
        const ByteChange change = document.previewRow(row % 8, false);
        ++row;
        benchmark::DoNotOptimize(change.byteCount());
        benchmark::DoNotOptimize(document.bytes().data());
    }
}
BENCHMARK(BM_PaletteRewrite);

void BM_BandConvert(benchmark::State& state)
{
    SheetDocument document = benchDocument(standardSheet());
    for (auto _ : state) {
        const ByteChange change = document.convertToNewLayout();
        benchmark::DoNotOptimize(change.byteCount());
        benchmark::DoNotOptimize(document.bytes().data());
    }
}
BENCHMARK(BM_BandConvert);

// The floors of the pixel operations: the same work done the plainest way,
// into a second array as the operations write, with the loop vectorised as
// the compiler does it at -O3 (at -O2 GCC 12 leaves it a byte at a time).
// Each pixel byte from from gets the high nibble nibble in to.
__attribute__((optimize("tree-vectorize"))) void
rewriteNibblesPlainly(const quint8* from, quint8* to, qsizetype n, quint8 nibble)
{
    for (qsizetype i = 0; i < n; ++i)
        to[i] = quint8((from[i] & 0x0F) | nibble);
}

// The palette rewrite's: the nibble loop over the pixel area.
void BM_NibbleLoopFloor(benchmark::State& state)
{
    const QByteArray& source = standardSheet();
    QByteArray target(source.size(), '\0');
    const auto* from = reinterpret_cast<const quint8*>(source.constData());
    auto* to = reinterpret_cast<quint8*>(target.data());
    quint8 nibble = 0x10;
    for (auto _ : state) {
        rewriteNibblesPlainly(from + geo::kPixelOffset, to + geo::kPixelOffset,
                              source.size() - geo::kPixelOffset, nibble);
        nibble = quint8(nibble + 0x10);
        benchmark::DoNotOptimize(to);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NibbleLoopFloor);

// The band move's: the same 232 rows moved with memmove, one band over, then
// the nibble loop over the pixel area.
void BM_BandRowsFloor(benchmark::State& state)
{
    const QByteArray& source = standardSheet();
    QByteArray target(source.size(), '\0');
    const auto* from = reinterpret_cast<const quint8*>(source.constData());
    auto* to = reinterpret_cast<quint8*>(target.data());
    constexpr int rows = int(geo::kBandRegionSize / geo::kRowStride);
    for (auto _ : state) {
        for (int row = 0; row < rows; ++row) {
            std::memmove(to + geo::kPixelOffset + geo::kRowStride * row,
                         from + geo::kPixelOffset +
                             geo::kRowStride * ((row + geo::kBandRows) % rows),
                         size_t(geo::kRowStride));
        }
        rewriteNibblesPlainly(to + geo::kPixelOffset, to + geo::kPixelOffset,
                              source.size() - geo::kPixelOffset, 0x10);
        benchmark::DoNotOptimize(to);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BandRowsFloor);

// A memcpy of the pixel area: the floor of undoing and redoing a step that
// changed every pixel.
void BM_CopyPixelArea(benchmark::State& state)
{
    const QByteArray& source = standardSheet();
    QByteArray target(source.size(), '\0');
    for (auto _ : state) {
        std::memcpy(target.data() + geo::kPixelOffset, source.constData() + geo::kPixelOffset,
                    size_t(source.size() - geo::kPixelOffset));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyPixelArea);

// The count of the pixels that hold each entry, which a refresh makes again
// when any pixel changed (the unused marks, the entries' tooltips).
void BM_EntryPixelCounts(benchmark::State& state)
{
    const SheetDocument document = benchDocument(standardSheet());
    for (auto _ : state)
        benchmark::DoNotOptimize(entryPixelCounts(document));
}
BENCHMARK(BM_EntryPixelCounts);

// Undo and redo of the preview of a row (every pixel byte changed), as the
// history does them on the document.
void BM_UndoRedoPreview(benchmark::State& state)
{
    SheetDocument document = benchDocument(standardSheet());
    const ByteChange change = document.previewRow(3, false);
    for (auto _ : state) {
        document.undo(change);
        benchmark::DoNotOptimize(document.bytes().data());
        document.redo(change);
        benchmark::DoNotOptimize(document.bytes().data());
    }
}
BENCHMARK(BM_UndoRedoPreview);

// The worked example with its palette limit lifted (the default limit of 10
// limits nothing), so that all 8 palettes in use get a cell.
const Bytes& example8Script()
{
    static const Bytes text =
        toBytes(QByteArray(testsupport::kWorkedExampleScript).replace("Palettes(6)\n", ""));
    return text;
}

constexpr int kExampleCells = 8;

// Stops a benchmark whose composition does not give the 8 cells it is named for.
bool composesEightCells(benchmark::State& state, const DemoResult& result)
{
    if (result.layout.usedCount == kExampleCells)
        return true;
    const std::string text = "the example composed " + std::to_string(result.layout.usedCount) +
                             " cells instead of " + std::to_string(kExampleCells);
    state.SkipWithError(text.c_str());
    return false;
}

void BM_ParseScript2048(benchmark::State& state)
{
    QByteArray text;
    for (int i = 0; i < 2048; ++i)
        text += "Copy(" + QByteArray::number(i % 256) + ", 0, 32, 40, " +
                QByteArray::number(i % 100) + ", 0, 2)\n";
    const Bytes bytes = toBytes(text);
    for (auto _ : state) {
        const DemoScript script = parseScriptText(bytes);
        benchmark::DoNotOptimize(script.commandCount);
    }
}
BENCHMARK(BM_ParseScript2048);

// The worked example composed, and with a format also encoded in memory as a
// demo file is written (the disk left out).
void demoExample8(benchmark::State& state, std::optional<PictureFormat> format)
{
    const DemoScript script = parseScriptText(example8Script());
    SheetDocument document = benchDocument(standardSheet());
    DemoComposer composer;
    if (!composesEightCells(state, composer.compose(document, script, false)))
        return;
    qint64 bytes = 0;
    for (auto _ : state) {
        const DemoResult result = composer.compose(document, script, false);
        benchmark::DoNotOptimize(result.picture.bits());
        if (format) {
            const Bytes file = encodePicture(result.picture, *format);
            bytes = qint64(file.size());
            benchmark::DoNotOptimize(file.data());
        }
    }
    if (format)
        state.counters["file_bytes"] = double(bytes);
}

void BM_DemoExample8(benchmark::State& state)
{
    demoExample8(state, std::nullopt);
}
BENCHMARK(BM_DemoExample8);

void BM_DemoExample8Bmp(benchmark::State& state)
{
    demoExample8(state, PictureFormat::Bmp);
}
BENCHMARK(BM_DemoExample8Bmp);

void BM_DemoExample8Png(benchmark::State& state)
{
    demoExample8(state, PictureFormat::Png);
}
BENCHMARK(BM_DemoExample8Png);

// What demo-batch does for each of 200 sheets, all in memory: one parse of the
// script, then for every sheet the open checks and the composition. Writing
// the pictures (encoding and disk) is left out.
constexpr int kBatchSheets = 200;

// 200 sheets, each a little different.
QList<QByteArray> batchSheets()
{
    QList<QByteArray> sheets;
    for (int i = 0; i < kBatchSheets; ++i) {
        QByteArray b = standardSheet();
        b[qsizetype(geo::pixelOffset(i % 256, i % 488))] = char(i);
        sheets << b;
    }
    return sheets;
}

void BM_DemoBatch200(benchmark::State& state)
{
    const QList<QByteArray> sheets = batchSheets();
    DemoComposer composer;
    if (!composesEightCells(state, composer.compose(benchDocument(sheets.first()),
                                                    parseScriptText(example8Script()), false)))
        return;
    for (auto _ : state) {
        const DemoScript script = parseScriptText(example8Script());
        qint64 pixels = 0;
        for (const QByteArray& sheet : sheets) {
            const SheetDocument document = benchDocument(sheet);
            const DemoResult result = composer.compose(document, script, false);
            pixels += result.picture.width() * result.picture.height();
        }
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_DemoBatch200)->Unit(benchmark::kMillisecond);

// The same on every processor the process may use, as demo-batch runs it: one
// parse, then the sheets opened and composed on the batch's threads, their
// outcomes told in order.
void BM_DemoBatch200Jobs(benchmark::State& state)
{
    const QList<QByteArray> sheets = batchSheets();
    std::vector<Bytes> sheetBytes;
    for (const QByteArray& sheet : sheets)
        sheetBytes.push_back(toBytes(sheet));
    const int jobs = defaultBatchJobs();
    for (auto _ : state) {
        const DemoScript script = parseScriptText(example8Script());
        std::atomic<qint64> pixels = 0;
        DemoBatch(script, false)
            .run(
                int(sheets.size()), jobs,
                [&](int i, SheetDocument& document) {
                    const Bytes& sheet = sheetBytes[size_t(i)];
                    document.replace(sheet, checkSheet(sheet), "bench.bmp");
                },
                [&](int, const Picture& picture) { pixels += picture.pixelCount(); }, {},
                [](int, const std::string&) {});
        benchmark::DoNotOptimize(pixels.load());
    }
    state.counters["jobs"] = jobs;
}
BENCHMARK(BM_DemoBatch200Jobs)->Unit(benchmark::kMillisecond)->UseRealTime();

// The checks of a batch of 2,000 sheets before anything is written: every
// sheet and every picture name looked up on the file system, on one thread
// (argument 1) and on every processor (0).
void BM_PlanDemoBatch2000(benchmark::State& state)
{
    static const QTemporaryDir folder;
    static const std::vector<std::string> sheets = [] {
        std::vector<std::string> names;
        for (int i = 0; i < 2000; ++i) {
            names.push_back(toUtf8(folder.filePath(QStringLiteral("sheet%1.bmp").arg(i))));
            QFile file(toQString(names.back()));
            if (!file.open(QIODevice::WriteOnly))
                break;
        }
        return names;
    }();
    const int jobs = state.range(0) > 0 ? int(state.range(0)) : defaultBatchJobs();
    if (!folder.isValid() || !QFile::exists(toQString(sheets.back()))) {
        state.SkipWithError("cannot make the sheets' files");
        return;
    }
    const std::string out = toUtf8(folder.filePath(QStringLiteral("out")));
    for (auto _ : state)
        benchmark::DoNotOptimize(planDemoBatch(sheets, out, ".bmp", jobs));
    state.counters["jobs"] = jobs;
}
BENCHMARK(BM_PlanDemoBatch2000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

using Budget = BudgetReporter::Budget;

Budget atMost(std::string name, std::string base, double limit)
{
    Budget b;
    b.name = std::move(name);
    b.base = std::move(base);
    b.limit = limit;
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The parallel batch should gain at least 0.6 for every core it uses, up
    // to 8: its "jobs" counter says how many it used, else every core this
    // process may run on.
    const double jobs =
        reporter.counter("BM_DemoBatch200Jobs", "jobs").value_or(defaultBatchJobs());
    const double speedUp = 0.6 * std::min(jobs, 8.0);
    // What a sheet of the batch costs beyond its composition: the document
    // made from its bytes and a share of the script's parse.
    Budget perSheet = atMost("BM_DemoBatch200", "BM_DemoExample8", 1.3);
    perSheet.per = kBatchSheets;
    perSheet.label = "BM_DemoBatch200 per sheet";
    Budget parallel = atMost("BM_DemoBatch200", "BM_DemoBatch200Jobs", speedUp);
    parallel.bound = BudgetReporter::Bound::AtLeast;
    parallel.label = "BM_DemoBatch200Jobs speed-up";
    const bool ok = reporter.printBudgets({
#ifdef HUEVANE_BENCH_EDITOR
        atMost("BM_Refresh", "BM_CopyDocument", 10),
        atMost("BM_PickerReport", "BM_CopyDocument", 30),
#endif
        atMost("BM_PaletteRewrite", "BM_NibbleLoopFloor", 4),
        atMost("BM_BandConvert", "BM_BandRowsFloor", 4),
        atMost("BM_UndoRedoPreview", "BM_CopyPixelArea", 2),
        // Eight cells against a copy of the document: both stay in the
        // cache, so the ratio holds on a loaded machine (27 to 33 on the
        // reference one), where a fill of the whole canvas, bound by memory,
        // moves by a factor of two.
        atMost("BM_DemoExample8", "BM_CopyDocument", 50),
        perSheet,
        parallel,
        // In memory a BMP is a copy of the rows, a PNG their compression,
        // which searches for a file about as small as Pillow's optimize=True
        // makes: the ratio is deflate's cost against a copy's. Written as
        // files, in a batch, PNG must stay within 1.6 times BMP (make
        // bench-peer), where the kernel's writing weighs on both.
        atMost("BM_DemoExample8Png", "BM_DemoExample8Bmp", 8),
    });
    return ok ? 0 : 1;
}
