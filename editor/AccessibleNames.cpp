/*
 * Copies the first text that is not empty, from caption, tooltip and object name in that order,
 * into each unnamed widget below the window. Later changes to those texts are not followed, so
 * call it once they are set.
 */
#include "editor/AccessibleNames.h"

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
    // Empty sends the caller on to the tooltip.
    return {};
}
} // namespace

void nameControlsForAccessibility(QWidget *window)
{
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (!control->accessibleName().isEmpty())
            continue;
        QString name = captionOf(control);
        if (name.isEmpty())
            name = control->toolTip();
        if (name.isEmpty())
            name = control->objectName();
        control->setAccessibleName(name);
    }
}
