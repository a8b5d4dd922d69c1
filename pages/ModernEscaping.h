#pragma once

#include <QString>

// A user's text as an HTML attribute value between double quotes: & " < > become character
// references, and the control characters that HTML forbids are left out.
QString htmlAttribute(const QString &text);

// A user's file name or address as a URL, already as the browser's URL parser reads it: outer
// blanks and inner tabs and line breaks left out, \ as /, and every character that a URL never
// holds literally (blanks, quotes, brackets, a stray %, a second #) percent-encoded. The page
// then validates and still names the same file. The result is plain ASCII or holds letters
// beyond ASCII, never " < > \ or a blank.
QString urlText(const QString &text);

// urlText, and a comma percent-encoded too, since srcset lists are separated by commas.
QString srcsetUrlText(const QString &text);
