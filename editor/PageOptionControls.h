#pragma once

#include "editor/EditorPanel.h"
#include "model/PageOptions.h"

#include <QPointer>

#include <functional>
#include <vector>

class ColourController;
class QAbstractButton;
class QObject;

// The page-wide choices as the main window's controls hold them: the frame layout, placement,
// background picture and switches on the editor's panel, the colour on the colour caption, the
// page style and the text buttons on their toggles; and the page's own settings, which no control shows.
class PageOptionControls : public PageOptions
{
public:
    PageOptionControls(const EditorPanel &panel, ColourController &colour, QAbstractButton *modernPagesToggle,
                       QAbstractButton *textButtonsToggle);

    void describePage(MenuDescription &menu) const override;
    void setBackgroundImage(const QString &name) override;
    void setColour(const QString &text, ColorValue swatch) override;
    void setSwitch(Switch which, bool on) override;
    void setPageSettings(const MenuDescription &page) override;
    void setFrameLayout(FrameLayout layout) override;
    void setPageStyle(PageStyle style) override;
    const MenuDescription &pageSettings() const { return m_settings; }
    // What sets a menu's own page style, which the window's toggle shows.
    void setPageStyleSetter(std::function<void(PageStyle)> set) { m_setPageStyle = std::move(set); }

    // Calls changed at every change of a page-wide choice, while context lives.
    void whenChanged(const QObject *context, const std::function<void()> &changed);

private:
    FrameLayout frameLayout() const;

    EditorPanel m_panel;
    ColourController &m_colour;
    QAbstractButton *m_modernPagesToggle;
    QAbstractButton *m_textButtonsToggle;
    MenuDescription m_settings; // its page settings alone
    std::function<void(PageStyle)> m_setPageStyle;
    std::vector<std::pair<QPointer<const QObject>, std::function<void()>>> m_settingsWatchers;
};
