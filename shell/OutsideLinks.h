#pragma once

#include <QString>

// Where the banner strip, the credit logo, the e-mail picture and the help pictures lead.
namespace OutsideLinks {
inline constexpr int BannerCount = 5;

// The web address banner index opens, and what the explanation line says over it.
QString bannerSite(int index);
QString bannerExplanation(int index);

QString makerSite();
// A new e-mail to the maker, its subject already filled in.
QString mailToMaker();

QString helpStartPage(const QString &appFolder);
QString onlineHelpPage(const QString &appFolder);
} // namespace OutsideLinks
