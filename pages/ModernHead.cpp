/*
 * Writes the opening lines of an HTML5 page into the caller's PageText, in the order a browser
 * needs them, and escapes the language and file names on their way into attributes.
 */
#include "pages/ModernHead.h"

#include "pages/Credits.h"
#include "pages/ModernEscaping.h"

// Leaves the head element open: the caller adds the title and any further meta lines, then closes
// it, as modernMenuPage does.
void appendModernHeadStart(PageText &page, bool credited, const PageNames &names, const MenuDescription &menu)
{
    const QString language = menu.language.isEmpty() ? QStringLiteral("en") : htmlAttribute(menu.language);
    // Each value starts with its own space because it is joined straight onto the closing quote of
    // lang, giving for example lang="he" dir="rtl"; with Auto the attribute is left out.
    const QString direction = menu.direction == TextDirection::RightToLeft   ? QStringLiteral(" dir=\"rtl\"")
                              : menu.direction == TextDirection::LeftToRight ? QStringLiteral(" dir=\"ltr\"")
                                                                             : QString();
    page << QStringLiteral("<!DOCTYPE html>")
         << QStringLiteral("<html lang=") + Q + language + Q + direction + QStringLiteral(">");
    if (credited)
        page << Credits::createdWithLine() << Credits::byLine();
    // PageText writes UTF-8.
    page << QStringLiteral("<head>")
         << QStringLiteral("<meta charset=") + Q + QStringLiteral("utf-8") + Q + QStringLiteral(">")
         << QStringLiteral("<meta name=") + Q + QStringLiteral("viewport") + Q + QStringLiteral(" content=") +
                Q + QStringLiteral("width=device-width, initial-scale=1") + Q + QStringLiteral(">")
         // An icon of the run's own, so that no browser looks for /favicon.ico.
         << QStringLiteral("<link rel=") + Q + QStringLiteral("icon") + Q + QStringLiteral(" href=") + Q +
                htmlAttribute(urlText(names.blank)) + Q + QStringLiteral(">")
         << QStringLiteral("<link rel=") + Q + QStringLiteral("stylesheet") + Q + QStringLiteral(" href=") +
                Q + htmlAttribute(urlText(names.style)) + Q + QStringLiteral(">");
}
