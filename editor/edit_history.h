// SPDX-License-Identifier: MIT
#pragma once

#include "editor/palette_state.h"
#include "model/sheet/byte_change.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>

namespace huevane {

class EditStep;

// The undo history of one document: a QUndoStack whose steps keep nothing but
// the bytes their edits changed (ByteChange records) and the palette state
// before and after them.
//
// An edit is recorded after the document's operation has run. Edits between
// beginStep and the matching endStep make one step (a drag from press to
// release); an edit outside any is a step of its own. A step begun with a
// merge key and mergeIntoPrevious joins the step before it when that has the
// same key (the keys and wheel turns on one slider and entry). A step that
// ends where it began (a slider dragged back) leaves the history.
//
// Which edit joins the step before it (QUndoStack asks EditStep::mergeWith,
// and only about the step on top):
//
//   the edit is recorded                      joins the step before
//   ----------------------------------------  -------------------------------
//   outside beginStep/endStep                 never: a step of its own
//   with standalone (a menu command, a        never, even inside a step
//     button), inside a step or not
//   as the first edit of a step without key   never: it starts the step
//   inside the open step, after an edit of    yes: same serial
//     that step that stayed on the stack
//   inside a step begun with key k != 0 and   yes, when the step before has
//     mergeIntoPrevious                         key k too (same key)
//   right above the saved state               never (the stack does not merge
//                                               across its clean index)
//   while the stack is rebuilt (trimming)     never
//
// The state of the open step:
//   m_depth         beginStep/endStep nesting. Only the outermost beginStep
//                   opens a step; an inner one changes nothing. The step
//                   closes when endStep brings m_depth back to 0, and on
//                   reset(); after that no edit joins it by serial, only by
//                   key.
//   m_serial        the open step's number, carried by each of its edits.
//                   Every edit outside a step, and every standalone one, takes
//                   a number of its own (m_nextSerial), so it joins nothing
//                   by serial.
//   m_key,          what beginStep was given, carried by each edit of the
//   m_intoPrevious  step; 0 is no key.
//   m_stepBefore,   false when the step opens: the next edit that joins the
//   m_stepHasCommand step starts from m_stepBefore, the state the step began
//                   in (a press selects before it writes), not from where the
//                   edit began. It turns true once an edit of the step stays
//                   on the stack, or other work ran inside the step (a
//                   standalone command, an undo or a redo), and false again
//                   when the step's merged work cancels out and the step
//                   leaves the stack.
//
// The history is bounded: when its steps keep more than the byte budget, the
// oldest go, down to three quarters of the budget, and the first row says so.
// The newest step always stays, even when it alone is over the budget.
class EditHistory : public QObject
{
    Q_OBJECT
public:
    // Applies a recorded change to the document in one direction and shows
    // the palette state of that side.
    using Apply =
        std::function<void(const ByteChange&, ByteChange::Direction, const PaletteState&)>;

    static constexpr qint64 kDefaultByteBudget = qint64(64) * 1024 * 1024;

    explicit EditHistory(Apply apply, QObject* parent = nullptr);
    ~EditHistory() override;

    QUndoStack& stack() { return m_stack; }
    const QUndoStack& stack() const { return m_stack; }

    // Starts an empty history on a document just opened; label names its
    // first row, the document as it was opened.
    void reset(const QString& label);
    // label, or label with a note once older steps were dropped.
    QString baseLabel() const;

    // The bytes the steps keep (each whole version once) plus what each
    // step's record costs.
    qint64 keptBytes() const { return m_kept; }
    qint64 byteBudget() const { return m_budget; }
    void setByteBudget(qint64 bytes);

    void beginStep(const PaletteState& now, int mergeKey = 0, bool mergeIntoPrevious = false);
    void endStep();
    bool inStep() const { return m_depth > 0; }

    // Records an edit that has been made. Inside a step, the state before is
    // the step's own. A standalone edit (a command of a menu or a button) is
    // a step of its own even inside a step.
    void record(const QString& name, ByteChange change, const PaletteState& before,
                const PaletteState& after, bool standalone = false);

Q_SIGNALS:
    void baseLabelChanged(const QString& label);

private:
    friend class EditStep;
    struct Record;

    static qint64 footprint(const ByteChange& change);
    void applied(const ByteChange& change, ByteChange::Direction direction,
                 const PaletteState& state);
    void dropOldest();

    Apply m_apply;
    QUndoStack m_stack;
    QString m_label;
    bool m_dropped = false;
    qint64 m_budget = kDefaultByteBudget;
    qint64 m_kept = 0;
    // While the stack is rebuilt no steps merge.
    bool m_rebuilding = false;

    // The open step.
    int m_depth = 0;
    quint64 m_serial = 0;
    int m_key = 0;
    bool m_intoPrevious = false;
    PaletteState m_stepBefore;
    // Whether a command stands for the open step's work so far, or work of
    // another kind ran inside it (a command, undo or redo).
    bool m_stepHasCommand = false;
    quint64 m_nextSerial = 1;
};

} // namespace huevane
