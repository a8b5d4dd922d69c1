/*
 * Builds the credit comments and the title element, each as one finished line of HTML.
 */
#include "pages/Credits.h"

#include "BuildSettings.h"
#include "pages/ModernEscaping.h"

namespace Credits {

QString createdWithLine()
{
    return QStringLiteral("<!-- Created with Zelkor v.2.0 -->");
}

QString byLine()
{
    return QStringLiteral("<!-- by ") + QString::fromUtf8(BuildSettings::CreditContact) +
           QStringLiteral("  -->");
}

QString titleLine()
{
    return QStringLiteral("    <title>Zelkor v.2.0 by ") + QString::fromUtf8(BuildSettings::TitleContact) +
           QStringLiteral(" </title>");
}

QString titleLine(const QString &ownTitle)
{
    // A page's own title is free text, so it is escaped: A & B is written as A &amp; B.
    return ownTitle.isEmpty() ? titleLine()
                              : QStringLiteral("    <title>") + htmlAttribute(ownTitle) + QStringLiteral("</title>");
}

} // namespace Credits
