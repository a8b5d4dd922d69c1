#pragma once

#include "shell/HoverTable.h"

#include <QHash>
#include <QObject>

class QWidget;

// Runs the hover row of the control under the mouse at each of its mouse moves. The window's
// own row runs only where no control takes the mouse: over its background and its shapes.
class HoverExplainer : public QObject
{
    Q_OBJECT
public:
    HoverExplainer(QWidget *window, ExplanationLine *explanation, const QList<HoverRow> &rows);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *receiver, const HoverRow &row);

    QWidget *m_window;
    ExplanationLine *m_explanation;
    QHash<QObject *, HoverRow> m_rows; // by the widget that receives the moves
};
