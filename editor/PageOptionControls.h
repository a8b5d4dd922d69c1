#pragma once

#include "editor/EditorPanel.h"
#include "model/PageOptions.h"

#include <functional>

class ColourController;
class QObject;

// The page-wide choices as the main window's controls hold them: the frame layout, placement,
// background picture and switches on the editor's panel, the colour on the colour caption.
class PageOptionControls : public PageOptions
{
public:
    PageOptionControls(const EditorPanel &panel, ColourController &colour);

    void describePage(MenuDescription &menu) const override;
    void setBackgroundImage(const QString &name) override;
    void setColour(const QString &text, ColorValue swatch) override;
    void setSwitch(Switch which, bool on) override;
    // No scheme holds the frame layout, so it is no part of PageOptions.
    void setFrameLayout(FrameLayout layout);

    // Calls changed at every change of a page-wide choice, while context lives.
    void whenChanged(const QObject *context, const std::function<void()> &changed) const;

private:
    FrameLayout frameLayout() const;

    EditorPanel m_panel;
    ColourController &m_colour;
};
