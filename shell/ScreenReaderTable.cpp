/*
 * Gives the main window's controls their accessible names from three fixed tables, and treats the
 * banners and the background colour separately. describeForScreenReaders() finds each control by
 * object name and each caption by its text, then hands them to ScreenReaderFaces or sets the name
 * itself. A control or caption that is not found ends the program, so all of them must exist with
 * their names and texts before the call.
 */
#include "shell/ScreenReaderTable.h"

#include "shell/OutsideLinks.h"
#include "widgets/ClickablePicture.h"
#include "widgets/ScreenReaderFaces.h"

#include <QLabel>
#include <QWidget>

namespace {
struct Named {
    const char *control;
    const char *name;
};

// A picture and its hover twin, such as Btn_Help and Btn_Help2, carry the same name, so whichever
// of the two shows is announced alike.
const Named PictureButtons[]{
    {"Btn_Add", "Add button"},
    {"Btn_Delete", "Delete button"},
    {"Img_Edit", "Rename button"},
    {"Img_Arrow_Up", "Move button up"},
    {"Img_Arrow_Down", "Move button down"},
    {"Btn_WriteCode", "Write the pages"},
    {"Btn_WriteCode2", "Write the pages"},
    {"Img_Clipboard", "Run the live test"},
    {"Img_SaveScheme", "Save the scheme"},
    {"Img_OpenScheme", "Load a scheme"},
    {"Btn_Help", "Open the help"},
    {"Btn_Help2", "Open the help"},
    {"Tovrak", "Visit our site."},
    {"Tovrak2", "Visit our site."},
    {"Email_Address", "Send an email."},
    {"Email_Address2", "Send an email."},
};

// Each field and the caption beside it.
const Named Captions[]{
    {"Normal_Button", "Normal Button"},     {"Mouse_Over", "Mouse Over"}, {"On_Click", "On Click"},
    {"HighLight", "Highlight Image"},       {"Link_To", "Link to"},       {"Btn_Bg", "BG Image"},
    {"Status_Bar_Text", "Status Bar Text"}, {"Img_Width", "Width"},       {"Img_Height", "Height"},
};

const Named Controls[]{
    {"No_On_Click", "No on-click pictures"},
    {"No_Highlight", "No highlight pictures"},
    {"No_Status_Bar", "No status texts"},
    {"Frm_Frames(3)", "No frames"},
    {"Frm_Frames(0)", "Two frames"},
    {"Frm_Frames(1)", "Three frames"},
    {"Frm_Frames(2)", "Four frames"},
    {"Btn_NormBtn_Browse", "Browse for the normal picture"},
    {"Btn_MouseOver_Browse", "Browse for the mouse-over picture"},
    {"Btn_OnClick_Browse", "Browse for the on-click picture"},
    {"Btn_Highlight_Browse", "Browse for the highlight picture"},
    {"Btn_LinkTo_Browse", "Browse for the linked page"},
    {"Btn_Bg_Image", "Browse for the background picture"},
    {"List_buttons", "Buttons"},
    {"Page_Settings", "Page settings"},
    {"Btn_Look", "Look of the drawn pictures"},
};

// The type counts as well as the name: a widget with the right name that is not a Control is not
// found either, and ends the program.
template <typename Control = QWidget> Control *control(const QWidget &window, const QString &name)
{
    auto *found = window.findChild<Control *>(name);
    if (!found)
        qFatal("The screen reader table names a control the window lacks: %s", qPrintable(name));
    return found;
}

// The caption stacked on top: a caption's shadow lies beneath it with the same text.
QLabel *caption(const QWidget &window, const QString &text)
{
    QLabel *top = nullptr;
    // Qt lists children in stacking order, lowest first, so the last match is the one on top.
    // Captions inside a nested widget are not considered.
    for (QLabel *label : window.findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->text() == text)
            top = label;
    }
    if (!top)
        qFatal("The screen reader table names a caption the window lacks: %s", qPrintable(text));
    return top;
}
} // namespace

void describeForScreenReaders(QWidget &window)
{
    for (const Named &row : PictureButtons)
        ScreenReaderFaces::pictureButton(control<ClickablePicture>(window, QLatin1String(row.control)),
                                         QString::fromUtf8(row.name));
    for (int index = 0; index < OutsideLinks::BannerCount; ++index)
        ScreenReaderFaces::pictureButton(
            control<ClickablePicture>(window, QStringLiteral("AnimatedGIF(%1)").arg(index)),
            QStringLiteral("Banner: ") + OutsideLinks::bannerExplanation(index));
    // In this table the name is the caption's exact text, so rewording a caption on the window
    // needs the same change in Captions.
    for (const Named &row : Captions)
        ScreenReaderFaces::nameByCaption(control(window, QLatin1String(row.control)),
                                         caption(window, QString::fromUtf8(row.name)));
    for (const Named &row : Controls)
        control(window, QLatin1String(row.control))->setAccessibleName(QString::fromUtf8(row.name));

    auto *colour = control<QLabel>(window, QStringLiteral("Colour"));
    // Passed as a function, so the label's text can be read again after the colour changes. It
    // holds a plain pointer and must not be called once the label is gone.
    const auto colourText = [colour] { return colour->text(); };
    ScreenReaderFaces::nameWithValue(control(window, QStringLiteral("Colourpreview")),
                                     QStringLiteral("Background colour"), colourText);
    ScreenReaderFaces::nameWithValue(colour, QStringLiteral("Background colour"), colourText);
}
