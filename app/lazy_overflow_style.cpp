// SPDX-License-Identifier: MIT
#include "app/lazy_overflow_style.h"

#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>

#include <functional>
#include <optional>

namespace {

// An icon made by make when it is first asked anything.
class LateIcon : public QIconEngine
{
public:
    // make is only stored here; it runs at the first call of icon().
    explicit LateIcon(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Asked as the button is made: the base styles give this icon always.
    bool isNull() override { return false; }
    // The copy shares an icon that is already made. Before that it carries make along and makes an
    // icon of its own when asked.
    QIconEngine* clone() const override { return new LateIcon(*this); }

private:
    const QIcon& icon()
    {
        // The icon is kept, so this engine runs make once. A null icon counts as made too, since
        // the optional is then filled all the same.
        if (!m_icon)
            m_icon = m_make();
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon LazyOverflowStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton &&
        icon != SP_DialogSaveButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // What the base style gives for the same widget, its option copied.
    std::optional<QStyleOption> kept;
    // The caller's option may be gone when the icon is made, so its pointer cannot be kept past
    // this call.
    if (option)
        kept = *option;
    // QIcon takes ownership of the engine. The style and the widget may be deleted before the icon
    // is first drawn, so both are held by QPointer: without the style the icon comes out empty,
    // and a lost widget is passed on as null.
    return QIcon(new LateIcon([style = QPointer<QStyle>(baseStyle()), icon, kept,
                               widget = QPointer<const QWidget>(widget)] {
        if (!style)
            return QIcon();
        return style->standardIcon(icon, kept ? &*kept : nullptr, widget);
    }));
}
