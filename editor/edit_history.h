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
// The history is bounded: when its steps keep more than the byte budget, the
// oldest go, and the first row says so.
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
