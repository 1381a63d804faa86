// Speed of the core's hot paths on a standard 126,006-byte sheet built in
// code, and the budgets that tie them to the cost of copying the document.

#include "bench_sheet.h"
#include "budget_reporter.h"

#include "model/demo_batch.h"
#include "model/demo_composer.h"
#include "model/demo_painter.h"
#include "model/script_parser.h"
#include "model/sheet_document.h"
#include "tests/support/worked_example.h"

#include <atomic>
#include <cstring>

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
    SheetDocument document;
    openStandard(document);
    int row = 0;
    for (auto _ : state) {
        const ByteChange change = document.previewRow(row % 8, false);
        ++row;
        benchmark::DoNotOptimize(change.byteCount());
        benchmark::DoNotOptimize(document.SheetStream().constData());
    }
}
BENCHMARK(BM_PaletteRewrite);

void BM_BandConvert(benchmark::State& state)
{
    SheetDocument document;
    openStandard(document);
    for (auto _ : state) {
        const ByteChange change = document.convertToNewLayout();
        benchmark::DoNotOptimize(change.byteCount());
        benchmark::DoNotOptimize(document.SheetStream().constData());
    }
}
BENCHMARK(BM_BandConvert);

// The example with its palette limit lifted, so all 8 used palettes get a cell.
const QByteArray& example8Script()
{
    static const QByteArray text =
        QByteArray(testsupport::kWorkedExampleScript).replace("Palettes(6)", "Palettes(10)");
    return text;
}

void BM_ParseScript2048(benchmark::State& state)
{
    QByteArray text;
    for (int i = 0; i < 2048; ++i)
        text += "Copy(" + QByteArray::number(i % 256) + ", 0, 32, 40, " +
                QByteArray::number(i % 100) + ", 0, 2)\n";
    for (auto _ : state) {
        const DemoScript script = parseScriptText(text);
        benchmark::DoNotOptimize(script.commandCount);
    }
}
BENCHMARK(BM_ParseScript2048);

void BM_DemoExample8(benchmark::State& state)
{
    const DemoScript script = parseScriptText(example8Script());
    SheetDocument document;
    openStandard(document);
    DemoComposer composer;
    for (auto _ : state) {
        const DemoResult result = composer.compose(document, script, false);
        benchmark::DoNotOptimize(result.picture.bits());
    }
}
BENCHMARK(BM_DemoExample8);

// What demo-batch does for each of 200 sheets, all in memory: one parse of the
// script, then for every sheet the open checks and the composition. Writing
// the pictures (encoding and disk) is left out.
// 200 sheets, each a little different.
QList<QByteArray> batchSheets()
{
    QList<QByteArray> sheets;
    for (int i = 0; i < 200; ++i) {
        QByteArray b = standardSheet();
        b[geo::pixelOffset(i % 256, i % 488)] = char(i);
        sheets << b;
    }
    return sheets;
}

void BM_DemoBatch200(benchmark::State& state)
{
    const QList<QByteArray> sheets = batchSheets();
    DemoComposer composer;
    for (auto _ : state) {
        const DemoScript script = parseScriptText(example8Script());
        qint64 pixels = 0;
        for (const QByteArray& sheet : sheets) {
            SheetDocument document;
            document.replace(sheet, checkSheet(sheet), QStringLiteral("bench.bmp"));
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
    const int jobs = defaultBatchJobs();
    for (auto _ : state) {
        const DemoScript script = parseScriptText(example8Script());
        std::atomic<qint64> pixels = 0;
        DemoBatch(script, false)
            .run(
                int(sheets.size()), jobs,
                [&](int i, SheetDocument& document) {
                    document.replace(sheets[i], checkSheet(sheets[i]), QStringLiteral("bench.bmp"));
                },
                [&](int, const Picture& picture) { pixels += picture.pixelCount(); }, {},
                [](int, const QString&) {});
        benchmark::DoNotOptimize(pixels.load());
    }
    state.counters["jobs"] = jobs;
}
BENCHMARK(BM_DemoBatch200Jobs)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool ok = reporter.printBudgets({
#ifdef HUEVANE_BENCH_EDITOR
        {"BM_Refresh", "BM_CopyDocument", 10},
        {"BM_PickerReport", "BM_CopyDocument", 30},
#endif
        {"BM_PaletteRewrite", "BM_CopyDocument", 4},
        {"BM_BandConvert", "BM_CopyDocument", 6},
        {"BM_DemoExample8", "BM_FillFullCanvas", 0.1},
        {"BM_DemoBatch200", "BM_DemoExample8", 220},
    });
    return ok ? 0 : 1;
}
