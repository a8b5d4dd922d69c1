#pragma once

#include <QString>

// A user's text inside a JavaScript string between double quotes: \ becomes \\, " becomes \"
// and </ becomes <\/, so that no text can end the string or the script block early.
QString escapedForScript(const QString &text);

// A user's text inside an HTML attribute between double quotes: " becomes &quot;.
QString escapedForAttribute(const QString &text);
