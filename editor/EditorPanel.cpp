// Places and sizes are in twips.
#include "editor/EditorPanel.h"

#include "editor/SubButtonRows.h"

#include "widgets/ClickablePicture.h"
#include "widgets/FieldEdit.h"
#include "widgets/FocusRing.h"
#include "widgets/Look.h"
#include "widgets/MainWindowControls.h"
#include "widgets/PlacedControl.h"
#include "widgets/PreviewBox.h"
#include "widgets/ShownWhileHidden.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPushButton>

using MainWindowControls::button;
using MainWindowControls::picture;
using MainWindowControls::toggle;

namespace {
const QColor Orange(0xFF, 0x80, 0x00);
const QColor Peach(0xFF, 0xC0, 0x80);
const QColor Navy(0x00, 0x00, 0x80);

// The name becomes the object name. FileDrops compares it with its table to place a drop, so a
// field listed there can't be renamed here alone.
FieldEdit *field(QWidget *window, const QString &name, TwipsPlace place, const QString &tooltip)
{
    auto *edit = placedControl<FieldEdit>(window, name, place);
    edit->setToolTip(tooltip);
    return edit;
}

// A right-aligned white caption with its black shadow one pixel lower and to the right. The
// colours are palette colours, so a reaction can recolour the caption without touching its font.
QLabel *captionLabel(QWidget *window, const QString &name, TwipsPlace place, const QString &text,
                     const QColor &colour)
{
    auto *label = placedControl<QLabel>(window, name, place, text);
    Look::bold(label, 7.5);
    Look::colour(label, QPalette::WindowText, colour);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Makes two labels and returns the white one, so a caller that recolours it leaves the shadow
// black. With top 900 the shadow sits at 15, 915 and the white text at 0, 900. The default width
// ends at 1440, 60 twips before the fields.
QLabel *caption(QWidget *window, const QString &text, int top, const QString &name = {}, int left = 0,
                int width = 1440)
{
    // The shadow comes first because a later sibling is stacked above an earlier one; made second,
    // it would lie over the white text. It gets no name, so a lookup by name finds the white
    // label.
    captionLabel(window, QString(), {left + 15, top + 15, width, 315}, text, Qt::black);
    return captionLabel(window, name, {left, top, width, 315}, text, Qt::white);
}

// Sits 30 twips inside its field on each side: the field spans 1500 to 4350, this 1530 to 4320,
// and 255 of the 315 in height are used.
QLabel *disableLabel(QWidget *window, const QString &name, int top)
{
    // Inset, so that no edge of it shows around the field's rounded corners.
    auto *label = placedControl<QLabel>(window, name, {1530, top + 30, 2790, 255}, QStringLiteral("DISABLE"));
    label->setAlignment(Qt::AlignCenter);
    Look::fill(label, QColor(0xE0, 0xE0, 0xE0));
    Look::colour(label, QPalette::WindowText, Qt::red);
    Look::bold(label, 0, true);
    // A plain box frame is drawn in the WindowText colour, so the border comes out red like the
    // word.
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

QPushButton *browse(QWidget *window, const QString &name, int top, const QString &tooltip = {})
{
    return button(window, name, {4425, top, 850, 315}, QStringLiteral("Browse"), Orange, tooltip);
}

// Pressed means the effect is off: FieldEditingController::switchField then disables, empties and
// hides the field of that row, and shows it again on release.
QPushButton *switchOff(QWidget *window, const QString &name, TwipsPlace place, const QString &tooltip)
{
    return toggle(window, name, place, QStringLiteral("x"), Navy, tooltip, Orange);
}
} // namespace

// The window owns the widgets; the panel holds bare pointers, so a copy, such as the one
// FieldEditingController keeps, refers to the same widgets and must not be used after the window
// is gone. The header gives the pointers no initial value, so a new member has to be assigned
// here. Creation order decides which of two overlapping siblings lies on top, and the default Tab
// order.
EditorPanel::EditorPanel(QWidget *window)
{
    // Made before Vert_Hor, so the check box lies above it. The frame ends at 4350 across and 4275
    // down, the check box at 4332 and 4240.
    placementFrame = MainWindowControls::shape(window, QStringLiteral("Shape2"), {1500, 3960, 2850, 315},
                                               QColor(), Qt::black);

    caption(window, QStringLiteral("Normal Button"), 150);
    caption(window, QStringLiteral("Mouse Over"), 525);
    onClickCaption = caption(window, QStringLiteral("On Click"), 900, QStringLiteral("On_Clck_Lab"));
    highlightCaption =
        caption(window, QStringLiteral("Highlight Image"), 1275, QStringLiteral("Highl_Label"));
    caption(window, QStringLiteral("Link to"), 1650);
    caption(window, QStringLiteral("Frames"), 2025);
    caption(window, QStringLiteral("BG Image"), 2400);
    caption(window, QStringLiteral("BG Color"), 2775);
    statusBarCaption =
        caption(window, QStringLiteral("Status Bar Text"), 3150, QStringLiteral("Stat_bar_Label"));
    caption(window, QStringLiteral("Width"), 3540);
    caption(window, QStringLiteral("Height"), 3540, QString(), 2580, 660);

    onClickDisabled = disableLabel(window, QStringLiteral("Label2"), 900);
    highlightDisabled = disableLabel(window, QStringLiteral("Label3"), 1275);
    statusBarDisabled = disableLabel(window, QStringLiteral("Label13"), 3150);

    normalField = field(window, QStringLiteral("Normal_Button"), {1500, 150, 2850, 315},
                        QStringLiteral("The default image of the button."));
    overField = field(window, QStringLiteral("Mouse_Over"), {1500, 525, 2850, 315},
                      QStringLiteral("Image, when the mouse is over the button."));
    clickField = field(window, QStringLiteral("On_Click"), {1500, 900, 2850, 315},
                       QStringLiteral("Image, when user clicks on button."));
    highlightField = field(window, QStringLiteral("HighLight"), {1500, 1275, 2850, 315},
                           QStringLiteral("A second image highlights when the mouse is over the button."));
    linkField = field(window, QStringLiteral("Link_To"), {1500, 1650, 2850, 315},
                      QStringLiteral("The page that will be opened, when the user clicks on button."));
    backgroundField = field(window, QStringLiteral("Btn_Bg"), {1500, 2400, 2850, 315},
                            QStringLiteral("Background Image (blank - assume none)"));
    statusField = field(window, QStringLiteral("Status_Bar_Text"), {1500, 3150, 2850, 315},
                        QStringLiteral("Text that appears at the Status Bar of your browser."));
    // Pairs each label with its field, so both must exist by now. The controller hides or shows
    // the field alone, and the label does the opposite.
    showWhileHidden(onClickDisabled, clickField);
    showWhileHidden(highlightDisabled, highlightField);
    showWhileHidden(statusBarDisabled, statusField);
    Look::colour(statusField, QPalette::Base, Qt::white);
    widthField = field(window, QStringLiteral("Img_Width"), {1500, 3540, 1065, 315},
                       QStringLiteral("Width of the button Image."));
    heightField = field(window, QStringLiteral("Img_Height"), {3270, 3540, 1080, 315},
                        QStringLiteral("Height of the button Image."));

    // A row's position here is its index in frameLayouts and in the object name, not its place on
    // screen: X has index 3 but stands leftmost at 1500. The loop runs to the size of
    // frameLayouts, so the table needs as many rows.
    const struct {
        const char *caption;
        int left;
        const char *tooltip;
    } frames[] = {
        {"2", 2250, "Creates three html files (index.htm, contents.htm, main.htm) two frames."},
        {"3", 3000, "Creates four html files (index.htm, contents.htm, main.htm, banner.htm) three frames."},
        {"4", 3750,
         "Creates five html files (index.htm, contents.htm, main.htm, banner.htm, bottom.htm) four frames."},
        {"X", 1500, "No Frames"},
    };
    for (std::size_t member = 0; member < frameLayouts.size(); ++member) {
        frameLayouts[member] = toggle(
            window, QStringLiteral("Frm_Frames(%1)").arg(member), {frames[member].left, 2025, 600, 315},
            QLatin1String(frames[member].caption), Peach, QLatin1String(frames[member].tooltip));
        Look::bold(frameLayouts[member], 10);
        // Siblings with this flag release one another, and a click on the checked one leaves it
        // checked. The x switches and the lock are not given it here, so they stay independent.
        frameLayouts[member]->setAutoExclusive(true);
    }
    // Index 3 is X, no frames. The exclusive group would otherwise start with no button checked.
    frameLayouts[3]->setChecked(true);

    vertical = placedControl<QCheckBox>(window, QStringLiteral("Vert_Hor"), {1535, 3990, 2797, 250},
                                        QStringLiteral("Vertical Button's Position"));
    vertical->setBackgroundRole(QPalette::Window);
    Look::fill(vertical, QColor(0xC0, 0xC0, 0xFF));
    // setStyle takes no ownership, so one style object can serve several widgets and has to
    // outlive them.
    vertical->setStyle(FocusRingStyle::shared());
    vertical->setChecked(true);

    // FileDrops finds these six buttons by object name and clicks them for a dropped file. If a
    // name changes here and not there, the lookup finds nothing and the drop has no effect,
    // without a message.
    browseNormalPicture = browse(window, QStringLiteral("Btn_NormBtn_Browse"), 150,
                                 QStringLiteral("Browse Normal Button Image."));
    browseOverPicture = browse(window, QStringLiteral("Btn_MouseOver_Browse"), 525,
                               QStringLiteral("Browse Mouse Over Image."));
    browseClickPicture =
        browse(window, QStringLiteral("Btn_OnClick_Browse"), 900, QStringLiteral("Browse On Click Image."));
    browseHighlightPicture = browse(window, QStringLiteral("Btn_Highlight_Browse"), 1275,
                                    QStringLiteral("Browse Highlight Image."));
    browseLink =
        browse(window, QStringLiteral("Btn_LinkTo_Browse"), 1650, QStringLiteral("Browse Link to Page."));
    browseBackgroundPicture = browse(window, QStringLiteral("Btn_Bg_Image"), 2400);

    noOnClick = switchOff(window, QStringLiteral("No_On_Click"), {5325, 900, 240, 315},
                          QStringLiteral("If you don't want the On Click effect press this."));
    noHighlight = switchOff(window, QStringLiteral("No_Highlight"), {5325, 1275, 240, 315},
                            QStringLiteral("If you don't want a Highlited image effect press this."));
    noStatusBar = switchOff(window, QStringLiteral("No_Status_Bar"), {4425, 3150, 240, 315},
                            QStringLiteral("If you don't want a Status bar message press this."));
    // Unlike the x switches, the lock leaves both size fields visible with their text and merely
    // disables them.
    sizeLock = toggle(window, QStringLiteral("Lock_Height_Width"), {4425, 3540, 850, 315},
                      QStringLiteral("Lock"), Orange, QStringLiteral("Locks Width and Height Properties"));

    previewCaption =
        placedControl<ClickablePicture>(window, QStringLiteral("Label9"), {5625, 150, 2790, 300});
    previewCaption->setText(QStringLiteral("Image Preview"));
    previewCaption->setCursor(Qt::ArrowCursor);
    previewCaption->setAlignment(Qt::AlignCenter);
    Look::colour(previewCaption, QPalette::WindowText, Qt::white);
    Look::bold(previewCaption);

    preview = placedControl<PreviewBox>(window, QStringLiteral("Image_Preview"),
                                        {5625, 480, PreviewBox::WidthTwips, PreviewBox::HeightTwips});
    preview->setToolTip(QStringLiteral("Preview the image of the button here (automatic)"));

    buttonList = placedControl<QListView>(window, QStringLiteral("List_buttons"), {5640, 2625, 2325, 1620});
    buttonList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view does not take ownership of its delegate; the list as parent is what deletes it.
    buttonList->setItemDelegate(new SubButtonRows(buttonList));
    Look::colour(buttonList, QPalette::Base, Peach);
    Look::bold(buttonList);
    buttonList->setToolTip(
        QStringLiteral("DoubleClick on the \"New Button\", to change selected button's name"));

    // The tools form a column right of the list, which ends at 7965. FileDrops clicks Btn_Add for
    // pictures dropped on the list, so that name must stay in step too.
    moveUpPicture = picture(window, QStringLiteral("Img_Arrow_Up"), {8080, 2640, 300, 270},
                            QStringLiteral("arrow-up"), QStringLiteral("Move selected Button up"));
    addPicture = picture(window, QStringLiteral("Btn_Add"), {8080, 2951, 300, 285}, QStringLiteral("add"),
                         QStringLiteral("Add New Button"));
    renamePicture = picture(window, QStringLiteral("Img_Edit"), {8080, 3277, 315, 315},
                            QStringLiteral("edit"), QStringLiteral("Edit/Rename Button"));
    deletePicture = picture(window, QStringLiteral("Btn_Delete"), {8085, 3622, 300, 285},
                            QStringLiteral("delete"), QStringLiteral("Delete Selected Button"));
    moveDownPicture = picture(window, QStringLiteral("Img_Arrow_Down"), {8080, 3960, 300, 270},
                              QStringLiteral("arrow-down"), QStringLiteral("Move selected Button down"));
}

std::array<FieldEdit *, 8> EditorPanel::buttonFields() const
{
    // The order must match ButtonField, because showButtonValues uses the enum value as the index.
    // The background field is left out: it is a page-wide choice and has no slot.
    return {normalField, overField,   clickField, highlightField,
            linkField,   statusField, widthField, heightField};
}
