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
    openStandard(session.document());
    for (auto _ : state) {
        session.Refresh();
        benchmark::DoNotOptimize(session.view().sheetPicture().constBits());
    }
}
BENCHMARK(BM_Refresh);

// One pointer report on the picker that moves all three sliders: white and
// black in turn, so each report runs three change actions with a write and a
// refresh each.
void BM_PickerReport(benchmark::State& state)
{
    SheetSession session;
    openStandard(session.document());
    PaletteEditor editor(session);
    editor.FormCreate();
    editor.LoadPaletteColor(37);
    editor.Image3MouseDown(0, 191);
    bool white = true;
    for (auto _ : state) {
        editor.Image3MouseMove(0, white ? 0 : 191);
        white = !white;
        benchmark::DoNotOptimize(session.view().sheetPicture().constBits());
    }
}
BENCHMARK(BM_PickerReport);

} // namespace
