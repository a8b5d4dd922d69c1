// Creating and placing the main window's controls; places and sizes are in twips.
#include "editor/JSRoll.h"

#include "data/Artwork.h"
#include "widgets/ClickablePicture.h"
#include "widgets/ExplanationLine.h"
#include "widgets/FieldEdit.h"
#include "widgets/Look.h"
#include "widgets/PreviewBox.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {
const QColor Orange(0xFF, 0x80, 0x00);
const QColor Peach(0xFF, 0xC0, 0x80);
const QColor Navy(0x00, 0x00, 0x80);
const QColor Grey(0x80, 0x80, 0x80);

// Leaves the field without a place; placeControls gives it one.
FieldEdit *field(QWidget *parent, const QString &tooltip)
{
    auto *edit = new FieldEdit(parent);
    edit->setToolTip(tooltip);
    return edit;
}

QPushButton *button(QWidget *parent, const QString &caption, const QColor &background,
                    const QString &tooltip = {}, const QColor &text = Qt::black)
{
    auto *push = new QPushButton(caption, parent);
    Look::button(push, background, text);
    push->setToolTip(tooltip);
    // Tab can reach the button but a click does not focus it, so clicking Browse leaves the focus
    // in the field being edited.
    push->setFocusPolicy(Qt::TabFocus);
    return push;
}

// Being checkable is what makes the button keep its state and gives toggled a meaning, which
// connectEditing relies on.
QPushButton *toggle(QWidget *parent, const QString &caption, const QColor &background, const QString &tooltip,
                    const QColor &text = Qt::black)
{
    QPushButton *push = button(parent, caption, background, tooltip, text);
    push->setCheckable(true);
    return push;
}

ClickablePicture *picture(QWidget *parent, const QString &artwork, const QString &tooltip, int left, int top,
                          int width, int height)
{
    auto *picture = new ClickablePicture(parent);
    // Placed before the artwork is fetched, because the picture is made for the widget's size: 300
    // by 270 twips give 20 by 18 pixels. The screen's pixel ratio goes along with it.
    placeInTwips(picture, left, top, width, height);
    picture->setPixmap(Artwork::picture(artwork, picture->size(), parent->devicePixelRatioF()));
    picture->setToolTip(tooltip);
    return picture;
}

// A filled shape, with a border line where a border colour is given.
QFrame *shape(QWidget *parent, const QColor &fill, const QColor &border, int left, int top, int width,
              int height)
{
    auto *frame = new QFrame(parent);
    // A default QColor() is invalid and means none: without a fill whatever lies beneath shows
    // through, and without a border no frame is drawn.
    if (fill.isValid())
        Look::fill(frame, fill);
    if (border.isValid()) {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        Look::colour(frame, QPalette::WindowText, border);
    }
    placeInTwips(frame, left, top, width, height);
    // Clicks and moves pass through the shape to what lies under it, so it can be laid anywhere
    // without blocking the mouse.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

// A right-aligned white caption with its black shadow one pixel lower and to the right. The
// colours are palette colours, so a reaction can recolour the caption without touching its font.
QLabel *captionLabel(QWidget *parent, const QString &text, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    Look::bold(label, 7.5);
    Look::colour(label, QPalette::WindowText, colour);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Makes two labels but returns only the white one. switchField recolours that one, and the shadow
// stays black.
QLabel *caption(QWidget *parent, const QString &text, int left, int top, int width)
{
    // The shadow is made first so that it lies beneath. A caption at (0, 150) gets its shadow at
    // (15, 165), 15 twips being one pixel.
    placeInTwips(captionLabel(parent, text, Qt::black), left + 15, top + 15, width, 315);
    QLabel *label = captionLabel(parent, text, Qt::white);
    placeInTwips(label, left, top, width, 315);
    return label;
}

QLabel *disableLabel(QWidget *parent, int top)
{
    // Only the top varies, because the left edge and the width are fixed to the field column. The
    // label lies 30 twips inside a field on every side: the field runs from 1500 to 4350, the
    // label from 1530 to 4320. If placeControls moves that column, these numbers have to move too.
    auto *label = new QLabel(QStringLiteral("DISABLE"), parent);
    label->setAlignment(Qt::AlignCenter);
    Look::fill(label, QColor(0xE0, 0xE0, 0xE0));
    Look::colour(label, QPalette::WindowText, Qt::red);
    Look::bold(label, 0, true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Inset, so that no edge of it shows around the field's rounded corners.
    placeInTwips(label, 1530, top + 30, 2790, 255);
    return label;
}
} // namespace

// Has to run before the other controls are made, because Qt puts a new child above its siblings.
// The picture is made once, for the size the window has now.
void JSRoll::createBackground()
{
    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("Background"));
    // The window's picture, not a control: moves over it are moves over the window.
    background->setAttribute(Qt::WA_TransparentForMouseEvents);
    background->setGeometry(rect());
    background->setPixmap(Artwork::picture(QStringLiteral("main-background"), size(), devicePixelRatioF()));
}

// Creation order matters wherever controls overlap, as later ones lie on top. Captions, shapes,
// labels and artwork buttons get their places here; the rest wait for placeControls. The window is
// the parent of them all and deletes them.
void JSRoll::createControls()
{
    // The frame around Vert_Hor, made before it so that the check box lies on top. The box, from
    // 1535 to 4332 across and 3990 to 4240 down, fits inside the frame's 1500 to 4350 and 3960 to
    // 4275.
    Shape2 = shape(this, QColor(), Qt::black, 1500, 3960, 2850, 315);

    caption(this, QStringLiteral("Normal Button"), 0, 150, 1440);
    caption(this, QStringLiteral("Mouse Over"), 0, 525, 1440);
    // Of the captions, only the three that switchField recolours are kept in members; the others
    // are never touched again.
    On_Clck_Lab = caption(this, QStringLiteral("On Click"), 0, 900, 1440);
    Highl_Label = caption(this, QStringLiteral("Highlight Image"), 0, 1275, 1440);
    caption(this, QStringLiteral("Link to"), 0, 1650, 1440);
    caption(this, QStringLiteral("Frames"), 0, 2025, 1440);
    caption(this, QStringLiteral("BG Image"), 0, 2400, 1440);
    caption(this, QStringLiteral("BG Color"), 0, 2775, 1440);
    Stat_bar_Label = caption(this, QStringLiteral("Status Bar Text"), 0, 3150, 1440);
    caption(this, QStringLiteral("Width"), 0, 3540, 1440);
    caption(this, QStringLiteral("Height"), 2580, 3540, 660);

    // Made before the fields so that they lie under them and show only when a field is hidden.
    // Their tops repeat those of On_Click, HighLight and Status_Bar_Text in placeControls and must
    // follow them.
    Label2 = disableLabel(this, 900);
    Label3 = disableLabel(this, 1275);
    Label13 = disableLabel(this, 3150);

    Normal_Button = field(this, QStringLiteral("The default image of the button."));
    Mouse_Over = field(this, QStringLiteral("Image, when the mouse is over the button."));
    On_Click = field(this, QStringLiteral("Image, when user clicks on button."));
    HighLight = field(this, QStringLiteral("A second image highlights when the mouse is over the button."));
    Link_To = field(this, QStringLiteral("The page that will be opened, when the user clicks on button."));
    Btn_Bg = field(this, QStringLiteral("Background Image (blank - assume none)"));
    Status_Bar_Text = field(this, QStringLiteral("Text that appears at the Status Bar of your browser."));
    Look::colour(Status_Bar_Text, QPalette::Base, Qt::white);
    Img_Width = field(this, QStringLiteral("Width of the button Image."));
    Img_Height = field(this, QStringLiteral("Height of the button Image."));

    // One caption for each member, in index order. Members 0, 1 and 2 stand for two, three and
    // four frames, so the count is the index plus two; member 3 is the exception and means no
    // frames.
    const QStringList frameCaptions{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                    QStringLiteral("X")};
    for (std::size_t member = 0; member < Frm_Frames.size(); ++member) {
        Frm_Frames[member] = toggle(this, frameCaptions[int(member)], Peach, QString());
        Look::bold(Frm_Frames[member], 10);
        // Qt groups the auto-exclusive buttons of one parent: checking one unchecks the others,
        // and a click cannot uncheck the current one. The other toggles do not set this and stay
        // independent.
        Frm_Frames[member]->setAutoExclusive(true);
    }
    Frm_Frames[3]->setToolTip(QStringLiteral("No Frames"));
    Frm_Frames[0]->setToolTip(
        QStringLiteral("Creates three html files (index.htm, contents.htm, main.htm) two frames."));
    Frm_Frames[1]->setToolTip(QStringLiteral(
        "Creates four html files (index.htm, contents.htm, main.htm, banner.htm) three frames."));
    Frm_Frames[2]->setToolTip(QStringLiteral(
        "Creates five html files (index.htm, contents.htm, main.htm, banner.htm, bottom.htm) four frames."));
    // Gives the group its starting choice; without it none of the four would be checked until the
    // first click.
    Frm_Frames[3]->setChecked(true);

    Vert_Hor = new QCheckBox(QStringLiteral("Vertical Button's Position"), this);
    Vert_Hor->setBackgroundRole(QPalette::Window);
    Look::fill(Vert_Hor, QColor(0xC0, 0xC0, 0xFF));
    Vert_Hor->setChecked(true);

    Btn_NormBtn_Browse =
        button(this, QStringLiteral("Browse"), Orange, QStringLiteral("Browse Normal Button Image."));
    Btn_MouseOver_Browse =
        button(this, QStringLiteral("Browse"), Orange, QStringLiteral("Browse Mouse Over Image."));
    Btn_OnClick_Browse =
        button(this, QStringLiteral("Browse"), Orange, QStringLiteral("Browse On Click Image."));
    Btn_Highlight_Browse =
        button(this, QStringLiteral("Browse"), Orange, QStringLiteral("Browse Highlight Image."));
    Btn_LinkTo_Browse =
        button(this, QStringLiteral("Browse"), Orange, QStringLiteral("Browse Link to Page."));
    Btn_Bg_Image = button(this, QStringLiteral("Browse"), Orange);

    // These three work in reverse: checked means that the effect is switched off.
    No_On_Click = toggle(this, QStringLiteral("x"), Navy,
                         QStringLiteral("If you don't want the On Click effect press this."), Orange);
    No_Highlight = toggle(this, QStringLiteral("x"), Navy,
                          QStringLiteral("If you don't want a Highlited image effect press this."), Orange);
    No_Status_Bar = toggle(this, QStringLiteral("x"), Navy,
                           QStringLiteral("If you don't want a Status bar message press this."), Orange);
    Lock_Height_Width =
        toggle(this, QStringLiteral("Lock"), Orange, QStringLiteral("Locks Width and Height Properties"));

    Label9 = new ClickablePicture(this);
    Label9->setText(QStringLiteral("Image Preview"));
    Label9->setCursor(Qt::ArrowCursor);
    Label9->setAlignment(Qt::AlignCenter);
    Look::colour(Label9, QPalette::WindowText, Qt::white);
    Look::bold(Label9);

    Image_Preview = new PreviewBox(this);
    Image_Preview->setToolTip(QStringLiteral("Preview the image of the button here (automatic)"));

    List_buttons = new QListWidget(this);
    // At most one row can be selected, in keeping with the model's single selected row.
    List_buttons->setSelectionMode(QAbstractItemView::SingleSelection);
    Look::colour(List_buttons, QPalette::Base, Peach);
    Look::bold(List_buttons);
    List_buttons->setToolTip(
        QStringLiteral("DoubleClick on the \"New Button\", to change selected button's name"));

    // These five get their places here and not in placeControls, because picture() needs the size
    // to make the artwork. They form a column beside the list, which ends at 7965, and span 2640
    // to 4230 within its height of 2625 to 4245.
    Img_Arrow_Up = picture(this, QStringLiteral("arrow-up"), QStringLiteral("Move selected Button up"), 8080,
                           2640, 300, 270);
    Btn_Add = picture(this, QStringLiteral("add"), QStringLiteral("Add New Button"), 8080, 2951, 300, 285);
    Img_Edit =
        picture(this, QStringLiteral("edit"), QStringLiteral("Edit/Rename Button"), 8080, 3277, 315, 315);
    Btn_Delete = picture(this, QStringLiteral("delete"), QStringLiteral("Delete Selected Button"), 8085, 3622,
                         300, 285);
    Img_Arrow_Down = picture(this, QStringLiteral("arrow-down"), QStringLiteral("Move selected Button down"),
                             8080, 3960, 300, 270);
}

// Rows are 315 high and mostly 375 apart, which leaves a gap of 60 twips, or four pixels. Each
// row's top is repeated for its caption, and in three rows for the "DISABLE" label, in
// createControls, so moving a row means changing both methods.
void JSRoll::placeControls()
{
    placeInTwips(Normal_Button, 1500, 150, 2850, 315);
    placeInTwips(Mouse_Over, 1500, 525, 2850, 315);
    placeInTwips(On_Click, 1500, 900, 2850, 315);
    placeInTwips(HighLight, 1500, 1275, 2850, 315);
    placeInTwips(Link_To, 1500, 1650, 2850, 315);
    // Member 3, no frames, comes first on the left. Steps of 750 put the four at 1500, 2250, 3000
    // and 3750, and the last ends at 4350, level with the fields above.
    placeInTwips(Frm_Frames[3], 1500, 2025, 600, 315);
    placeInTwips(Frm_Frames[0], 2250, 2025, 600, 315);
    placeInTwips(Frm_Frames[1], 3000, 2025, 600, 315);
    placeInTwips(Frm_Frames[2], 3750, 2025, 600, 315);
    placeInTwips(Btn_Bg, 1500, 2400, 2850, 315);
    placeInTwips(Status_Bar_Text, 1500, 3150, 2850, 315);
    // Two fields share this row: the first ends at 2565, the Height caption fills 2580 to 3240,
    // and the second runs from 3270 to the common right edge at 4350.
    placeInTwips(Img_Width, 1500, 3540, 1065, 315);
    placeInTwips(Img_Height, 3270, 3540, 1080, 315);
    placeInTwips(Vert_Hor, 1535, 3990, 2797, 250);
    // The Browse buttons start 75 twips, or five pixels, to the right of the fields' edge at 4350.
    placeInTwips(Btn_NormBtn_Browse, 4425, 150, 850, 315);
    placeInTwips(Btn_MouseOver_Browse, 4425, 525, 850, 315);
    placeInTwips(Btn_OnClick_Browse, 4425, 900, 850, 315);
    placeInTwips(Btn_Highlight_Browse, 4425, 1275, 850, 315);
    placeInTwips(Btn_LinkTo_Browse, 4425, 1650, 850, 315);
    placeInTwips(Btn_Bg_Image, 4425, 2400, 850, 315);
    placeInTwips(No_On_Click, 5325, 900, 240, 315);
    placeInTwips(No_Highlight, 5325, 1275, 240, 315);
    // This row has no Browse button, so the switch takes that column instead of standing at 5325
    // like the two above.
    placeInTwips(No_Status_Bar, 4425, 3150, 240, 315);
    placeInTwips(Lock_Height_Width, 4425, 3540, 850, 315);
    placeInTwips(Label9, 5625, 150, 2790, 300);
    // The size comes from PreviewBox's own constants, so a change there carries over to the
    // layout.
    placeInTwips(Image_Preview, 5625, 480, PreviewBox::WidthTwips, PreviewBox::HeightTwips);
    placeInTwips(List_buttons, 5640, 2625, 2325, 1620);
}

// The colours and modern-pages controls are handed in so that they can stand in the middle of the
// chain. Enter depends on this order as well, since sendTab walks it from field to field.
void JSRoll::setTabOrderDown(QWidget *coloursDialog, QWidget *modernPages)
{
    const QList<QWidget *> order{Normal_Button,
                                 Mouse_Over,
                                 On_Click,
                                 HighLight,
                                 Link_To,
                                 Btn_Bg,
                                 Status_Bar_Text,
                                 Img_Width,
                                 Img_Height,
                                 List_buttons,
                                 Btn_NormBtn_Browse,
                                 Btn_MouseOver_Browse,
                                 Btn_OnClick_Browse,
                                 Btn_Highlight_Browse,
                                 Btn_LinkTo_Browse,
                                 Frm_Frames[3],
                                 Frm_Frames[0],
                                 Frm_Frames[1],
                                 Frm_Frames[2],
                                 modernPages,
                                 Btn_Bg_Image,
                                 coloursDialog,
                                 No_On_Click,
                                 No_Highlight,
                                 No_Status_Bar,
                                 Lock_Height_Width,
                                 Vert_Hor};
    // Stops one short of the end because each step also reads the next entry.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Must run after createControls, since it calls through each pointer in the table. A new control
// needs its own row here to get a name.
void JSRoll::nameObjects()
{
    // Each control's object name is its own name, for automation and for finding it in a test.
    const std::pair<QObject *, const char *> named[] = {
        {Normal_Button, "Normal_Button"},
        {Mouse_Over, "Mouse_Over"},
        {On_Click, "On_Click"},
        {HighLight, "HighLight"},
        {Link_To, "Link_To"},
        {Btn_Bg, "Btn_Bg"},
        {Status_Bar_Text, "Status_Bar_Text"},
        {Img_Width, "Img_Width"},
        {Img_Height, "Img_Height"},
        {Vert_Hor, "Vert_Hor"},
        {Btn_NormBtn_Browse, "Btn_NormBtn_Browse"},
        {Btn_MouseOver_Browse, "Btn_MouseOver_Browse"},
        {Btn_OnClick_Browse, "Btn_OnClick_Browse"},
        {Btn_Highlight_Browse, "Btn_Highlight_Browse"},
        {Btn_LinkTo_Browse, "Btn_LinkTo_Browse"},
        {Btn_Bg_Image, "Btn_Bg_Image"},
        {No_On_Click, "No_On_Click"},
        {No_Highlight, "No_Highlight"},
        {No_Status_Bar, "No_Status_Bar"},
        {Lock_Height_Width, "Lock_Height_Width"},
        {Image_Preview, "Image_Preview"},
        {List_buttons, "List_buttons"},
        {Img_Arrow_Up, "Img_Arrow_Up"},
        {Btn_Add, "Btn_Add"},
        {Img_Edit, "Img_Edit"},
        {Btn_Delete, "Btn_Delete"},
        {Img_Arrow_Down, "Img_Arrow_Down"},
        {Label2, "Label2"},
        {Label3, "Label3"},
        {Label13, "Label13"},
        {On_Clck_Lab, "On_Clck_Lab"},
        {Highl_Label, "Highl_Label"},
        {Stat_bar_Label, "Stat_bar_Label"},
        {Label9, "Label9"},
        {Shape2, "Shape2"},
    };
    for (const auto &[object, name] : named)
        object->setObjectName(QLatin1String(name));
    // The number is the array index, not the caption: the toggle showing "2" is "Frm_Frames(0)",
    // and the one showing "X" is "Frm_Frames(3)".
    for (std::size_t member = 0; member < Frm_Frames.size(); ++member)
        Frm_Frames[member]->setObjectName(QStringLiteral("Frm_Frames(%1)").arg(member));
}
