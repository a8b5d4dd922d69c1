#pragma once

#include <QLabel>

// The line that explains the control under the mouse. Its accessible description follows the
// text, so a screen reader hears each new explanation.
class ExplanationLine : public QLabel
{
    Q_OBJECT
public:
    explicit ExplanationLine(QWidget *parent = nullptr);

    // The texts it may show. At the first of them its font shrinks to the largest size at which
    // every one fits whole (fittingFont): measuring them all waits until an explanation is due.
    void fitTexts(const QStringList &texts) { m_textsToFit = texts; }
    void explain(const QString &text);

private:
    QStringList m_textsToFit;
};
