// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QSize>

// A label that shows a few texts again and again. showText() has each text
// drawn, by the label's own painting, into a pixmap kept for it at the
// label's size; paints of a text at a size it was drawn at copy that pixmap
// instead of laying the text out again. Until the label's first paint,
// nothing is drawn ahead. The label fills its own background
// (own_background.h), so that a new text repaints it alone, and Qt paints
// nothing beneath it. A change of palette, font, style or
// the window's activation draws them anew; past a few dozen, the kept ones
// are forgotten and kept anew.
class DrawnTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit DrawnTextLabel(QWidget* parent);

    void showText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The label's font or style changed: what it measured is stale too.
    virtual void lookChanged() {}

private:
    // A text at a size.
    struct DrawingKey
    {
        QString text;
        QSize size;
        qreal ratio = 1;
        friend bool operator==(const DrawingKey&, const DrawingKey&) = default;
        friend size_t qHash(const DrawingKey& key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.text, key.size.width(), key.size.height(), key.ratio);
        }
    };

    // The kept drawing of the text at the label's size, or null.
    const QPixmap* drawing() const;
    DrawingKey drawingKey() const;
    void drawAhead();

    // What the label's own painting drew, by text and size.
    QHash<DrawingKey, QPixmap> m_drawn;
    bool m_drawing = false;
    // Painted at least once: texts are drawn ahead from then on.
    bool m_painted = false;
};
