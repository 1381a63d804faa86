// SPDX-License-Identifier: MIT
#include "app/adjust_colours_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

// Builds three rows of a slider and a number field that mirror each other, and reports the three
// values together whenever one changes. The fields hold the values that count: a slider's move
// reaches its field first, and the field's change sends the report. A caller can follow the signal
// while the dialog is open and read adjustment() once it is accepted.
AdjustColoursDialog::AdjustColoursDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Adjust Colours"));
    setObjectName(QStringLiteral("AdjustColours"));
    struct Row
    {
        const char* name;
        const char* caption;
        int limit;
        const char* suffix;
    };
    // The order here fixes the indices that adjustment() reads: 0 hue, 1 saturation, 2 lightness.
    // QT_TR_NOOP only marks a caption for translation; tr() looks it up when the label is made.
    static const Row rows[3] = {{"Hue", QT_TR_NOOP("Hue"), 180, "\u00B0"},
                                {"Saturation", QT_TR_NOOP("Saturation"), 100, " %"},
                                {"Lightness", QT_TR_NOOP("Lightness"), 100, " %"}};
    auto* grid = new QGridLayout;
    QWidget* previous = nullptr;
    for (size_t i = 0; i < 3; ++i) {
        const Row& row = rows[i];
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QStringLiteral("%1Slider").arg(QLatin1String(row.name)));
        slider->setRange(-row.limit, row.limit);
        slider->setMinimumWidth(240);
        auto* field = new QSpinBox(this);
        field->setObjectName(QStringLiteral("%1Field").arg(QLatin1String(row.name)));
        field->setRange(-row.limit, row.limit);
        field->setSuffix(QString::fromUtf8(row.suffix));
        auto* label = new QLabel(tr(row.caption), this);
        label->setBuddy(slider);
        grid->addWidget(label, int(i), 0);
        grid->addWidget(slider, int(i), 1);
        grid->addWidget(field, int(i), 2);
        // The two setters do not chase each other, because setting an equal value emits nothing: a
        // slider moved to 30 sets its field to 30, which finds the slider at 30 already.
        connect(slider, &QSlider::valueChanged, field, &QSpinBox::setValue);
        connect(field, &QSpinBox::valueChanged, slider, &QSlider::setValue);
        // Connected to the field alone, so one move gives one report. adjustment() reads all three
        // fields, so no value may change before the loop has filled m_fields.
        connect(field, &QSpinBox::valueChanged, this,
                [this] { Q_EMIT adjustmentChanged(adjustment()); });
        if (previous != nullptr)
            setTabOrder(previous, slider);
        setTabOrder(slider, field);
        previous = field;
        m_sliders[i] = slider;
        m_fields[i] = field;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // After the loop, previous is the lightness field, so the buttons follow the last row.
    setTabOrder(previous, buttons->button(QDialogButtonBox::Ok));
    setTabOrder(buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

huevane::ColourAdjustment AdjustColoursDialog::adjustment() const
{
    return {m_fields[0]->value(), m_fields[1]->value(), m_fields[2]->value()};
}
