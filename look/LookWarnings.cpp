/*
 * Tests the look that menuLooks resolves for each drawn button: whether the label fits a fixed
 * size, whether text and fill contrast enough in each state, and whether the first font is
 * installed. Findings come out in menu order, and one button can have several. The key problems
 * that menuLooks gathers are not passed on here.
 */
#include "look/LookWarnings.h"

#include "look/ButtonGeometry.h"
#include "look/LookContrast.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <cmath>

namespace {
// Least contrast for text of WCAG 1.4.3.
constexpr double LeastContrast = 4.5;

const char *stateName(ButtonState state)
{
    switch (state) {
    case ButtonState::Normal: return "normal";
    case ButtonState::Over: return "over";
    case ButtonState::Click: return "click";
    case ButtonState::Highlight: return "highlight";
    }
    return "";
}

bool genericFamily(const QString &family)
{
    // Generic names stand for a kind of font rather than one family, so the installed-font test
    // leaves them out. The list is lower case to match the lowered name.
    static const QStringList generic = {"serif", "sans-serif", "sans", "monospace", "cursive", "fantasy"};
    return generic.contains(family.toLower());
}
} // namespace

QList<LookWarning> lookWarnings(const MenuDescription &menu)
{
    const MenuLooks looks = menuLooks(menu);
    // A page colour that does not parse counts as opaque white.
    const LookColour ground = parseLookColour(menu.colour).value_or(LookColour{255, 255, 255, 255});
    QList<LookWarning> warnings;
    for (qsizetype i = 0; i < looks.buttons.size(); ++i) {
        // i counts drawn buttons and k is the menu position; they differ once a button without a
        // look is skipped.
        const int k = looks.buttons[i];
        const Look &look = looks.pictures[i].look;
        const QString &label = looks.pictures[i].label;

        // Turned text runs along the height, so the height and the top and bottom margins count
        // instead. A size of 0 sets no limit. Room of 80.2 with margins 4 and 4 needs 81 + 8 = 89
        // pixels.
        const int fixed = textTurned(look) ? look.height : look.width;
        const ShapeMargins margins = shapeMargins(look);
        const int needed = int(std::ceil(labelRoom(look, label))) +
                           (textTurned(look) ? margins.top + margins.bottom : margins.left + margins.right);
        if (fixed > 0 && needed > fixed)
            warnings.append({k, QStringLiteral("the label \"%1\" needs %2 pixels, and the fixed %3 is %4")
                                             .arg(label)
                                             .arg(needed)
                                             .arg(textTurned(look) ? QStringLiteral("height") : QStringLiteral("width"))
                                             .arg(fixed)});

        for (ButtonState state : AllButtonStates) {
            // The message rounds the ratio down to a tenth: 4.46 fails and reads 4.4:1, where
            // rounding to nearest would print 4.5:1 and contradict the warning.
            const double contrast = stateContrast(look, state, ground);
            if (contrast < LeastContrast)
                warnings.append({k, QStringLiteral("text and fill of the %1 picture reach %2:1, and text "
                                                            "needs at least 4.5:1 (WCAG 1.4.3)")
                                                 .arg(QLatin1String(stateName(state)))
                                                 .arg(std::floor(contrast * 10) / 10, 0, 'f', 1)});
        }

        const QString first = look.fontFamilies.value(0);
        if (!first.isEmpty() && !genericFamily(first) && !QFontDatabase::hasFamily(first))
            warnings.append({k, QStringLiteral("the font \"%1\" is not installed: the pictures use \"%2\"")
                                             .arg(first, QFontInfo(lookFont(look)).family())});
    }
    return warnings;
}
