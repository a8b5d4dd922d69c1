#include "editor/ImageDialogsController.h"

#include "desktop/SharedDialog.h"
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

ImageDialogsController::ImageDialogsController(const EditorPanel &panel, SharedDialog &dialog,
                                               const QString &appFolder, QObject *parent)
    : QObject(parent), m_panel(panel), m_dialog(dialog), m_appFolder(appFolder)
{
    connect(m_panel.Btn_NormBtn_Browse, &QPushButton::clicked, this,
            &ImageDialogsController::Btn_NormBtn_Browse_Click);
    connect(m_panel.Btn_MouseOver_Browse, &QPushButton::clicked, this,
            &ImageDialogsController::Btn_MouseOver_Browse_Click);
    connect(m_panel.Btn_OnClick_Browse, &QPushButton::clicked, this,
            &ImageDialogsController::Btn_OnClick_Browse_Click);
    connect(m_panel.Btn_Highlight_Browse, &QPushButton::clicked, this,
            &ImageDialogsController::Btn_Highlight_Browse_Click);
    connect(m_panel.Btn_Bg_Image, &QPushButton::clicked, this, &ImageDialogsController::Btn_Bg_Image_Click);
    connect(m_panel.Btn_LinkTo_Browse, &QPushButton::clicked, this,
            &ImageDialogsController::Btn_LinkTo_Browse_Click);
    connect(m_panel.Normal_Button, &FieldEdit::doubleClicked, this,
            &ImageDialogsController::Normal_Button_DblClick);
    connect(m_panel.Mouse_Over, &FieldEdit::doubleClicked, this,
            &ImageDialogsController::Mouse_Over_DblClick);
    connect(m_panel.On_Click, &FieldEdit::doubleClicked, this, &ImageDialogsController::On_Click_DblClick);
    connect(m_panel.HighLight, &FieldEdit::doubleClicked, this, &ImageDialogsController::HighLight_DblClick);
    connect(m_panel.Btn_Bg, &FieldEdit::doubleClicked, this, &ImageDialogsController::Btn_Bg_DblClick);
    connect(m_panel.Link_To, &FieldEdit::doubleClicked, this, &ImageDialogsController::Link_To_DblClick);
    connect(m_panel.Image_Preview, &PreviewBox::doubleClicked, this,
            &ImageDialogsController::Image_Preview_DblClick);
    connect(m_panel.Image_Preview, &PreviewBox::lostFocus, this,
            &ImageDialogsController::Image_Preview_LostFocus);
}

// No file name and no folder are set: the shared object opens with the name its last use left.
void ImageDialogsController::browseInto(FieldEdit *target, const QString &title, DialogUse use)
{
    m_dialog.filter = use == DialogUse::Link ? PageFilter : PictureFilter;
    m_dialog.filterIndex = 1;
    m_dialog.title = title;
    // Pictures in any format the preview loads, not only the filter's, can be chosen.
    m_dialog.allPictures = use != DialogUse::Link;
    if (!m_dialog.askOpen())
        return;
    target->setText(m_dialog.fileTitle);
    if (use == DialogUse::Link)
        return;
    // A file that is no picture leaves only its name in the field.
    if (!m_panel.Image_Preview->showPicture(m_dialog.fileName))
        return;
    const bool image = use == DialogUse::NormalImage || use == DialogUse::OtherImage;
    if (image && !m_panel.Lock_Height_Width->isChecked()) {
        m_panel.Img_Width->setText(pictureSizeText(m_panel.Image_Preview->width()));
        m_panel.Img_Height->setText(pictureSizeText(m_panel.Image_Preview->height()));
    }
    m_panel.Image_Preview->resetSize();
    if (use == DialogUse::NormalImage)
        m_panel.Lock_Height_Width->setChecked(true);
}

void ImageDialogsController::Btn_NormBtn_Browse_Click()
{
    browseInto(m_panel.Normal_Button, QStringLiteral("Open - Normal Button Picture"), DialogUse::NormalImage);
}

void ImageDialogsController::Btn_MouseOver_Browse_Click()
{
    browseInto(m_panel.Mouse_Over, QStringLiteral("Open - Mouse Over Picture"), DialogUse::OtherImage);
}

void ImageDialogsController::Btn_OnClick_Browse_Click()
{
    browseInto(m_panel.On_Click, QStringLiteral("Open - On Click Picture"), DialogUse::OtherImage);
}

void ImageDialogsController::Btn_Highlight_Browse_Click()
{
    browseInto(m_panel.HighLight, QStringLiteral("Open - Highlight Picture"), DialogUse::OtherImage);
}

void ImageDialogsController::Btn_Bg_Image_Click()
{
    browseInto(m_panel.Btn_Bg, QStringLiteral("Open - Background Image"), DialogUse::Background);
}

void ImageDialogsController::Btn_LinkTo_Browse_Click()
{
    browseInto(m_panel.Link_To, QStringLiteral("Open - Link to Page"), DialogUse::Link);
}

void ImageDialogsController::Normal_Button_DblClick()
{
    Btn_NormBtn_Browse_Click();
}

void ImageDialogsController::Mouse_Over_DblClick()
{
    Btn_MouseOver_Browse_Click();
}

void ImageDialogsController::On_Click_DblClick()
{
    Btn_OnClick_Browse_Click();
}

void ImageDialogsController::HighLight_DblClick()
{
    Btn_Highlight_Browse_Click();
}

void ImageDialogsController::Btn_Bg_DblClick()
{
    Btn_Bg_Image_Click();
}

void ImageDialogsController::Link_To_DblClick()
{
    Btn_LinkTo_Browse_Click();
}

// The box ends at its own size whatever it shows; an empty name shows only the background.
void ImageDialogsController::previewField(const FieldEdit *field)
{
    if (field->text().isEmpty()) {
        m_panel.Image_Preview->showNothing();
    } else if (!m_panel.Image_Preview->showPicture(field->text())) {
        // Without "notfound.jpg" an empty box says the same.
        if (!m_panel.Image_Preview->showPicture(m_appFolder + QStringLiteral("notfound.jpg")))
            m_panel.Image_Preview->showNothing();
    }
    m_panel.Image_Preview->resetSize();
}

void ImageDialogsController::showDefaultPreview()
{
    m_panel.Image_Preview->showPicture(m_appFolder + QStringLiteral("jsicon.jpg"));
}

void ImageDialogsController::Image_Preview_DblClick()
{
    showDefaultPreview();
}

void ImageDialogsController::Image_Preview_LostFocus()
{
    showDefaultPreview();
}
