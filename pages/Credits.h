#pragma once

#include <QString>

// The maker's credit lines that every page carries.
namespace Credits {
QString createdWithLine(); // <!-- Created with Zelkor v.2.0 -->
QString byLine();          // <!-- by CreditContact  -->
QString titleLine();       //     <title>Zelkor v.2.0 by TitleContact </title>
// The page's own title in its place, escaped; the credit's without one.
QString titleLine(const QString &ownTitle);
} // namespace Credits
