/*
 * Builds a control's tip from its tooltip and added lines, kept in a helper object that is both
 * the control's child and its event filter. The helper is made with the first line and goes with
 * the control. The tip on screen and other callers of shownTip get the same text.
 */
#include "widgets/TipLines.h"

#include <QHelpEvent>
#include <QList>
#include <QToolTip>
#include <QWidget>

namespace {
const QString TipLinesName = QStringLiteral("TipLines");

class TipLines : public QObject
{
public:
    explicit TipLines(QWidget *control) : QObject(control) { setObjectName(TipLinesName); }

    QList<std::function<QString()>> lines;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::ToolTip || !control)
            return false;
        // The tip closes when the mouse leaves the control's rectangle; an empty text shows none.
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), shownTip(control), control,
                           control->rect());
        // True ends the event here, or the control would go on to show its bare tooltip.
        return true;
    }
};

// Found by its name: it is the only child of that name, and has no meta-object of its own.
TipLines *linesOf(const QWidget *control)
{
    return static_cast<TipLines *>(control->findChild<QObject *>(TipLinesName, Qt::FindDirectChildrenOnly));
}
} // namespace

void addTipLine(QWidget *control, std::function<QString()> line)
{
    TipLines *tip = linesOf(control);
    if (!tip) {
        tip = new TipLines(control);
        control->installEventFilter(tip);
    }
    // Lines show in the order they were added.
    tip->lines << std::move(line);
}

QString shownTip(const QWidget *control)
{
    QStringList shown;
    if (!control->toolTip().isEmpty())
        shown << control->toolTip();
    if (const TipLines *tip = linesOf(control)) {
        for (const std::function<QString()> &line : tip->lines) {
            if (QString text = line(); !text.isEmpty())
                shown << std::move(text);
        }
    }
    return shown.join(QLatin1Char('\n'));
}
