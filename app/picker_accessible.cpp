// SPDX-License-Identifier: MIT
#include "app/picker_accessible.h"

#include "app/image_view.h"
#include "app/picker_keys.h"
#include "app/picture_accessible.h"

#include <QImage>
#include <QKeyEvent>
#include <array>

namespace {

// The picker's actions and the keys that do them.
struct Move
{
    const char* name;
    const char* description;
    Qt::Key key;
};

// The names serve both as the action keys that clients pass back and as source texts for tr().
// QT_TRANSLATE_NOOP only marks them, so its context must stay the class name that tr() looks
// under.
const std::array<Move, 4> kMoves{{
    {QT_TRANSLATE_NOOP("PickerAccessible", "Move left"),
     QT_TRANSLATE_NOOP("PickerAccessible", "Moves the cross-hair one pixel left and picks there"),
     Qt::Key_Left},
    {QT_TRANSLATE_NOOP("PickerAccessible", "Move right"),
     QT_TRANSLATE_NOOP("PickerAccessible", "Moves the cross-hair one pixel right and picks there"),
     Qt::Key_Right},
    {QT_TRANSLATE_NOOP("PickerAccessible", "Move up"),
     QT_TRANSLATE_NOOP("PickerAccessible", "Moves the cross-hair one pixel up and picks there"),
     Qt::Key_Up},
    {QT_TRANSLATE_NOOP("PickerAccessible", "Move down"),
     QT_TRANSLATE_NOOP("PickerAccessible", "Moves the cross-hair one pixel down and picks there"),
     Qt::Key_Down},
}};

// Matches the untranslated name exactly. Null means the action is not one of the picker's own, and
// the callers then hand it to QAccessibleWidget.
const Move* moveNamed(const QString& name)
{
    for (const Move& move : kMoves) {
        if (name == QLatin1String(move.name))
            return &move;
    }
    return nullptr;
}

// The cross-hair: no object of its own, it asks the picker.
class CrossHairAccessible : public QAccessibleInterface
{
public:
    // The picker's interface must outlive this one, which reads everything through the pointer;
    // its destructor deletes the child for that reason.
    explicit CrossHairAccessible(const PickerAccessible* picker) : m_picker(picker) {}

    bool isValid() const override { return m_picker->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_picker->window(); }
    QAccessibleInterface* parent() const override
    {
        // The base class wants a non-const parent, while the picker creates this child from a
        // const method and can pass only a const pointer.
        return const_cast<PickerAccessible*>(m_picker);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return m_picker->crossHairName();
        case QAccessible::Value:
            return m_picker->text(QAccessible::Value);
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_picker->crossHairRect(); }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    const PickerAccessible* m_picker;
};

} // namespace

PickerAccessible::PickerAccessible(ImageView* picker)
    : QAccessibleWidget(picker, QAccessible::ColorChooser)
{}

PickerAccessible::~PickerAccessible()
{
    // Zero means that the child was never asked for. Deleting by id also takes the interface out
    // of Qt's registry, which a plain delete would not do.
    if (m_crossHair != 0)
        QAccessible::deleteAccessibleInterface(m_crossHair);
}

int PickerAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface* PickerAccessible::child(int index) const
{
    if (index != 0)
        return nullptr;
    // Made at the first request and then reused, so that clients keep seeing the same child. The
    // cross-hair has no QObject to be looked up by, hence the explicit registration and the stored
    // id.
    if (m_crossHair == 0)
        m_crossHair = QAccessible::registerAccessibleInterface(new CrossHairAccessible(this));
    return QAccessible::accessibleInterface(m_crossHair);
}

int PickerAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Before child(0) has run there is no interface to compare with, so the answer is -1 and
    // nothing gets created.
    return m_crossHair != 0 && QAccessible::accessibleInterface(m_crossHair) == child ? 0 : -1;
}

QAccessibleInterface* PickerAccessible::childAt(int x, int y) const
{
    // The rectangle is one pixel in screen coordinates, so only a hit on exactly that pixel gives
    // the child; null leaves the hit to the picker itself.
    return crossHairRect().contains(x, y) ? child(0) : nullptr;
}

QString PickerAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Value)
        return QAccessibleWidget::text(t);
    // The cast holds because the constructor accepts nothing but an ImageView.
    const QImage* picture = static_cast<const ImageView*>(widget())->picture();
    const QPoint at = crossHair();
    // The cross-hair's position is used as a pixel position without scaling. With no picture, or a
    // position outside it, the value is empty, and crossHairName() then leaves the colour out.
    if (picture == nullptr || !picture->valid(at))
        return QString();
    return colourCode(picture->pixel(at));
}

QStringList PickerAccessible::actionNames() const
{
    // The widget's inherited actions stay in the list, ahead of the four moves.
    QStringList names = QAccessibleWidget::actionNames();
    for (const Move& move : kMoves)
        names << QLatin1String(move.name);
    return names;
}

QString PickerAccessible::localizedActionName(const QString& name) const
{
    const Move* move = moveNamed(name);
    // Translated at each call, so the text follows the translator installed at that time.
    return move != nullptr ? tr(move->name) : QAccessibleWidget::localizedActionName(name);
}

QString PickerAccessible::localizedActionDescription(const QString& name) const
{
    const Move* move = moveNamed(name);
    return move != nullptr ? tr(move->description)
                           : QAccessibleWidget::localizedActionDescription(name);
}

void PickerAccessible::doAction(const QString& name)
{
    const Move* move = moveNamed(name);
    if (move == nullptr) {
        QAccessibleWidget::doAction(name);
        return;
    }
    // Through the picker's own keys, so that the action picks as the key does.
    QKeyEvent press(QEvent::KeyPress, move->key, Qt::NoModifier);
    // sendEvent delivers before it returns, so the events can live on the stack and the press is
    // handled in full before the release is sent.
    QCoreApplication::sendEvent(widget(), &press);
    QKeyEvent release(QEvent::KeyRelease, move->key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget(), &release);
}

QPoint PickerAccessible::crossHair() const
{
    // The keys are found when asked: the interface can be made before them.
    const auto* keys =
        widget()->findChild<const PickerKeys*>(QString(), Qt::FindDirectChildrenOnly);
    // Without the keys object the centre stands in, rounded down: a picker 193 pixels wide gives x
    // = 96.
    return keys != nullptr ? keys->crossHair()
                           : QPoint(widget()->width() / 2, widget()->height() / 2);
}

QString PickerAccessible::crossHairName() const
{
    // The colour too: a bridge passes a change of name on where it drops a
    // value that is not a number.
    const QString colour = text(QAccessible::Value);
    const QString place = tr("cross-hair at %1, %2").arg(crossHair().x()).arg(crossHair().y());
    // Both texts go into one arg() call, which replaces the markers in a single pass, so a percent
    // sign in the place is not taken for a marker. The second argument of tr() is a note for
    // translators.
    return colour.isEmpty() ? place : tr("%1, %2", "place, colour").arg(place, colour);
}

QRect PickerAccessible::crossHairRect() const
{
    // Mapped anew at each call, so the result follows the panel when it is dragged.
    return QRect(widget()->mapToGlobal(crossHair()), QSize(1, 1));
}
