// SPDX-License-Identifier: MIT
// An arbitrary script composed on the sample sheet, as a script run in the
// window composes it; the parity of the input's length sets "Old tarsel
// portrait mode". Every picture must have the size of its layout and stay
// within the picture limit, and where the script's work is small the picture
// is compared pixel by pixel with the step-by-step reference composition.

#include "model/demo/demo_composer.h"
#include "model/demo/script_parser.h"
#include "model/huevane_error.h"
#include "support/reference_demo.h"
#include "support/sheet_builder.h"
#include "tools/sample_sheet.h"

#include <QHashFunctions>
#include <cstddef>
#include <cstdint>

namespace {

using namespace huevane;

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// Roughly the pixel steps that the reference composition takes for script.
qint64 referenceWork(const DemoScript& s)
{
    qint64 work = 0;
    for (int r = 0; r < s.commandCount; ++r) {
        const auto& v = s.commands[size_t(r)].values;
        const qint64 area = s.commands[size_t(r)].kind == kCopyCommand
                                ? qint64(v[2]) * v[3]
                                : qint64(geo::kPortraitWidth) * geo::kPortraitHeight;
        const qint64 scale = s.commands[size_t(r)].kind == kCopyCommand ? v[6] : v[2];
        if (area > (1 << 20) || scale > (1 << 10))
            return -1;
        work += area + area * scale * scale;
        if (work > (1 << 20))
            return -1;
    }
    return work;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QByteArray sheet = sample::makeSampleSheet();
    static const SheetDocument document = testsupport::documentOf(sheet);
    static DemoComposer composer;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool oldMode = size % 2 == 1;
    DemoScript script;
    try {
        script = parseScriptText(std::span<const std::uint8_t>(data, size));
    } catch (const HuevaneError&) {
        return 0;
    }
    DemoResult result;
    std::string error;
    try {
        result = composer.compose(document, script, oldMode);
    } catch (const HuevaneError& e) {
        error = e.text();
    }
    if (!error.empty()) {
        check(result.picture.isNull());
        return 0;
    }
    const DemoLayout& layout = result.layout;
    check(layout.width >= 0 && layout.width <= kMaxDemoSide);
    check(layout.height >= 0 && layout.height <= kMaxDemoSide);
    if (layout.width > 0 && layout.height > 0)
        check(result.picture.size() == PictureSize{layout.width, layout.height});
    else
        check(result.picture.isNull());

        // The reference takes some 30 ms a run: the fuzzer compares one input in
        // four (chosen by content), the replay of the corpus every one.
#ifndef HUEVANE_FUZZ_REPLAY
    if (qHash(bytes) % 4 != 0)
        return 0;
#endif
    const qint64 work = referenceWork(script);
    if (work < 0 || qint64(layout.width) * layout.height > (1 << 20))
        return 0;
    const testsupport::Reference ref = testsupport::referenceDemo(sheet, script, oldMode);
    check(ref.error.isEmpty());
    check(ref.width == layout.width && ref.height == layout.height);
    if (layout.laidOut)
        check(ref.origin == layout.cellOrigin);
    check(ref.picture == result.picture || (ref.picture.isNull() && result.picture.isNull()));
    return 0;
}
