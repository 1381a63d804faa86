// SPDX-License-Identifier: MIT
#include "app/status_line.h"

#include "app/window_font.h"

#include <QLabel>

namespace {

QLabel* makePart(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // As high empty as with a text: the bar keeps its height when the
    // texts come.
    label->setMinimumHeight(label->fontMetrics().height());
    // Room between the parts, which the bar draws without lines.
    label->setContentsMargins(4, 0, 4, 0);
    return label;
}

} // namespace

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setFont(windowFont());
    setSizeGripEnabled(false);
    m_entry = makePart(this, "StatusLabel1");
    m_sheet = makePart(this, "StatusLabel2");
    m_unsaved = makePart(this, "StatusLabel3");
    m_entry->setAccessibleName(tr("Selected entry"));
    m_sheet->setAccessibleName(tr("Sheet"));
    m_unsaved->setAccessibleName(tr("Unsaved changes"));
    addWidget(m_entry, 1);
    addPermanentWidget(m_sheet);
    addPermanentWidget(m_unsaved);
}

void StatusLine::showTexts(const QString& entry, const QString& sheet, const QString& unsaved)
{
    m_entry->setText(entry);
    m_sheet->setText(sheet);
    m_unsaved->setText(unsaved);
}
