/*
 * Keeps one widget's visibility opposite to another's, through an event filter that lives as long
 * as the widget it shows.
 */
#include "widgets/ShownWhileHidden.h"

#include <QEvent>
#include <QWidget>

namespace {
class CoverWatch : public QObject
{
public:
    CoverWatch(QWidget *widget, QWidget *cover) : QObject(widget), m_widget(widget), m_cover(cover)
    {
        cover->installEventFilter(this);
        // The filter hears only later changes, so the state at the start is applied here.
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_cover && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            follow();
        return QObject::eventFilter(watched, event);
    }

private:
    // Hidden by its own hide(), not by a window that is hidden.
    void follow() { m_widget->setVisible(m_cover->isHidden()); }

    QWidget *m_widget;
    QWidget *m_cover;
};
} // namespace

void showWhileHidden(QWidget *widget, QWidget *cover)
{
    // The widget owns the watch as its QObject parent.
    new CoverWatch(widget, cover);
}
