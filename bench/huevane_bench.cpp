// Speed of the core's hot paths on a standard 126,006-byte sheet built in
// code, and the budgets that tie them to the cost of copying the document.

#include "budget_reporter.h"

#include "editor/palette_editor.h"
#include "editor/sheet_session.h"
#include "model/band_conversion.h"
#include "model/demo_composer.h"
#include "model/palette_bank.h"
#include "model/script_parser.h"
#include "tests/support/sheet_builder.h"
#include "tests/support/worked_example.h"

#include <QImage>
#include <cstring>

using namespace huevane;

namespace {

// A standard sheet whose 16 palettes all hold colours, so that every palette
// counts as used.
const QByteArray& standardSheet()
{
    static const QByteArray bytes = [] {
        QByteArray b = testsupport::patternedSheet();
        for (int p = 0; p < 16; ++p)
            testsupport::setEntry(b, 16 * p, 0, 0, 0);
        return b;
    }();
    return bytes;
}

void openStandard(SheetDocument& document)
{
    const QByteArray& bytes = standardSheet();
    document.replace(bytes, checkSheet(bytes), QStringLiteral("bench.bmp"));
    document.reloadPaletteTable();
}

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
    QImage canvas(2048, 4096, QImage::Format_RGB32);
    for (auto _ : state) {
        canvas.fill(QColor(48, 48, 48));
        benchmark::DoNotOptimize(canvas.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillFullCanvas);

void BM_Refresh(benchmark::State& state)
{
    SheetSession session;
    SheetDocument document;
    openStandard(document);
    session.openDocument(std::move(document));
    for (auto _ : state) {
        session.refresh();
        benchmark::DoNotOptimize(session.view().sheetPicture().constBits());
    }
}
BENCHMARK(BM_Refresh);

// One pointer report on the picker that moves all three sliders: white and
// black in turn, so each report runs three change actions with a write-back
// and a refresh each.
void BM_PickerReport(benchmark::State& state)
{
    SheetSession session;
    SheetDocument document;
    openStandard(document);
    session.openDocument(std::move(document));
    PaletteEditor editor(session);
    editor.selectEntry(37);
    editor.pressPicker(0, 191);
    bool white = true;
    for (auto _ : state) {
        editor.movePicker(0, white ? 0 : 191);
        white = !white;
        benchmark::DoNotOptimize(session.view().sheetPicture().constBits());
    }
}
BENCHMARK(BM_PickerReport);

void BM_PaletteRewrite(benchmark::State& state)
{
    SheetDocument document;
    openStandard(document);
    int row = 0;
    for (auto _ : state) {
        paletteBankRewrite(document, row % 8 + 1, row % 8 + 9, false);
        ++row;
        benchmark::DoNotOptimize(document.SheetStream().constData());
    }
}
BENCHMARK(BM_PaletteRewrite);

void BM_BandConvert(benchmark::State& state)
{
    SheetDocument document;
    openStandard(document);
    for (auto _ : state) {
        convertToNewTarsel(document);
        paletteBankRewrite(document, 1, 1, false);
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
    const QByteArray& sheet = standardSheet();
    const PaletteTableBytes table = paletteTableOf(sheet);
    DemoComposer composer;
    for (auto _ : state) {
        const DemoResult result = composer.compose(sheet, table, script, false);
        benchmark::DoNotOptimize(result.picture.constBits());
    }
}
BENCHMARK(BM_DemoExample8);

// What demo-batch does for each of 200 sheets, all in memory: one parse of the
// script, then for every sheet the open checks and the composition. Writing
// the pictures (encoding and disk) is left out.
void BM_DemoBatch200(benchmark::State& state)
{
    QList<QByteArray> sheets;
    for (int i = 0; i < 200; ++i) {
        QByteArray b = standardSheet();
        b[geo::pixelOffset(i % 256, i % 488)] = char(i);
        sheets << b;
    }
    DemoComposer composer;
    for (auto _ : state) {
        const DemoScript script = parseScriptText(example8Script());
        qint64 pixels = 0;
        for (const QByteArray& sheet : sheets) {
            checkSheet(sheet);
            const DemoResult result = composer.compose(sheet, paletteTableOf(sheet), script, false);
            pixels += result.picture.width() * result.picture.height();
        }
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_DemoBatch200)->Unit(benchmark::kMillisecond);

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
        {"BM_Refresh", "BM_CopyDocument", 10},
        {"BM_PickerReport", "BM_CopyDocument", 30},
        {"BM_PaletteRewrite", "BM_CopyDocument", 4},
        {"BM_BandConvert", "BM_CopyDocument", 6},
        {"BM_DemoExample8", "BM_FillFullCanvas", 0.1},
        {"BM_DemoBatch200", "BM_DemoExample8", 220},
    });
    return ok ? 0 : 1;
}
