// SPDX-License-Identifier: MIT
// The History list's rows: after every change of the stack (steps pushed,
// merged, made obsolete, undone, redone, chosen, the saved state moved, the
// stack cleared or built again with its signals held back) they are those of
// Qt's own undo model of the same stack, told to the views consistently and
// without a reset.

#include "app/history_model.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QItemSelectionModel>
#include <QPixmap>
#include <QSignalSpy>
#include <QUndoStack>
#include <QUndoView>
#include <QtTest>

namespace {

// A step with a name; a step of the same name merges into it, taking the
// name "NAME'" ("NAME" ending in "~" makes the merged step obsolete).
class NamedStep : public QUndoCommand
{
public:
    explicit NamedStep(const QString& name) { setText(name); }
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const QString next = other->text();
        if (next.chopped(1) != text() && next != text() + QLatin1Char('~'))
            return false;
        setObsolete(next.endsWith(QLatin1Char('~')));
        setText(next);
        return true;
    }
    void undo() override {}
    void redo() override {}
};

// "push A", "undo", "redo", "index N", "clean", "unclean", "clear",
// "rebuild A B C" (cleared and pushed again, signals held back until the
// last push, as the history does when it drops its oldest steps).
void apply(QUndoStack& stack, const QString& op)
{
    const QStringList words = op.split(QLatin1Char(' '));
    const QString& verb = words.first();
    if (verb == QLatin1String("push")) {
        stack.push(new NamedStep(words.at(1)));
    } else if (verb == QLatin1String("undo")) {
        stack.undo();
    } else if (verb == QLatin1String("redo")) {
        stack.redo();
    } else if (verb == QLatin1String("index")) {
        stack.setIndex(words.at(1).toInt());
    } else if (verb == QLatin1String("clean")) {
        stack.setClean();
    } else if (verb == QLatin1String("unclean")) {
        stack.resetClean();
    } else if (verb == QLatin1String("clear")) {
        stack.clear();
    } else if (verb == QLatin1String("rebuild")) {
        stack.blockSignals(true);
        stack.clear();
        for (qsizetype i = 1; i < words.size(); ++i) {
            if (i + 1 == words.size())
                stack.blockSignals(false);
            stack.push(new NamedStep(words.at(i)));
        }
    }
}

QStringList rows(const QAbstractItemModel& model)
{
    QStringList shown;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex i = model.index(r, 0);
        const bool icon = !i.data(Qt::DecorationRole).value<QIcon>().isNull();
        shown << i.data().toString() + (icon ? QStringLiteral(" [saved]") : QString());
    }
    return shown;
}

// The rows as a view knows them: read only when the model tells a change.
class RowsSeen
{
public:
    explicit RowsSeen(const QAbstractItemModel& model) : m_model(model)
    {
        m_rows = rows(model);
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) {
                             for (int r = first; r <= last; ++r)
                                 m_rows.insert(r, row(r));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) {
                             m_rows.remove(first, last - first + 1);
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             for (int r = from.row(); r <= to.row(); ++r)
                                 m_rows[r] = row(r);
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset,
                         [this] { m_rows = rows(m_model); });
    }
    const QStringList& seen() const { return m_rows; }

private:
    QString row(int r) const { return rows(m_model).at(r); }

    const QAbstractItemModel& m_model;
    QStringList m_rows;
};

QIcon saveIcon()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

} // namespace

class HistoryModelTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followsTheStack_data();
    void followsTheStack();
    void aDragStepTellsOneRow();
    void choosingARowMovesTheStack();
};

void HistoryModelTest::followsTheStack_data()
{
    QTest::addColumn<QStringList>("ops");
    QTest::newRow("pushes, undo, redo")
        << QStringList{"push A", "push B", "push C", "undo", "undo", "redo", "index 0", "index 3"};
    QTest::newRow("a push after undo drops the steps above")
        << QStringList{"push A", "push B", "push C", "undo", "undo", "push D", "push E"};
    QTest::newRow("merges rename the top step")
        << QStringList{"push A", "push B", "push B'", "push B''", "undo", "redo"};
    QTest::newRow("a merge that undoes the step removes it")
        << QStringList{"push A", "push B", "push B~", "push C", "push C~", "push C"};
    QTest::newRow("the saved state moves")
        << QStringList{"push A", "clean",   "push B", "undo",  "undo",   "clean",
                       "redo",   "unclean", "push C", "clean", "push C'"};
    QTest::newRow("cleared and built again")
        << QStringList{"push A",        "push B",        "clean",  "clear",     "push C",
                       "rebuild D E F", "rebuild E F G", "push H", "rebuild H", "clear"};
}

void HistoryModelTest::followsTheStack()
{
    QFETCH(QStringList, ops);
    QUndoStack stack;
    HistoryModel model(stack, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setBaseLabel(QStringLiteral("s.bmp"));
    model.setSaveIcon(saveIcon());
    QUndoView reference(&stack);
    reference.setEmptyLabel(QStringLiteral("s.bmp"));
    reference.setCleanIcon(saveIcon());
    QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
    const RowsSeen view(model);
    QSignalSpy moved(&stack, &QUndoStack::indexChanged);
    QSignalSpy saved(&stack, &QUndoStack::cleanChanged);
    for (const QString& op : ops) {
        const qsizetype told = moved.count() + saved.count();
        apply(stack, op);
        QCOMPARE(rows(model), rows(*reference.model()));
        // A view knows what the stack has told (forgetting a saved state that
        // is not the current one it tells nobody).
        if (moved.count() + saved.count() > told)
            QCOMPARE(view.seen(), rows(model));
        QCOMPARE(model.selectionModel()->currentIndex().row(),
                 reference.selectionModel()->currentIndex().row());
        QCOMPARE(model.selectionModel()->selectedIndexes().size(), 1);
    }
    QCOMPARE(resets.count(), 0);
}

// The picker's drag makes a step and takes it back at every report: the
// list is told one row inserted, then one removed.
void HistoryModelTest::aDragStepTellsOneRow()
{
    QUndoStack stack;
    HistoryModel model(stack, nullptr);
    apply(stack, QStringLiteral("push A"));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
    for (int report = 0; report < 3; ++report) {
        apply(stack, QStringLiteral("push B"));
        apply(stack, QStringLiteral("push B~"));
    }
    QCOMPARE(inserted.count(), 3);
    QCOMPARE(removed.count(), 3);
    QCOMPARE(inserted.first().at(1).toInt(), 2);
    QCOMPARE(removed.first().at(1).toInt(), 2);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(model.rowCount(), 2);
}

void HistoryModelTest::choosingARowMovesTheStack()
{
    QUndoStack stack;
    HistoryModel model(stack, nullptr);
    for (const char* op : {"push A", "push B", "push C"})
        apply(stack, QString::fromLatin1(op));
    model.selectionModel()->setCurrentIndex(model.index(1, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(stack.index(), 1);
    QCOMPARE(model.rowCount(), 4);
    model.selectionModel()->setCurrentIndex(model.index(0, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(stack.index(), 0);
    apply(stack, QStringLiteral("redo"));
    QCOMPARE(model.selectionModel()->currentIndex().row(), 1);
}

QTEST_MAIN(HistoryModelTest)
#include "history_model_test.moc"
