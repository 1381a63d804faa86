// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>
#include <Qt>

class ImageView;

// The keys of the focused colour picker: the arrows move a cross-hair one
// pixel (eight with Ctrl) and pick as a drag does. The first press of an
// arrow presses the picker at the cross-hair's new place, the presses its
// key's repeat makes move there, and letting the key go releases: holding an
// arrow is one drag, one step of the history.
class PickerKeys : public QObject
{
    Q_OBJECT
public:
    explicit PickerKeys(ImageView* picker);

    QPoint crossHair() const { return m_point; }

Q_SIGNALS:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void moved(Qt::KeyboardModifiers modifiers, int x, int y);
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QPoint step(int key, bool far);
    void show();

    ImageView* m_picker;
    QPoint m_point;
    bool m_held = false;
};
