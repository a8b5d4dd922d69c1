#pragma once

#include "model/ColorValue.h"
#include "model/MenuDescription.h"

#include <QString>

class MenuModel;

// The page-wide choices as the main window's option controls show them: frame layout, placement,
// colour, background picture, the three switches and the text buttons. Setting one runs its control's own
// reaction, as the user's change would.
class PageOptions
{
public:
    enum class Switch { NoOnClick, NoHighlight, NoStatusBar, Vertical, TextButtons };

    virtual ~PageOptions() = default;

    // Fills in the description's page-wide part.
    virtual void describePage(MenuDescription &menu) const = 0;
    virtual void setBackgroundImage(const QString &name) = 0;
    // The caption first, then its swatch.
    virtual void setColour(const QString &text, ColorValue swatch) = 0;
    virtual void setSwitch(Switch which, bool on) = 0;
    // What a menu document holds of the page beyond the controls: the page's title, language,
    // direction and description, the document's kept keys, and the menu file's name. The window
    // keeps them while it is open, whatever file the menu is saved in.
    virtual void setPageSettings(const MenuDescription &page) = 0;
    virtual void setFrameLayout(FrameLayout layout) = 0;
    virtual void setPageStyle(PageStyle style) = 0;
};

// The description the pages are written from: the model's buttons and the page-wide choices.
MenuDescription describeMenu(const MenuModel &model, const PageOptions &options);
