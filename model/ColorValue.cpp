#include "model/ColorValue.h"

#include <algorithm>

bool isPageColour(const QString &text)
{
    // A plain scan: a regular expression would be compiled, for the one colour of a run.
    const auto hexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    const auto letter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    if (text.startsWith(u'#'))
        return (text.size() == 4 || text.size() == 7) && std::all_of(text.cbegin() + 1, text.cend(), hexDigit);
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), letter);
}
