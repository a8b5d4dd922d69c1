#include "widgets/ExplanationLine.h"

ExplanationLine::ExplanationLine(QWidget *parent) : QLabel(parent)
{
    // The name stays: the text changes with every move, the description carries it.
    setAccessibleName(QStringLiteral("Explanation"));
}

void ExplanationLine::explain(const QString &text)
{
    setText(text);
    // Every mouse move explains again: announce a new text only.
    if (accessibleDescription() != text)
        setAccessibleDescription(text);
}
