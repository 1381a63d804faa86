// SPDX-License-Identifier: MIT
// The window's launch as the program makes it (app/main.cpp with a sheet
// named), ended at its first paint: what bench/peer times against the label
// program beside it.
//
//   huevane_first_paint SHEET

#include "app/dialogs.h"
#include "app/font_config_preload.h"
#include "app/huevane_application.h"
#include "app/memory_preload.h"
#include "app/tform1.h"
#include "bench/peer/first_paint_probe.h"

#include "model/io/file_name.h"

int main(int argc, char* argv[])
{
    const FontConfigPreload fontConfig;
    const MemoryPreload memory;
    int toolkitArgc = 1;
    HuevaneApplication app(toolkitArgc, argv);
    const FirstPaintProbe probe;
    TForm1 form(std::make_unique<QtDialogs>());
    if (argc > 1)
        form.setStartupSheet(huevane::fileNameFromNative(QByteArray(argv[1])));
    form.show();
    return app.exec();
}
