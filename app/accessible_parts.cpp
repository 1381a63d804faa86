// SPDX-License-Identifier: MIT
#include "app/accessible_parts.h"

#include "app/grid_accessible.h"
#include "app/image_view.h"
#include "app/label_accessible.h"
#include "app/panel_frame.h"
#include "app/picker_accessible.h"
#include "app/picture_accessible.h"
#include "editor/palette_editor.h"

#include <QAccessible>
#include <QLabel>

namespace {

// A floating panel: a pane named by its title bar.
class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(PanelFrame* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override
    {
        // A name set on the panel itself wins; the title bar's current text is read only when
        // there is none. Descriptions, values and the like go to the base class unchanged.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const PanelFrame*>(widget())->title()->text();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

// Qt asks with the object's own class name first and then with those of its base classes, so a
// DemoPanel is not matched as itself but on the later call with "PanelFrame". Each cast below
// relies on the name compared just before it.
QAccessibleInterface* accessiblePartsFactory(const QString& className, QObject* object)
{
    if (QAccessibleInterface* grid = gridAccessibleFactory(className, object))
        return grid;
    if (className == QLatin1String("ImageView")) {
        auto* view = static_cast<ImageView*>(object);
        if (view->objectName() == QLatin1String("Image3"))
            return new PickerAccessible(view);
        return new PictureAccessible(view, view->objectName() == QLatin1String("Image4"));
    }
    if (className == QLatin1String("PanelFrame"))
        return new PanelAccessible(static_cast<PanelFrame*>(object));
    if (className == QLatin1String("ValueLabel"))
        return new LabelAccessible(static_cast<QLabel*>(object), true,
                                   huevane::PaletteEditor::kMaxPosition);
    if (className == QLatin1String("QLabel")) {
        auto* label = static_cast<QLabel*>(object);
        // A label without a name of its own falls through to nullptr, which leaves it to Qt's
        // standard interface.
        if (!label->accessibleName().isEmpty())
            return new LabelAccessible(label, false, 0);
    }
    return nullptr;
}

void installAccessibleParts()
{
    // The static's initialiser runs on the first call alone, so later calls install nothing more.
    static const bool installed = (QAccessible::installFactory(accessiblePartsFactory), true);
    Q_UNUSED(installed);
}
