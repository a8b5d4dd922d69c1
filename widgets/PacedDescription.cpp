/*
 * Announces a control's text at once while the timer is idle, and otherwise holds only the newest
 * text until the timeout.
 */
#include "widgets/PacedDescription.h"

#include <QTimer>
#include <QWidget>

PacedDescription::PacedDescription(QWidget *control)
    : QObject(control), m_control(control), m_pace(new QTimer(this))
{
    m_pace->setObjectName(QStringLiteral("descriptionPace"));
    m_pace->setSingleShot(true);
    m_pace->setInterval(IntervalMilliseconds);
    connect(m_pace, &QTimer::timeout, this, &PacedDescription::tellPending);
}

void PacedDescription::tell(const QString &text)
{
    m_pending = text;
    if (!m_pace->isActive())
        tellPending();
}

void PacedDescription::tellPending()
{
    // Qt announces a description only when it changes.
    if (m_control->accessibleDescription() == m_pending)
        return;
    m_control->setAccessibleDescription(m_pending);
    // Only a real announcement starts the pause; a timeout with unchanged text leaves the timer
    // idle, so the next change is told at once.
    m_pace->start();
}
