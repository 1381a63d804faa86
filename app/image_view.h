// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>

class QImage;
class QPainter;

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
    // While the view has the keyboard focus by the keyboard (Tab, F6, or a
    // key it took) it is framed by a band two pixels wide, and mark (in the
    // picture's coordinates) is ringed within its edge, which stays as the
    // picture draws it: the cell or the point the keys are on. A mark one
    // pixel square is drawn as a cross-hair. Focus that a press or the
    // program gave shows nothing until a key comes.
    void setMark(QRect mark);
    // A key came to the focused view: the frame shows.
    void showKeyFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintFocus(QPainter& painter);

    const QImage* m_picture = nullptr;
    QRect m_mark;
    bool m_keyFocus = false;
    std::function<const QImage&()> m_displayed;
};
