// SPDX-License-Identifier: MIT
#pragma once

// The sheet the benchmarks work on: a standard 126,006-byte sheet built in
// code whose 16 palettes all hold colours, so that every palette counts as
// used.

#include "model/sheet/sheet_document.h"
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

// A sheet of the benchmarks as a document, checked as opening it would.
inline huevane::SheetDocument benchDocument(const QByteArray& bytes)
{
    return testsupport::documentOf(bytes, QStringLiteral("bench.bmp"));
}
