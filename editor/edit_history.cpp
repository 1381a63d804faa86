// SPDX-License-Identifier: MIT
#include "editor/edit_history.h"

#include <QUndoCommand>
#include <vector>

namespace huevane {

namespace {

// What a step's record costs besides its bytes (the command, its name, the
// run list and its buffers), and what each run adds.
constexpr qint64 kStepCost = 512;
constexpr qint64 kRunCost = 24;
// Every step is one kind of command to QUndoStack, which asks mergeWith.
constexpr int kStepId = 1;

} // namespace

struct EditHistory::Record
{
    QString name;
    ByteChange change;
    PaletteState before;
    PaletteState after;
    // The step it was recorded in, and what it worked on.
    quint64 serial = 0;
    int key = 0;
    bool intoPrevious = false;
};

// One step on the stack. It is pushed after its edits have run, so the first
// redo, which QUndoStack runs on every push, does nothing.
class EditStep : public QUndoCommand
{
public:
    EditStep(EditHistory& history, EditHistory::Record record)
        : QUndoCommand(record.name), m_history(history), m_record(std::move(record))
    {
        m_history.m_kept += EditHistory::footprint(m_record.change);
    }
    ~EditStep() override { m_history.m_kept -= EditHistory::footprint(m_record.change); }

    int id() const override { return kStepId; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const EditHistory::Record& next = static_cast<const EditStep*>(other)->m_record;
        const bool sameStep = next.serial == m_record.serial;
        const bool sameKey = next.intoPrevious && next.key != 0 && next.key == m_record.key;
        if (m_history.m_rebuilding || (!sameStep && !sameKey))
            return false;
        m_history.m_kept -= EditHistory::footprint(m_record.change);
        m_record.change = ByteChange::combined(m_record.change, next.change);
        m_history.m_kept += EditHistory::footprint(m_record.change);
        m_record.after = next.after;
        m_record.name = next.name;
        setText(next.name);
        setObsolete(m_record.change.isEmpty());
        return true;
    }

    void undo() override
    {
        m_history.applied(m_record.change, ByteChange::Direction::Backward, m_record.before);
    }

    void redo() override
    {
        if (m_pushed) {
            m_pushed = false;
            return;
        }
        m_history.applied(m_record.change, ByteChange::Direction::Forward, m_record.after);
    }

    // Moves the record out, for a rebuilt stack.
    EditHistory::Record take()
    {
        m_history.m_kept -= EditHistory::footprint(m_record.change);
        EditHistory::Record record = std::move(m_record);
        m_record = {};
        m_history.m_kept += EditHistory::footprint(m_record.change);
        return record;
    }

    qint64 footprint() const { return EditHistory::footprint(m_record.change); }

private:
    EditHistory& m_history;
    EditHistory::Record m_record;
    bool m_pushed = true;
};

EditHistory::EditHistory(Apply apply, QObject* parent) : QObject(parent), m_apply(std::move(apply))
{}

// The steps go before the members they account to, without a word to anyone
// listening: their owners are going too.
EditHistory::~EditHistory()
{
    m_stack.blockSignals(true);
    m_stack.clear();
}

qint64 EditHistory::footprint(const ByteChange& change)
{
    return qint64(change.keptBytes()) + kRunCost * qint64(change.runCount()) + kStepCost;
}

void EditHistory::reset(const QString& label)
{
    m_stack.clear();
    m_depth = 0;
    m_label = label;
    m_dropped = false;
    Q_EMIT baseLabelChanged(baseLabel());
}

QString EditHistory::baseLabel() const
{
    return m_dropped ? tr("%1 (older steps dropped)").arg(m_label) : m_label;
}

void EditHistory::setByteBudget(qint64 bytes)
{
    m_budget = bytes;
}

void EditHistory::beginStep(const PaletteState& now, int mergeKey, bool mergeIntoPrevious)
{
    if (m_depth++ > 0)
        return;
    m_serial = m_nextSerial++;
    m_key = mergeKey;
    m_intoPrevious = mergeIntoPrevious;
    m_stepBefore = now;
    m_stepHasCommand = false;
}

void EditHistory::endStep()
{
    if (m_depth > 0)
        --m_depth;
}

void EditHistory::record(const QString& name, ByteChange change, const PaletteState& before,
                         const PaletteState& after, bool standalone)
{
    Record r{name, std::move(change), before, after, m_nextSerial, 0, false};
    const bool joinsStep = inStep() && !standalone;
    if (joinsStep) {
        // The step's first command starts from the state the step began in
        // (a press selects before it writes); a later one that cannot join
        // it (the saved state lies between them) from where its edit began.
        if (!m_stepHasCommand)
            r.before = m_stepBefore;
        r.serial = m_serial;
        r.key = m_key;
        r.intoPrevious = m_intoPrevious;
    } else {
        ++m_nextSerial;
    }
    const int index = m_stack.index();
    m_stack.push(new EditStep(*this, std::move(r)));
    if (inStep()) {
        // A step whose work came to nothing (obsolete, gone) starts afresh.
        m_stepHasCommand = !joinsStep || m_stack.index() >= index;
    }
    if (m_kept > m_budget)
        dropOldest();
}

void EditHistory::applied(const ByteChange& change, ByteChange::Direction direction,
                          const PaletteState& state)
{
    m_apply(change, direction, state);
    m_stepHasCommand = true;
}

// QUndoStack drops steps only by count, so the stack is built again from the
// records it keeps, down to three quarters of the budget so that this runs
// only now and then. It runs right after a push, so every step lies below the
// current index; the newest always stays. The rebuilt steps announce nothing
// until the last, whose push tells every view at once.
void EditHistory::dropOldest()
{
    const int count = m_stack.count();
    Q_ASSERT(m_stack.index() == count);
    int drop = 0;
    for (qint64 kept = m_kept; drop < count - 1 && kept > m_budget / 4 * 3; ++drop)
        kept -= static_cast<const EditStep*>(m_stack.command(drop))->footprint();
    if (drop == 0)
        return;

    std::vector<Record> records;
    records.reserve(size_t(count - drop));
    for (int i = drop; i < count; ++i) {
        // The stack hands out its commands as const; this history made them.
        records.push_back(
            const_cast<EditStep*>(static_cast<const EditStep*>(m_stack.command(i)))->take());
    }
    const int clean = m_stack.cleanIndex() >= drop ? m_stack.cleanIndex() - drop : -1;

    m_rebuilding = true;
    m_stack.blockSignals(true);
    m_stack.clear();
    if (clean < 0)
        m_stack.resetClean();
    for (size_t i = 0; i < records.size(); ++i) {
        if (int(i) == clean)
            m_stack.setClean();
        if (i + 1 == records.size())
            m_stack.blockSignals(false);
        m_stack.push(new EditStep(*this, std::move(records[i])));
    }
    if (clean == int(records.size()))
        m_stack.setClean();
    m_rebuilding = false;
    m_dropped = true;
    Q_EMIT baseLabelChanged(baseLabel());
}

} // namespace huevane
