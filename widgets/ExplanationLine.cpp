#include "widgets/ExplanationLine.h"

#include "widgets/FittingFont.h"

#include <utility>

ExplanationLine::ExplanationLine(QWidget *parent) : QLabel(parent)
{
    // The name stays: the text changes with every move, the description carries it.
    setAccessibleName(QStringLiteral("Explanation"));
}

void ExplanationLine::explain(const QString &text)
{
    if (!text.isEmpty() && !m_textsToFit.isEmpty())
        setFont(fittingFont(this, std::exchange(m_textsToFit, QStringList())));
    setText(text);
    // Every mouse move explains again: announce a new text only.
    if (accessibleDescription() != text)
        setAccessibleDescription(text);
}
