// The editor's hot paths, built with the window's layers.

#include "bench_sheet.h"

#include "editor/palette_editor.h"
#include "editor/sheet_session.h"

#include <benchmark/benchmark.h>

using namespace huevane;

namespace {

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
// black in turn, so each report runs three change actions with a write and a
// refresh each; then the sheet as the window paints it, brought up to date.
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
        benchmark::DoNotOptimize(session.view().sheetDisplay().constBits());
    }
}
BENCHMARK(BM_PickerReport);

} // namespace
