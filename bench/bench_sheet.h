#pragma once

// The sheet the benchmarks work on: a standard 126,006-byte sheet built in
// code whose 16 palettes all hold colours, so that every palette counts as
// used.

#include "model/sheet_document.h"
#include "tests/support/sheet_builder.h"

inline const QByteArray& standardSheet()
{
    static const QByteArray bytes = [] {
        QByteArray b = testsupport::patternedSheet();
        for (int p = 0; p < 16; ++p)
            testsupport::setEntry(b, 16 * p, 0, 0, 0);
        return b;
    }();
    return bytes;
}

inline void openStandard(huevane::SheetDocument& document)
{
    const QByteArray& bytes = standardSheet();
    document.replace(bytes, huevane::checkSheet(bytes), QStringLiteral("bench.bmp"));
}
