#include "editor/JSRoll.h"

#include "BuildSettings.h"
#include "colour/ColourController.h"
#include "colour/ColourPanel.h"
#include "editor/ButtonListView.h"
#include "generator/GenerationController.h"
#include "generator/GenerationPanel.h"
#include "model/MenuModel.h"
#include "pong/PongController.h"
#include "scheme/SchemeController.h"
#include "scheme/SchemePanel.h"
#include "shell/ShellController.h"
#include "shell/ShellPanel.h"
#include "widgets/AccessibleNames.h"
#include "widgets/ClickablePicture.h"
#include "widgets/FieldEdit.h"
#include "widgets/FixedSingleBorder.h"
#include "widgets/PreviewBox.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <array>

JSRoll::JSRoll(DesktopServices &services, const QString &appFolder, QWidget *parent)
    : QWidget(parent), AppFolder(appFolder), CommonDialog1(services, this), m_services(services),
      m_model(new MenuModel(this))
{
    setObjectName(QStringLiteral("JSRoll"));
    setWindowTitle(QStringLiteral("Zelkor v.2.0 by ") + QString::fromUtf8(BuildSettings::MakerEmail) +
                   QStringLiteral(" - ") + QString::fromUtf8(BuildSettings::MakerSite));
    giveFixedSingleBorder(this, QSize(twipsToPixels(8490), twipsToPixels(6135)));
    QFont small = font();
    small.setPointSizeF(8.0);
    setFont(small);

    // Creation order is stacking order: what is made later lies above.
    createBackground();
    const ShellPanel shellPanel(this);
    createControls();
    placeControls();
    const ColourPanel colourPanel(this);
    m_colour = new ColourController(colourPanel, services, this);
    const GenerationPanel generationPanel(this);
    m_generation = new GenerationController(generationPanel, *m_model, *this, services, this);
    m_scheme = new SchemeController(SchemePanel(this), *m_model, *this, CommonDialog1, services, this);
    connect(m_scheme, &SchemeController::schemeShown, this,
            [this] { Normal_Button->setFocus(Qt::OtherFocusReason); });
    setTabOrderDown(colourPanel.Colours_Dialog, generationPanel.Modern_Pages);
    nameObjects();
    new ButtonListView(*m_model, List_buttons);

    connectEditing();
    new PongController(Label9, this);
    new ShellController(shellPanel, services, appFolder, this);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Form_Load();
    nameControlsForAccessibility(this);
}

JSRoll::~JSRoll() = default;

void JSRoll::Form_Load()
{
    showDefaultPreview();
    m_colour->setColourCaption(QStringLiteral("#000000"));
    m_model->appendButton(QStringLiteral("New Button"));
    m_model->select(0);
}

void JSRoll::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void JSRoll::Form_Unload()
{
    m_generation->endLiveTests();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != this && window->isVisible())
            window->close();
    }
}

namespace {
// Member numbers of Frm_Frames: 0 "2", 1 "3", 2 "4", 3 "X".
constexpr std::array<FrameLayout, 4> LayoutOfMember = {FrameLayout::TwoFrames, FrameLayout::ThreeFrames,
                                                       FrameLayout::FourFrames, FrameLayout::NoFrames};
} // namespace

FrameLayout JSRoll::frameLayout() const
{
    for (std::size_t member = 0; member < Frm_Frames.size(); ++member) {
        if (Frm_Frames[member]->isChecked())
            return LayoutOfMember[member];
    }
    return FrameLayout::NoFrames;
}

void JSRoll::setFrameLayout(FrameLayout layout)
{
    const auto member =
        std::find(LayoutOfMember.begin(), LayoutOfMember.end(), layout) - LayoutOfMember.begin();
    Frm_Frames[std::size_t(member)]->setChecked(true);
}

MenuDescription JSRoll::description() const
{
    return describeMenu(*m_model, *this);
}

void JSRoll::describePage(MenuDescription &menu) const
{
    menu.layout = frameLayout();
    menu.vertical = Vert_Hor->isChecked();
    menu.colour = m_colour->colourText();
    menu.backgroundImage = Btn_Bg->text();
    menu.noHighlight = No_Highlight->isChecked();
    menu.noOnClick = No_On_Click->isChecked();
    menu.noStatusBar = No_Status_Bar->isChecked();
}

void JSRoll::setBackgroundImage(const QString &name)
{
    Btn_Bg->setText(name);
}

void JSRoll::setColour(const QString &text, ColorValue swatch)
{
    m_colour->setColourCaption(text);
    m_colour->setColourPreview(swatch);
}

void JSRoll::setSwitch(Switch which, bool on)
{
    const std::array<QAbstractButton *, 4> switches{No_On_Click, No_Highlight, No_Status_Bar, Vert_Hor};
    switches[std::size_t(which)]->setChecked(on);
}

void JSRoll::loadSchemeFile(const QString &path)
{
    m_scheme->loadSchemeFile(path);
}
