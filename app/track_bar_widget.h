// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QSlider>

// A horizontal 0..31 slider that reports the user's work the way the colour
// editor needs it: change() is emitted exactly once for every notification
// of the user's work (each step of a drag, a click on the track, a key, the
// wheel, and the release of the thumb, also when it did not move). Positions
// the program sets with showPosition() are never reported: the program runs
// the change action itself when it sets a different position.
//
// pressed() and released() frame the work of one pointer press: pressed()
// comes before the press's first change(), released() after the release's.
//
// While the slider has the keyboard focus by the keyboard (Tab, F6, or a key
// it took) it is framed as the pictures are (focus_band.h): the style's own
// mark of focus is hard to see on the coloured sliders.
//
// Each of the few looks a slider takes (its 32 positions, pressed, hovered,
// focused) is drawn once, by its own painting, when a new position comes,
// into a pixmap kept for it; paints of a look it has drawn copy the pixmap.
// Until the slider first paints, nothing is drawn ahead. A slider that fills
// its background paints it itself (own_background.h): Qt paints nothing
// beneath it.
class TrackBarWidget : public QSlider
{
    Q_OBJECT
public:
    explicit TrackBarWidget(QWidget* parent = nullptr);

    // The position the user's latest notification left.
    int position() const { return sliderPosition(); }
    void showPosition(int position);

Q_SIGNALS:
    void change();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;
    void changeEvent(QEvent* event) override;

private:
    // What the slider's painting depends on: equal looks paint the same.
    struct Look
    {
        QSize size;
        int state = 0;
        int minimum = 0;
        int maximum = 0;
        int position = 0;
        int value = 0;
        int active = 0;
        qint64 palette = 0;
        bool band = false;
        qreal ratio = 1;
        friend bool operator==(const Look&, const Look&) = default;
        friend size_t qHash(const Look& look, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, look.size.width(), look.size.height(), look.state, look.minimum,
                              look.maximum, look.position, look.value, look.active, look.palette,
                              look.band, look.ratio);
        }
    };
    Look look() const;
    bool showsBand() const { return m_keyFocus && hasFocus(); }
    void drawAhead();
    void notify();

    // A press that sets the thumb where the pointer is (the middle button in
    // most styles) moves it and then triggers the same move once more; one
    // press is one notification.
    bool m_inPress = false;
    bool m_pressNotified = false;
    bool m_keyFocus = false;
    QHash<Look, QPixmap> m_drawn;
    bool m_drawing = false;
    // Painted at least once: looks are drawn ahead from then on.
    bool m_painted = false;
};
