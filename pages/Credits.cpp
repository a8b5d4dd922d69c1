#include "pages/Credits.h"

#include "BuildSettings.h"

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

} // namespace Credits
