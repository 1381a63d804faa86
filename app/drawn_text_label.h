// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QLabel>
#include <QPixmap>

// A label that shows a few texts again and again. showText() has each text
// drawn, by the label's own painting, into a pixmap kept for it at the
// label's size; paints of a text at a size it was drawn at copy that pixmap
// instead of laying the text out again. The label fills its own background,
// so that a new text repaints it alone. A change of palette, font, style or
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
    // The kept drawing of the text at the label's size, or null.
    const QPixmap* drawing() const;
    QString drawingKey() const;
    void drawAhead();

    // What the label's own painting drew, by size and text.
    QHash<QString, QPixmap> m_drawn;
    bool m_drawing = false;
};
