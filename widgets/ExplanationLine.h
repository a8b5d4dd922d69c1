#pragma once

#include <QLabel>

// The line that explains the control under the mouse. Its accessible description follows the
// text, so a screen reader hears each new explanation.
class ExplanationLine : public QLabel
{
    Q_OBJECT
public:
    explicit ExplanationLine(QWidget *parent = nullptr);

    void explain(const QString &text);
};
