#include "model/ColorValue.h"

#include <QRegularExpression>

bool isPageColour(const QString &text)
{
    static const QRegularExpression colour(QStringLiteral("^(#[0-9A-Fa-f]{3}|#[0-9A-Fa-f]{6}|[A-Za-z]+)$"));
    return colour.match(text).hasMatch();
}
