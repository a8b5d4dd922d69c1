#include "pages/ModernHead.h"

#include "pages/Credits.h"

void appendModernHeadStart(PageText &page, bool credited)
{
    page << QStringLiteral("<!DOCTYPE html>")
         << QStringLiteral("<html lang=") + Q + QStringLiteral("en") + Q + QStringLiteral(">");
    if (credited)
        page << Credits::createdWithLine() << Credits::byLine();
    // PageText writes UTF-8.
    page << QStringLiteral("<head>")
         << QStringLiteral("<meta charset=") + Q + QStringLiteral("utf-8") + Q + QStringLiteral(">")
         << QStringLiteral("<meta name=") + Q + QStringLiteral("viewport") + Q + QStringLiteral(" content=") +
                Q + QStringLiteral("width=device-width, initial-scale=1") + Q + QStringLiteral(">");
}
