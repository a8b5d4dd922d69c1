#include "editor/PageOptionControls.h"

#include "colour/ColourController.h"
#include "widgets/FieldEdit.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>

namespace {
// Member numbers of Frm_Frames: 0 "2", 1 "3", 2 "4", 3 "X".
constexpr std::array<FrameLayout, 4> LayoutOfMember = {FrameLayout::TwoFrames, FrameLayout::ThreeFrames,
                                                       FrameLayout::FourFrames, FrameLayout::NoFrames};
} // namespace

PageOptionControls::PageOptionControls(const EditorPanel &panel, ColourController &colour,
                                       QAbstractButton *modernPagesToggle)
    : m_panel(panel), m_colour(colour), m_modernPagesToggle(modernPagesToggle)
{}

FrameLayout PageOptionControls::frameLayout() const
{
    for (std::size_t member = 0; member < m_panel.Frm_Frames.size(); ++member) {
        if (m_panel.Frm_Frames[member]->isChecked())
            return LayoutOfMember[member];
    }
    return FrameLayout::NoFrames;
}

void PageOptionControls::describePage(MenuDescription &menu) const
{
    menu.layout = frameLayout();
    menu.vertical = m_panel.Vert_Hor->isChecked();
    menu.colour = m_colour.colourText();
    menu.backgroundImage = m_panel.Btn_Bg->text();
    menu.noHighlight = m_panel.No_Highlight->isChecked();
    menu.noOnClick = m_panel.No_On_Click->isChecked();
    menu.noStatusBar = m_panel.No_Status_Bar->isChecked();
    menu.style = m_modernPagesToggle->isChecked() ? PageStyle::Modern : PageStyle::Classic;
    copyPageSettings(m_settings, menu);
}

void PageOptionControls::setPageSettings(const MenuDescription &page)
{
    copyPageSettings(page, m_settings);
    for (const auto &[context, changed] : m_settingsWatchers) {
        if (context)
            changed();
    }
}

void PageOptionControls::setFrameLayout(FrameLayout layout)
{
    const auto member = std::find(LayoutOfMember.begin(), LayoutOfMember.end(), layout);
    m_panel.Frm_Frames[std::size_t(member - LayoutOfMember.begin())]->setChecked(true);
}

void PageOptionControls::setPageStyle(PageStyle style)
{
    if (m_setPageStyle)
        m_setPageStyle(style);
}

void PageOptionControls::whenChanged(const QObject *context, const std::function<void()> &changed)
{
    m_settingsWatchers.emplace_back(context, changed);
    for (QPushButton *member : m_panel.Frm_Frames)
        QObject::connect(member, &QPushButton::toggled, context, changed);
    for (QAbstractButton *toggle : std::initializer_list<QAbstractButton *>{
             m_panel.Vert_Hor, m_panel.No_Highlight, m_panel.No_On_Click, m_panel.No_Status_Bar})
        QObject::connect(toggle, &QAbstractButton::toggled, context, changed);
    QObject::connect(m_panel.Btn_Bg, &QLineEdit::textChanged, context, changed);
    QObject::connect(&m_colour, &ColourController::captionChanged, context, changed);
}

void PageOptionControls::setBackgroundImage(const QString &name)
{
    m_panel.Btn_Bg->setText(name);
}

void PageOptionControls::setColour(const QString &text, ColorValue swatch)
{
    m_colour.setColourCaption(text);
    m_colour.setColourPreview(swatch);
}

void PageOptionControls::setSwitch(Switch which, bool on)
{
    const std::array<QAbstractButton *, 4> switches{m_panel.No_On_Click, m_panel.No_Highlight,
                                                    m_panel.No_Status_Bar, m_panel.Vert_Hor};
    switches[std::size_t(which)]->setChecked(on);
}
