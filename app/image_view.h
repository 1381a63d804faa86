#pragma once

#include <QWidget>

class QImage;

// Shows a picture at its natural size from the top-left corner, without
// stretching; what lies beyond the picture shows the widget's background. On
// a high-density screen the picture scales with the layout, each of its pixels
// a sharp block.
// The picture is borrowed, not copied: its owner calls update() after a change.
class ImageView : public QWidget
{
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    void setPicture(const QImage* picture);
    const QImage* picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* m_picture = nullptr;
};
