#include "app/scripts_panel.h"

#include "app/panel_parts.h"
#include "model/demo/script_catalogue.h"

#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

// The script list's rows are 13 pixels high.
class ScriptItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }
};

// Each list item keeps the file it was found as.
constexpr int kScriptFileRole = Qt::UserRole;

} // namespace

ScriptsPanel::ScriptsPanel(QWidget* parent)
    : PanelFrame(parent, "Panel6", QRect(464, 2, 217, 350), "Label5", QStringLiteral("Scripts"),
                 213)
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListBox2"));
    m_list->setGeometry(2, 18, 213, 311);
    m_list->setUniformItemSizes(true);
    m_list->setItemDelegate(new ScriptItemDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setToolTip(QStringLiteral("Choose a script to compose its demo picture"));
    m_refresh = makeButton(this, "Button5", QStringLiteral("Refresh list"), QRect(2, 330, 213, 17));
    m_refresh->setToolTip(QStringLiteral("Search the scripts folder again"));

    connect(m_list, &QListWidget::itemSelectionChanged, this, &ScriptsPanel::scriptChosen);
    connect(m_refresh, &QPushButton::clicked, this, &ScriptsPanel::refreshClicked);
}

void ScriptsPanel::showScripts(const huevane::ScriptSearch& search)
{
    m_list->clear();
    for (const huevane::ScriptEntry& entry : search.entries) {
        auto* item = new QListWidgetItem(entry.name, m_list);
        item->setData(kScriptFileRole, entry.filePath);
    }
    if (search.cut())
        (new QListWidgetItem(search.cutNotice(), m_list))->setFlags(Qt::NoItemFlags);
}

std::optional<QString> ScriptsPanel::chosenScript() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.constFirst()->data(kScriptFileRole).toString();
}
