#pragma once

#include <QString>

// The maker's credit lines that every page carries.
namespace Credits {
QString createdWithLine(); // <!-- Created with Zelkor v.2.0 -->
QString byLine();          // <!-- by CreditContact  -->
QString titleLine();       //     <title>Zelkor v.2.0 by TitleContact </title>
} // namespace Credits
