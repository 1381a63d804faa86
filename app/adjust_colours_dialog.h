// SPDX-License-Identifier: MIT
#pragma once

#include "model/palette/colour_adjust.h"

#include <QDialog>
#include <array>

class QSlider;
class QSpinBox;

// "Adjust Colours": Hue (-180..180 degrees), Saturation and Lightness
// (-100..100 %), each a slider with a number field, in that tab order, then
// OK and Cancel. Every change of a value is reported at once.
class AdjustColoursDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AdjustColoursDialog(QWidget* parent = nullptr);

    huevane::ColourAdjustment adjustment() const;

Q_SIGNALS:
    void adjustmentChanged(const huevane::ColourAdjustment& adjustment);

private:
    // Hue, saturation, lightness.
    std::array<QSlider*, 3> m_sliders{};
    std::array<QSpinBox*, 3> m_fields{};
};
