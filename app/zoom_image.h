#pragma once

#include <QWidget>

class QImage;

namespace huevane {
class ZoomView;
}

// Shows the Zoom panel's magnified picture. The picture is drawn when the
// widget paints, so that the changes between two paints draw it once; it
// covers the whole widget.
class ZoomImage : public QWidget
{
    Q_OBJECT
public:
    ZoomImage(const huevane::ZoomView& zoom, QWidget* parent);

    // The picture as the widget shows it now.
    const QImage& picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const huevane::ZoomView& m_zoom;
};
