#include "widgets/AccessibleNames.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace {
QString captionOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    return {};
}
} // namespace

void nameControlsForAccessibility(QWidget *window)
{
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // Qt reads a caption as it is now; a fixed name would freeze a changing one ("#000000").
        if (!control->accessibleName().isEmpty() || !captionOf(control).isEmpty())
            continue;
        const QString tooltip = control->toolTip();
        control->setAccessibleName(tooltip.isEmpty() ? control->objectName() : tooltip);
    }
}
