// SPDX-License-Identifier: MIT
#include "app/scripts_panel.h"

#include "app/list_end_keys.h"
#include "app/panel_parts.h"
#include "editor/model_text.h"
#include "editor/script_labels.h"
#include "editor/translated_message.h"
#include "model/demo/script_catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

// The script list's rows are 13 pixels high and ask for no width: the list
// makes them as wide as itself, and a line longer than that ends in an
// ellipsis.
class ScriptItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A width of 0 keeps long names from widening the rows, and the fixed height is what lets the
    // list treat its rows as uniform.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {0, 13};
    }
};

// Each list item keeps the file it was found as.
constexpr int kScriptFileRole = Qt::UserRole;

// The macro only marks the text for translation; tr() looks it up at each use, so the context
// named here must stay the class's name.
const char* const kListTip =
    QT_TRANSLATE_NOOP("ScriptsPanel", "Choose a script to compose its demo picture");

} // namespace

ScriptsPanel::ScriptsPanel(QWidget* parent)
    : PanelFrame(parent, "Panel6", QRect(464, 2, 217, 350), "Label5", tr("Scripts"), 213)
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListBox2"));
    m_list->setAccessibleName(tr("Scripts"));
    m_list->setGeometry(2, 18, 213, 311);
    m_list->setUniformItemSizes(true);
    // The view does not take ownership of a delegate, so the list is made its parent.
    m_list->setItemDelegate(new ScriptItemDelegate(m_list));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setToolTip(tr(kListTip));
    new ListEndKeys(m_list);
    m_refresh = makeButton(this, "Button5", tr("Refresh list"), QRect(2, 330, 213, 17));
    m_refresh->setToolTip(tr("Search the scripts folder again"));

    // This signal also comes from changes made by code, which is why selectScript() blocks it.
    connect(m_list, &QListWidget::itemSelectionChanged, this, &ScriptsPanel::scriptChosen);
    connect(m_refresh, &QPushButton::clicked, this, &ScriptsPanel::refreshClicked);
}

// Replaces all rows with those of a new search and puts the folder into the tooltips of the panel,
// its title and the list.
void ScriptsPanel::showScripts(const QString& folder, const huevane::ScriptSearch& search)
{
    m_folder = folder;
    const QString listed = tr("Scripts from %1").arg(QDir::toNativeSeparators(folder));
    setToolTip(listed);
    title()->setToolTip(listed);
    m_list->setToolTip(tr(kListTip) + u'\n' + listed);

    // Filled in step, so that one index gives a script's name, file and label in the loop below.
    QStringList names;
    QStringList files;
    for (const huevane::ScriptEntry& entry : search.entries) {
        names << huevane::toQString(entry.name);
        files << huevane::toQString(entry.filePath);
    }
    const QStringList labels = huevane::scriptLabels(names, files, folder);
    // The selection goes with the old rows; a caller that wants a script still marked calls
    // selectScript() afterwards.
    m_list->clear();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        auto* item = new QListWidgetItem(labels[i], m_list);
        item->setData(kScriptFileRole, files[i]);
        item->setToolTip(QDir::toNativeSeparators(files[i]));
    }
    if (search.cut()) {
        const QString cut = huevane::translatedMessage(search.cutMessage());
        auto* notice = new QListWidgetItem(cut, m_list);
        // Without flags the row can be neither selected nor activated, so chosenScript() cannot
        // return it. It has no file stored under kScriptFileRole, and reading that gives an empty
        // string.
        notice->setFlags(Qt::NoItemFlags);
        notice->setToolTip(cut);
    }
}

// The list allows a single selection, so the first selected item is the only one.
std::optional<QString> ScriptsPanel::chosenScript() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.constFirst()->data(kScriptFileRole).toString();
}

// A listed script gives its row's label, which may include a folder, such as "closeups/head".
QString ScriptsPanel::scriptName(const QString& file) const
{
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->data(kScriptFileRole).toString() == file)
            return m_list->item(i)->text();
    }
    // For a file that is not listed, "head.script" gives "head", in whatever case the ending is
    // written.
    return QFileInfo(file).fileName().remove(QStringLiteral(".script"), Qt::CaseInsensitive);
}

void ScriptsPanel::selectScript(const QString& file)
{
    // The row the keyboard is on stays: the arrow keys go on from there.
    const QSignalBlocker quiet(m_list);
    // Working on the selection model changes the selection and leaves the current row alone, which
    // setCurrentRow() would move. Only the list's own signals are blocked: scriptChosen() stays
    // quiet, while the model still has the view repaint its rows.
    QItemSelectionModel* selection = m_list->selectionModel();
    for (int i = 0; i < m_list->count(); ++i) {
        // The notice of a cut list reads as an empty file, so an empty argument must not be
        // compared or it would match that row.
        if (!file.isEmpty() && m_list->item(i)->data(kScriptFileRole).toString() == file) {
            selection->select(m_list->model()->index(i, 0), QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
    // Reached when no row matched; this too keeps the keyboard's row.
    selection->clearSelection();
}
