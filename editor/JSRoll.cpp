#include "editor/JSRoll.h"

#include "BuildSettings.h"
#include "editor/FileDrops.h"
#include "editor/KeyTable.h"
#include "scheme/SchemeChanges.h"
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
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <array>

JSRoll::JSRoll(DesktopServices &services, const QString &appFolder, QWidget *parent)
    : QWidget(parent), AppFolder(appFolder), CommonDialog1(services, this), m_services(services)
{
    setObjectName(QStringLiteral("JSRoll"));
    setWindowTitle(QStringLiteral("Zelkor v.2.0 by ") + QString::fromUtf8(BuildSettings::MakerEmail) +
                   QStringLiteral(" - ") + QString::fromUtf8(BuildSettings::MakerSite));
    giveFixedSingleBorder(this, QSize(twipsToPixels(8490), twipsToPixels(6135)));
    QFont small = font();
    small.setPointSizeF(8.0);
    setFont(small);

    createControls();
    placeControls();
    setTabOrderDown();
    nameObjects();

    connectEditing();
    connectGenerator();
    connectScheme();
    connectColour();
    connectShell();
    new FileDrops(this, CommonDialog1);
    installKeys(this);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Form_Load();
    m_schemeChanges->keep();
    Next_Banner->start();
    nameControlsForAccessibility(this);
}

JSRoll::~JSRoll() = default;

void JSRoll::Form_Load()
{
    showDefaultPreview();
    setColourCaption(QStringLiteral("#000000"));
    List_buttons->addItem(QStringLiteral("New Button"));
    selectButton(0);
}

void JSRoll::closeEvent(QCloseEvent *event)
{
    if (!settleChanges()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void JSRoll::Form_Unload()
{
    for (const QString &page : std::as_const(m_liveTestPages))
        QFile::remove(page);
    m_liveTestPages.clear();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != this && window->isVisible())
            window->close();
    }
}

void JSRoll::selectButton(int row)
{
    {
        const QSignalBlocker quiet(List_buttons);
        List_buttons->setCurrentRow(row);
    }
    List_buttons_Click();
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
    MenuDescription menu;
    for (int row = 0; row < List_buttons->count(); ++row)
        menu.names << List_buttons->item(row)->text();
    menu.table = Table;
    menu.layout = frameLayout();
    menu.vertical = Vert_Hor->isChecked();
    menu.colour = Colour->text();
    menu.backgroundImage = Btn_Bg->text();
    menu.noHighlight = No_Highlight->isChecked();
    menu.noOnClick = No_On_Click->isChecked();
    menu.noStatusBar = No_Status_Bar->isChecked();
    return menu;
}

void JSRoll::setColourCaption(const QString &text)
{
    if (Colour->text() == text)
        return;
    Colour->setText(text);
    Colour_Change();
}

void JSRoll::setColourPreview(ColorValue colour)
{
    QPalette colours = Colourpreview->palette();
    colours.setColor(QPalette::Window, QColor(redOf(colour), greenOf(colour), blueOf(colour)));
    Colourpreview->setPalette(colours);
}

ColorValue JSRoll::colourPreview() const
{
    const QColor colour = Colourpreview->palette().color(QPalette::Window);
    return colorValue(colour.red(), colour.green(), colour.blue());
}
