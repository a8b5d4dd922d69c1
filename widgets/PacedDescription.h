#pragma once

#include <QObject>
#include <QString>

class QTimer;
class QWidget;

// Tells screen readers of a control's changing text through its accessible description, at most
// once per interval: a change at once when none was told lately, else the latest one when the
// interval ends, so a fast run of changes is heard a few times a second and ends on the last.
class PacedDescription : public QObject
{
    Q_OBJECT
public:
    static constexpr int IntervalMilliseconds = 250;

    explicit PacedDescription(QWidget *control);

    void tell(const QString &text);

private:
    void tellPending();

    QWidget *m_control;
    QTimer *m_pace;
    QString m_pending;
};
