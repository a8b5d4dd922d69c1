/*
 * Reads and sets the page-wide choices directly on the controls, which are their only store; the
 * page's own settings have no control here and live in m_settings. describePage joins both into
 * one description. Most setters change a control, whose signal then reaches those registered with
 * whenChanged, while setPageSettings has no such signal and calls the watchers itself.
 */
#include "editor/PageOptionControls.h"

#include "colour/ColourController.h"
#include "widgets/FieldEdit.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>

namespace {
// Member numbers of frameLayouts: 0 "2", 1 "3", 2 "4", 3 "X".
constexpr std::array<FrameLayout, 4> LayoutOfMember = {FrameLayout::TwoFrames, FrameLayout::ThreeFrames,
                                                       FrameLayout::FourFrames, FrameLayout::NoFrames};
} // namespace

PageOptionControls::PageOptionControls(const EditorPanel &panel, ColourController &colour,
                                       QAbstractButton *modernPagesToggle, QAbstractButton *textButtonsToggle)
    : m_panel(panel), m_colour(colour), m_modernPagesToggle(modernPagesToggle), m_textButtonsToggle(textButtonsToggle)
{}

// The first checked member decides, and with none checked the answer is no frames.
FrameLayout PageOptionControls::frameLayout() const
{
    for (std::size_t member = 0; member < m_panel.frameLayouts.size(); ++member) {
        if (m_panel.frameLayouts[member]->isChecked())
            return LayoutOfMember[member];
    }
    return FrameLayout::NoFrames;
}

// FourFrames, for example, matches member 2 and checks that button. Nothing is unchecked here.
void PageOptionControls::setFrameLayout(FrameLayout layout)
{
    for (std::size_t member = 0; member < m_panel.frameLayouts.size(); ++member) {
        if (LayoutOfMember[member] == layout)
            m_panel.frameLayouts[member]->setChecked(true);
    }
}

void PageOptionControls::describePage(MenuDescription &menu) const
{
    menu.layout = frameLayout();
    menu.vertical = m_panel.vertical->isChecked();
    menu.colour = m_colour.colourText();
    menu.backgroundImage = m_panel.backgroundField->text();
    menu.noHighlight = m_panel.noHighlight->isChecked();
    menu.noOnClick = m_panel.noOnClick->isChecked();
    menu.noStatusBar = m_panel.noStatusBar->isChecked();
    menu.style = m_modernPagesToggle->isChecked() ? PageStyle::Modern : PageStyle::Classic;
    menu.textButtons = m_textButtonsToggle->isChecked();
    // Adds the settings kept without a control. The buttons of menu are not filled in here.
    copyPageSettings(m_settings, menu);
}

void PageOptionControls::setPageSettings(const MenuDescription &page)
{
    // Stored before the watchers run, so that they read the new values from pageSettings. Watchers
    // are called even when nothing differs. An entry whose context has been destroyed stays in the
    // list but is skipped. A watcher must not call whenChanged from here, as the growing vector
    // would upset the loop.
    copyPageSettings(page, m_settings);
    for (const auto &[context, changed] : m_settingsWatchers) {
        if (context)
            changed();
    }
}

void PageOptionControls::setPageStyle(PageStyle style)
{
    // The toggle is not touched here; without a setter the call has no effect.
    if (m_setPageStyle)
        m_setPageStyle(style);
}

void PageOptionControls::whenChanged(const QObject *context, const std::function<void()> &changed)
{
    // Serves setPageSettings; the connections below serve the controls. The page style's toggle is
    // not among them.
    m_settingsWatchers.emplace_back(context, changed);
    for (QPushButton *member : m_panel.frameLayouts)
        QObject::connect(member, &QPushButton::toggled, context, changed);
    for (QAbstractButton *toggle : std::initializer_list<QAbstractButton *>{
             m_panel.vertical, m_panel.noHighlight, m_panel.noOnClick, m_panel.noStatusBar, m_textButtonsToggle})
        QObject::connect(toggle, &QAbstractButton::toggled, context, changed);
    QObject::connect(m_panel.backgroundField, &QLineEdit::textChanged, context, changed);
    QObject::connect(&m_colour, &ColourController::captionChanged, context, changed);
}

void PageOptionControls::setBackgroundImage(const QString &name)
{
    m_panel.backgroundField->setText(name);
}

void PageOptionControls::setColour(const QString &text, ColorValue swatch)
{
    m_colour.setColourCaption(text);
    m_colour.setColourPreview(swatch);
}

void PageOptionControls::setSwitch(Switch which, bool on)
{
    // The order has to match the values of Switch, which index this array without a range check.
    const std::array<QAbstractButton *, 5> switches{m_panel.noOnClick, m_panel.noHighlight, m_panel.noStatusBar,
                                                    m_panel.vertical, m_textButtonsToggle};
    switches[std::size_t(which)]->setChecked(on);
}
