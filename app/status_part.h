// SPDX-License-Identifier: MIT
#pragma once

#include "app/drawn_text_label.h"

#include <QHash>
#include <QSize>

// One text of the status bar. It measures and paints like a QLabel, but
// keeps what it measured and drew for the texts it showed lately: a text that
// comes back (the colours of a drag to and fro, a count of steps going up and
// down) is neither measured nor laid out again for its painting.
class StatusPart : public DrawnTextLabel
{
    Q_OBJECT
public:
    explicit StatusPart(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void lookChanged() override;

private:
    struct Hints
    {
        QSize size;
        QSize minimum;
    };
    const Hints& hints() const;

    mutable QHash<QString, Hints> m_hints;
};
