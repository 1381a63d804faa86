// SPDX-License-Identifier: MIT
// The editor's hot paths, built with the window's layers.

#include "bench_sheet.h"

#include "editor/palette_editor.h"
#include "editor/sheet_session.h"
#include "editor/zoom_view.h"

#include <benchmark/benchmark.h>

using namespace huevane;

namespace {

// The session on the standard sheet.
void openStandardSession(SheetSession& session)
{
    session.openDocument(benchDocument(standardSheet()));
}

void BM_Refresh(benchmark::State& state)
{
    SheetSession session;
    openStandardSession(session);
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
    openStandardSession(session);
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

// The Zoom panel's picture drawn again after a change of the sheet, at the
// magnification of the argument (6 and more with the grid and the frame).
void BM_ZoomPicture(benchmark::State& state)
{
    SheetSession session;
    openStandardSession(session);
    ZoomView zoom(session);
    zoom.zoomBy(int(state.range(0)) - ZoomView::kStartFactor);
    zoom.followSheetPointer(100, 200);
    for (auto _ : state) {
        session.refresh();
        benchmark::DoNotOptimize(zoom.picture().constBits());
    }
}
BENCHMARK(BM_ZoomPicture)->Arg(2)->Arg(8)->Arg(16);

} // namespace
