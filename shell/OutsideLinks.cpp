/*
 * Puts together the addresses and paths that the shell's click handlers open, and the banners'
 * explanation texts. Nothing is kept between calls.
 */
#include "shell/OutsideLinks.h"

#include "BuildSettings.h"

#include <QStringList>

namespace OutsideLinks {

// The index goes straight into the array, so callers keep it within 0 to BannerCount - 1.
QString bannerSite(int index)
{
    return QString::fromUtf8(BuildSettings::BannerUrls[index]);
}

QString bannerExplanation(int index)
{
    const QStringList explanations{
        QStringLiteral("The home site of ZELKOR"),
        QString::fromUtf8(BuildSettings::SponsorName) + QStringLiteral(" - Network solutions"),
        QStringLiteral("Hardware,software,games,reviews,news..."),
        QStringLiteral("My personal site"),
        QStringLiteral("My town's Portal"),
    };
    // value() returns an empty string for an index outside the list.
    return explanations.value(index);
}

QString makerSite()
{
    return QString::fromUtf8(BuildSettings::MakerUrl);
}

QString mailToMaker()
{
    return QStringLiteral("mailto:") + QString::fromUtf8(BuildSettings::MakerEmail) +
           QStringLiteral("?subject=ZELKOR v.2.0 [x] Question - [ ] Comment - [ ] Suggestion");
}

QString helpStartPage(const QString &appFolder)
{
    // Nothing is put between the parts, so appFolder must end with a slash: "/opt/zelkor/" gives
    // "/opt/zelkor/web/index.htm".
    return appFolder + QStringLiteral("web/index.htm");
}

QString onlineHelpPage(const QString &appFolder)
{
    return appFolder + QStringLiteral("help/online-help.htm");
}

} // namespace OutsideLinks
