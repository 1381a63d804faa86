// SPDX-License-Identifier: MIT
#include "editor/status_text.h"

#include "editor/model_text.h"
#include "model/palette/palette_format.h"
#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"

#include <QCoreApplication>
#include <QUndoStack>
#include <cstdlib>

namespace huevane {

// Builds the status texts by filling translated patterns; colourText() also supplies the end of
// entryText(). The functions that take a document test isOpen() before they read its header or
// colours, and give an empty result when it is closed. statusFacts() gathers the inputs into a
// comparable value without formatting anything.
QString colourText(ColorValue colour)
{
    // One pass over the pattern for all four (these texts hold no '%'):
    // each write of an entry makes them.
    return QCoreApplication::translate("StatusText", "%1 %2 %3 · #%4")
        .arg(QString::number(toFiveBit(redOf(colour))), QString::number(toFiveBit(greenOf(colour))),
             QString::number(toFiveBit(blueOf(colour))), toQString(rgbHex(colour)));
}

QString entryText(const SheetDocument& document, int index)
{
    if (!document.isOpen())
        return QString();
    return QCoreApplication::translate("StatusText", "entry %1 · palette %2, entry %3 · %4")
        .arg(QString::number(index), QString::number(index / geo::kPaletteSize),
             QString::number(index % geo::kPaletteSize), colourText(document.color(index)));
}

QString sheetText(const SheetDocument& document, bool oldPortraitLayout)
{
    if (!document.isOpen())
        return QString();
    // Each chained arg() fills the lowest-numbered marker left, so width, height and layout must
    // come in this order.
    return QCoreApplication::translate("StatusText", "%1 × %2, %3")
        .arg(document.header().width)
        .arg(document.header().height)
        .arg(oldPortraitLayout ? QCoreApplication::translate("StatusText", "old layout")
                               : QCoreApplication::translate("StatusText", "new layout"));
}

StatusFacts statusFacts(const SheetDocument& document, int index, bool oldPortraitLayout,
                        const QUndoStack& history)
{
    if (!document.isOpen())
        return {};
    // Positional, in the order StatusFacts declares its members: two swapped ints would still
    // compile.
    return {true,
            index,
            document.color(index),
            document.header().width,
            document.header().height,
            oldPortraitLayout,
            history.index(),
            history.cleanIndex()};
}

QString unsavedText(const SheetDocument& document, const QUndoStack& history)
{
    if (!document.isOpen())
        return QString();
    // The clean index is -1 once the saved state is unreachable; at index 2 the subtraction below
    // would claim 3 steps.
    if (history.cleanIndex() < 0)
        return QCoreApplication::translate("StatusText", "unsaved changes");
    // Undoing past the save counts too: saved at 5 and now at 3 gives 2.
    const int steps = std::abs(history.index() - history.cleanIndex());
    if (steps == 0)
        return QCoreApplication::translate("StatusText", "no unsaved changes");
    // One step has its own text because, with no translation loaded, %n only inserts the number
    // and would give "1 unsaved steps".
    return steps == 1
               ? QCoreApplication::translate("StatusText", "1 unsaved step")
               : QCoreApplication::translate("StatusText", "%n unsaved steps", nullptr, steps);
}

} // namespace huevane
