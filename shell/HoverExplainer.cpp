#include "shell/HoverExplainer.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>

HoverExplainer::HoverExplainer(QWidget *window, ExplanationLine *explanation, const QList<HoverRow> &rows)
    : QObject(window), m_window(window), m_explanation(explanation)
{
    for (const HoverRow &row : rows) {
        watch(row.control, row);
        // A list's items lie on its viewport, which gets the moves over them.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(row.control))
            watch(area->viewport(), row);
    }
}

void HoverExplainer::watch(QWidget *receiver, const HoverRow &row)
{
    // Without tracking Qt drops the moves of a mouse with no button down.
    receiver->setMouseTracking(true);
    receiver->installEventFilter(this);
    m_rows.insert(receiver, row);
}

bool HoverExplainer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove)
        return false;
    if (watched == m_window) {
        // A move a control leaves unused travels on to the window: it was the control's, not the window's.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (m_window->childAt(at))
            return false;
    }
    const auto row = m_rows.constFind(watched);
    if (row != m_rows.constEnd())
        runHoverRow(*row, m_explanation);
    return false;
}
