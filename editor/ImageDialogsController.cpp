#include "editor/ImageDialogsController.h"

#include "desktop/SharedDialog.h"
#include "widgets/FieldEdit.h"
#include "widgets/PreviewBox.h"
#include "widgets/Twips.h"

#include <QPushButton>

namespace {
// Pairs of a caption and its patterns, parted by bars, with semicolons between patterns of one
// pair.
const QString PictureFilter =
    QStringLiteral("Graphics(*.gif/*.jpg)|*.gif;*.jpg|GIF Pictures(*.gif)|*.gif|JPG Pictures (*.jpg)|*.jpg");
const QString PageFilter = QStringLiteral("HTM Files(*.htm)|*.htm|HTML Files(*.html)|*.html");

// The border adds 60 twips to the picture; what is left, back in pixels, in single precision.
QString pictureSizeText(int outerPixels)
{
    // If a pixel is 15 twips, a box 104 pixels wide is 1560 twips; less 60 that is 1500, which
    // gives "100". Whole results carry no decimal point, and others keep up to seven significant
    // digits.
    const float pixels = float(outerPixels * TwipsPerPixel - 60) / float(TwipsPerPixel);
    return QString::number(pixels, 'g', 7);
}
} // namespace

ImageDialogsController::ImageDialogsController(const EditorPanel &panel, SharedDialog &dialog,
                                               const QString &appFolder, QObject *parent)
    : QObject(parent), m_panel(panel), m_dialog(dialog), m_appFolder(appFolder)
{
    const Dialog dialogs[] = {
        {m_panel.browseNormalPicture, m_panel.normalField, QStringLiteral("Open - Normal Button Picture"),
         DialogUse::NormalImage},
        {m_panel.browseOverPicture, m_panel.overField, QStringLiteral("Open - Mouse Over Picture"),
         DialogUse::OtherImage},
        {m_panel.browseClickPicture, m_panel.clickField, QStringLiteral("Open - On Click Picture"),
         DialogUse::OtherImage},
        {m_panel.browseHighlightPicture, m_panel.highlightField, QStringLiteral("Open - Highlight Picture"),
         DialogUse::OtherImage},
        {m_panel.browseBackgroundPicture, m_panel.backgroundField, QStringLiteral("Open - Background Image"),
         DialogUse::Background},
        {m_panel.browseLink, m_panel.linkField, QStringLiteral("Open - Link to Page"), DialogUse::Link},
    };
    for (const Dialog &row : dialogs) {
        connect(row.browse, &QPushButton::clicked, this, [this, row] { browseInto(row); });
        connect(row.target, &FieldEdit::doubleClicked, this, [this, row] { browseInto(row); });
    }
    connect(m_panel.preview, &PreviewBox::doubleClicked, this, &ImageDialogsController::showDefaultPreview);
    connect(m_panel.preview, &PreviewBox::lostFocus, this, &ImageDialogsController::showDefaultPreview);
}

// No file name and no folder are set: the shared object opens with the name its last use left.
void ImageDialogsController::browseInto(const Dialog &dialog)
{
    const DialogUse use = dialog.use;
    m_dialog.filter = use == DialogUse::Link ? PageFilter : PictureFilter;
    m_dialog.filterIndex = 1;
    m_dialog.title = dialog.title;
    // Pictures in any format the preview loads, not only the filter's, can be chosen.
    m_dialog.allPictures = use != DialogUse::Link;
    if (!m_dialog.askOpen())
        return;
    dialog.target->setText(m_dialog.fileTitle);
    if (use == DialogUse::Link)
        return;
    // A file that is no picture leaves only its name in the field.
    if (!m_panel.preview->showPicture(m_dialog.fileName))
        return;
    const bool image = use == DialogUse::NormalImage || use == DialogUse::OtherImage;
    if (image && !m_panel.sizeLock->isChecked()) {
        m_panel.widthField->setText(pictureSizeText(m_panel.preview->width()));
        m_panel.heightField->setText(pictureSizeText(m_panel.preview->height()));
    }
    m_panel.preview->resetSize();
    if (use == DialogUse::NormalImage)
        m_panel.sizeLock->setChecked(true);
}

// The box ends at its own size whatever it shows; an empty name shows only the background.
void ImageDialogsController::previewField(const FieldEdit *field)
{
    if (field->text().isEmpty()) {
        m_panel.preview->showNothing();
    } else if (!m_panel.preview->showPicture(field->text())) {
        // Without "notfound.jpg" an empty box says the same.
        if (!m_panel.preview->showPicture(m_appFolder + QStringLiteral("notfound.jpg")))
            m_panel.preview->showNothing();
    }
    m_panel.preview->resetSize();
}

void ImageDialogsController::showDefaultPreview()
{
    m_panel.preview->showPicture(m_appFolder + QStringLiteral("jsicon.jpg"));
}
