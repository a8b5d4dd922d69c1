/*
 * Turns the main window's hover behaviour into data and runs it. hoverTable() resolves the object
 * names to widgets once, as the table is built, and puts each control's steps and text into a row;
 * runHoverRow() later carries out one such row. The rows hold plain pointers into the window, so
 * they must not be run after its controls are gone. explanationTexts() takes the texts from the
 * same rows, so that the explanation line can be sized for them.
 */
#include "shell/HoverTable.h"

#include "shell/OutsideLinks.h"
#include "widgets/ExplanationLine.h"
#include "widgets/Twips.h"

#include <QWidget>

namespace {
// The window's controls by object name, and the steps over them.
class Controls
{
public:
    explicit Controls(const QWidget &window) : m_window(window) {}

    // Searches all descendants of the window and ends the program when none has the name, so a
    // misspelt or renamed control shows up while the table is built rather than on a later mouse
    // move. The steps made below therefore never hold a null target.
    QWidget *operator()(const QString &name) const
    {
        QWidget *control = m_window.findChild<QWidget *>(name);
        if (!control)
            qFatal("The hover table names a control the window lacks: %s", qPrintable(name));
        return control;
    }

    HoverStep show(const QString &target) const { return {HoverStep::Kind::Show, (*this)(target)}; }
    HoverStep hide(const QString &target) const { return {HoverStep::Kind::Hide, (*this)(target)}; }
    // The place stays in twips until the step runs. The frame's other coordinate is not stored,
    // since runHoverRow() takes it from the widget itself.
    HoverStep frameAtLeft(const QString &frame, int left) const
    {
        return {HoverStep::Kind::ShowFrameAtLeft, (*this)(frame), left};
    }
    HoverStep frameAtTop(const QString &frame, int top) const
    {
        return {HoverStep::Kind::ShowFrameAtTop, (*this)(frame), top};
    }

private:
    const QWidget &m_window;
};

const std::optional<QString> TextStays;
} // namespace

// Needs every control named here to exist already, the banners included, so it must run after the
// window has been filled.
QList<HoverRow> hoverTable(QWidget &window)
{
    const Controls c(window);
    // A row without steps leaves frames and twins as an earlier row left them, so the window's row
    // hides all six to clear up over the background. A twin such as Btn_Help2 is shown by its
    // plain picture's row, and its own row hides the other twin, Btn_WriteCode2. Frame places go
    // with picture places: 5640 lies 140 twips left of the 5780 that SchemePanel gives
    // Img_SaveScheme.
    QList<HoverRow> rows{
        {&window,
         {c.hide("Shape_Highl"), c.hide("Shape_Highl2"), c.hide("Tovrak2"), c.hide("Email_Address2"),
          c.hide("Btn_WriteCode2"), c.hide("Btn_Help2")},
         QString()},
        {c("Btn_Add"), {c.frameAtTop("Shape_Highl2", 2932)}, QStringLiteral("Add New Button.")},
        {c("Btn_Bg"), {}, QStringLiteral("If you like a background image...")},
        {c("Btn_Bg_Image"), {}, QStringLiteral("Browse the background image file.")},
        {c("Btn_Delete"), {c.frameAtTop("Shape_Highl2", 3601)}, QStringLiteral("Delete Selected Button")},
        {c("Btn_Help"), {c.show("Btn_Help2")}, TextStays},
        {c("Btn_Help2"), {c.hide("Btn_WriteCode2")}, QStringLiteral("Help for ZELKOR")},
        {c("Btn_Highlight_Browse"), {}, QStringLiteral("Browse file for Highlight image.")},
        {c("Btn_LinkTo_Browse"), {}, QStringLiteral("Browse the link to HTML file.")},
        {c("Btn_MouseOver_Browse"), {}, QStringLiteral("Browse file for Mouse Over.")},
        {c("Btn_NormBtn_Browse"), {}, QStringLiteral("Browse file for nomral button.")},
        {c("Btn_OnClick_Browse"), {}, QStringLiteral("Browse file for on Click.")},
        {c("Btn_WriteCode"), {c.show("Btn_WriteCode2")}, TextStays},
        {c("Btn_WriteCode2"), {c.hide("Btn_Help2")}, QStringLiteral("Create HTML files and code.")},
        {c("Colour"), {}, QStringLiteral("This is the current background color.")},
        {c("Colours_Dialog"), {}, QStringLiteral("Choose a background color.")},
        {c("Email_Address"),
         {c.show("Email_Address2"), c.hide("Shape_Highl2"), c.hide("Shape_Highl"), c.hide("Tovrak2")},
         TextStays},
        {c("Email_Address2"), {}, QStringLiteral("Send an email.")},
        {c("Frm_Frames(3)"), {}, QStringLiteral("No frames")},
        {c("Frm_Frames(0)"), {}, QStringLiteral("Two frames")},
        {c("Frm_Frames(1)"), {}, QStringLiteral("Three frames")},
        {c("Frm_Frames(2)"), {}, QStringLiteral("Four frames")},
        {c("HighLight"), {}, QStringLiteral("Second image to display.")},
        {c("Image_Preview"),
         {c.hide("Shape_Highl2"), c.hide("Shape_Highl")},
         QStringLiteral("A preview of your images.")},
        {c("Img_Arrow_Down"),
         {c.frameAtTop("Shape_Highl2", 3930)},
         QStringLiteral("Move selected Button down")},
        {c("Img_Arrow_Up"), {c.frameAtTop("Shape_Highl2", 2610)}, QStringLiteral("Move selected Button up.")},
        {c("Img_Clipboard"),
         {c.frameAtLeft("Shape_Highl", 7225)},
         QStringLiteral("Live test on your browser.")},
        {c("Img_Edit"), {c.frameAtTop("Shape_Highl2", 3250)}, QStringLiteral("Edit/Rename Button")},
        {c("Img_Height"), {}, QStringLiteral("Height of your image.")},
        {c("Img_OpenScheme"),
         {c.frameAtLeft("Shape_Highl", 6420)},
         QStringLiteral("Load button's scheme from disk.")},
        {c("Img_SaveScheme"),
         {c.frameAtLeft("Shape_Highl", 5640)},
         QStringLiteral("Save button's scheme to disk.")},
        {c("Img_Width"), {}, QStringLiteral("Width of your image.")},
        {c("Label9"), {}, QStringLiteral("Just a label :)")},
        {c("Link_To"), {}, QStringLiteral("Where to go when we click.")},
        {c("List_buttons"),
         {c.hide("Shape_Highl2"), c.hide("Shape_Highl")},
         QStringLiteral("These are your buttons (images)")},
        {c("Lock_Height_Width"), {}, QStringLiteral("Lock the width and height values.")},
        {c("Btn_Look"), {}, QStringLiteral("Draw the button pictures from a look.")},
        {c("Modern_Pages"), {}, QStringLiteral("Write modern HTML5 pages.")},
        {c("Mouse_Over"), {}, QStringLiteral("The image to display for mouse over.")},
        {c("No_Highlight"), {}, QStringLiteral("Disable the highlighting image.")},
        {c("No_On_Click"), {}, QStringLiteral("Disable On Click")},
        {c("No_Status_Bar"), {}, QStringLiteral("Disable Status Bar Messages.")},
        {c("Normal_Button"), {}, QStringLiteral("The default image.")},
        {c("Page_Settings"), {}, QStringLiteral("The page's title, language and description.")},
        {c("On_Click"), {}, QStringLiteral("The image to display when clicked.")},
        {c("Status_Bar_Text"), {}, QStringLiteral("Type a status bar message.")},
        {c("Tovrak"),
         {c.show("Tovrak2"), c.hide("Shape_Highl2"), c.hide("Shape_Highl"), c.hide("Email_Address2")},
         TextStays},
        {c("Tovrak2"), {}, QStringLiteral("Visit our site.")},
        {c("Vert_Hor"), {}, QStringLiteral("Horizontal or vertical button's position.")},
    };
    // Covers AnimatedGIF(0) to AnimatedGIF(4); raising BannerCount without adding a control of the
    // next name would end the program here.
    for (int index = 0; index < OutsideLinks::BannerCount; ++index)
        rows.append(
            {c(QStringLiteral("AnimatedGIF(%1)").arg(index)), {}, OutsideLinks::bannerExplanation(index)});
    return rows;
}

void runHoverRow(const HoverRow &row, ExplanationLine *explanation)
{
    for (const HoverStep &step : row.steps) {
        switch (step.kind) {
        case HoverStep::Kind::Show: step.target->show(); break;
        case HoverStep::Kind::Hide: step.target->hide(); break;
        case HoverStep::Kind::ShowFrameAtLeft:
            // Moved before it is shown, so a hidden frame does not first appear at its old place.
            // Only x changes; y stays as it is.
            step.target->move(twipsToPixels(step.twips), step.target->y());
            step.target->show();
            break;
        case HoverStep::Kind::ShowFrameAtTop:
            step.target->move(step.target->x(), twipsToPixels(step.twips));
            step.target->show();
            break;
        }
    }
    // An empty text still goes to explain(), as with the window's own row; only a row without a
    // text skips the call.
    if (row.text)
        explanation->explain(*row.text);
}

QStringList explanationTexts(const QList<HoverRow> &rows)
{
    QStringList texts;
    for (const HoverRow &row : rows) {
        // Rows without a text and rows with an empty one both drop out. A text that two rows
        // shared would be listed twice.
        if (row.text && !row.text->isEmpty())
            texts << *row.text;
    }
    return texts;
}
