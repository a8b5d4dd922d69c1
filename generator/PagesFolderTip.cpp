/*
 * Adds the current folder to a widget's tooltip at the moment the tip is asked for. The event
 * filter catches the tooltip event, builds the text with tipText and shows it in place of the
 * widget's own tip.
 */
#include "generator/PagesFolderTip.h"

#include <QDir>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

QString PagesFolderTip::tipText(const QString &tooltip)
{
    // A current folder that has been removed has no path.
    const QString folder = QDir::currentPath();
    const QString line = folder.isEmpty()
                             ? QStringLiteral("The folder the pages go into no longer exists.")
                             : QStringLiteral("The pages go into ") + QDir::toNativeSeparators(folder);
    return tooltip + QLatin1Char('\n') + line;
}

bool PagesFolderTip::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    // Returning false lets other events go on to the widget.
    if (event->type() != QEvent::ToolTip || !control)
        return false;
    // Given the widget's rectangle, Qt hides the tip once the mouse leaves it.
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tipText(control->toolTip()), control,
                       control->rect());
    // True stops the event here; otherwise the widget would show its plain tooltip over this one.
    return true;
}
