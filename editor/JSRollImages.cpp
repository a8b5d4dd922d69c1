// The six file dialogs that fill the picture fields, the link and the background image, and
// the preview box.
#include "editor/JSRoll.h"

#include "widgets/FieldEdit.h"
#include "widgets/PreviewBox.h"
#include "widgets/Twips.h"

#include <QPushButton>

namespace {
const QString PictureFilter =
    QStringLiteral("Graphics(*.gif/*.jpg)|*.gif;*.jpg|GIF Pictures(*.gif)|*.gif|JPG Pictures (*.jpg)|*.jpg");
const QString PageFilter = QStringLiteral("HTM Files(*.htm)|*.htm|HTML Files(*.html)|*.html");

// The border adds 60 twips to the picture; what is left, back in pixels, in single precision.
QString pictureSizeText(int outerPixels)
{
    const float pixels = float(outerPixels * TwipsPerPixel - 60) / float(TwipsPerPixel);
    return QString::number(pixels, 'g', 7);
}
} // namespace

void JSRoll::connectImages()
{
    connect(Btn_NormBtn_Browse, &QPushButton::clicked, this, &JSRoll::Btn_NormBtn_Browse_Click);
    connect(Btn_MouseOver_Browse, &QPushButton::clicked, this, &JSRoll::Btn_MouseOver_Browse_Click);
    connect(Btn_OnClick_Browse, &QPushButton::clicked, this, &JSRoll::Btn_OnClick_Browse_Click);
    connect(Btn_Highlight_Browse, &QPushButton::clicked, this, &JSRoll::Btn_Highlight_Browse_Click);
    connect(Btn_Bg_Image, &QPushButton::clicked, this, &JSRoll::Btn_Bg_Image_Click);
    connect(Btn_LinkTo_Browse, &QPushButton::clicked, this, &JSRoll::Btn_LinkTo_Browse_Click);
    connect(Normal_Button, &FieldEdit::doubleClicked, this, &JSRoll::Normal_Button_DblClick);
    connect(Mouse_Over, &FieldEdit::doubleClicked, this, &JSRoll::Mouse_Over_DblClick);
    connect(On_Click, &FieldEdit::doubleClicked, this, &JSRoll::On_Click_DblClick);
    connect(HighLight, &FieldEdit::doubleClicked, this, &JSRoll::HighLight_DblClick);
    connect(Btn_Bg, &FieldEdit::doubleClicked, this, &JSRoll::Btn_Bg_DblClick);
    connect(Link_To, &FieldEdit::doubleClicked, this, &JSRoll::Link_To_DblClick);
    connect(Image_Preview, &PreviewBox::doubleClicked, this, &JSRoll::Image_Preview_DblClick);
    connect(Image_Preview, &PreviewBox::lostFocus, this, &JSRoll::Image_Preview_LostFocus);
}

// No file name and no folder are set: the shared object opens with the name its last use left.
void JSRoll::browseInto(FieldEdit *target, const QString &title, DialogUse use)
{
    CommonDialog1.Filter = use == DialogUse::Link ? PageFilter : PictureFilter;
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.DialogTitle = title;
    // Pictures in any format the preview loads, not only the filter's, can be chosen.
    CommonDialog1.AllPictures = use != DialogUse::Link;
    if (!CommonDialog1.ShowOpen())
        return;
    target->setText(CommonDialog1.FileTitle);
    if (use == DialogUse::Link)
        return;
    // A file that is no picture leaves only its name in the field.
    if (!Image_Preview->showPicture(CommonDialog1.FileName))
        return;
    const bool image = use == DialogUse::NormalImage || use == DialogUse::OtherImage;
    if (image && !Lock_Height_Width->isChecked()) {
        Img_Width->setText(pictureSizeText(Image_Preview->width()));
        Img_Height->setText(pictureSizeText(Image_Preview->height()));
    }
    Image_Preview->resetSize();
    if (use == DialogUse::NormalImage)
        Lock_Height_Width->setChecked(true);
}

void JSRoll::Btn_NormBtn_Browse_Click()
{
    browseInto(Normal_Button, QStringLiteral("Open - Normal Button Picture"), DialogUse::NormalImage);
}

void JSRoll::Btn_MouseOver_Browse_Click()
{
    browseInto(Mouse_Over, QStringLiteral("Open - Mouse Over Picture"), DialogUse::OtherImage);
}

void JSRoll::Btn_OnClick_Browse_Click()
{
    browseInto(On_Click, QStringLiteral("Open - On Click Picture"), DialogUse::OtherImage);
}

void JSRoll::Btn_Highlight_Browse_Click()
{
    browseInto(HighLight, QStringLiteral("Open - Highlight Picture"), DialogUse::OtherImage);
}

void JSRoll::Btn_Bg_Image_Click()
{
    browseInto(Btn_Bg, QStringLiteral("Open - Background Image"), DialogUse::Background);
}

void JSRoll::Btn_LinkTo_Browse_Click()
{
    browseInto(Link_To, QStringLiteral("Open - Link to Page"), DialogUse::Link);
}

void JSRoll::Normal_Button_DblClick()
{
    Btn_NormBtn_Browse_Click();
}

void JSRoll::Mouse_Over_DblClick()
{
    Btn_MouseOver_Browse_Click();
}

void JSRoll::On_Click_DblClick()
{
    Btn_OnClick_Browse_Click();
}

void JSRoll::HighLight_DblClick()
{
    Btn_Highlight_Browse_Click();
}

void JSRoll::Btn_Bg_DblClick()
{
    Btn_Bg_Image_Click();
}

void JSRoll::Link_To_DblClick()
{
    Btn_LinkTo_Browse_Click();
}

// The box ends at its own size whatever it shows; an empty name shows only the background.
void JSRoll::previewField(const FieldEdit *field)
{
    if (field->text().isEmpty()) {
        Image_Preview->showNothing();
    } else if (!Image_Preview->showPicture(field->text())) {
        // Without "notfound.jpg" an empty box says the same.
        if (!Image_Preview->showPicture(AppFolder + QStringLiteral("notfound.jpg")))
            Image_Preview->showNothing();
    }
    Image_Preview->resetSize();
}

void JSRoll::showDefaultPreview()
{
    Image_Preview->showPicture(AppFolder + QStringLiteral("jsicon.jpg"));
}

void JSRoll::Image_Preview_DblClick()
{
    showDefaultPreview();
}

void JSRoll::Image_Preview_LostFocus()
{
    showDefaultPreview();
}
