// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>

class QImage;

// Shows a picture at its natural size from the top-left corner, without
// stretching; what lies beyond the picture shows the background colour. On a
// high-density screen the picture scales with the layout, each of its pixels
// a sharp block. The view paints every pixel of itself, so Qt paints nothing
// beneath it when it changes. The picture is borrowed, not copied: its owner
// calls update() after a change.
class ImageView : public QWidget
{
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    void setPicture(const QImage* picture);
    // A picture painted through another of the same pixels in a format that
    // paints faster: displayed is asked for it at every paint, so that its
    // owner can convert it then, once for any number of changes. picture may
    // be null where displayed alone has the pixels (a picture drawn when it
    // is next painted).
    void setPicture(const QImage* picture, std::function<const QImage&()> displayed);
    const QImage* picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* m_picture = nullptr;
    std::function<const QImage&()> m_displayed;
};
