/*
 * Turns runs of line breaks into single spaces, in whole strings and in a text box's input.
 */
#include "widgets/SingleLine.h"

#include <QRegularExpression>

namespace {
bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}
} // namespace

QString joinedLines(QString text)
{
    if (!hasLineBreak(text))
        return text;
    static const QRegularExpression breaks(QStringLiteral("[\r\n]+"));
    return text.replace(breaks, QStringLiteral(" "));
}

QValidator::State SingleLineValidator::validate(QString &input, int &pos) const
{
    if (hasLineBreak(input)) {
        // Each side is joined apart to keep the cursor's place: "a\r\nb" with pos 3 becomes "a b"
        // with pos 2.
        const QString beforeCursor = joinedLines(input.left(pos));
        input = beforeCursor + joinedLines(input.mid(pos));
        pos = int(beforeCursor.size());
    }
    return Acceptable;
}
