#include "shell/HoverTable.h"

#include "editor/JSRoll.h"
#include "shell/OutsideLinks.h"
#include "widgets/ClickablePicture.h"
#include "widgets/ExplanationLine.h"
#include "widgets/FieldEdit.h"
#include "widgets/PreviewBox.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
HoverStep show(QWidget *target)
{
    return {HoverStep::Kind::Show, target};
}

HoverStep hide(QWidget *target)
{
    return {HoverStep::Kind::Hide, target};
}

HoverStep frameAtLeft(QWidget *frame, int left)
{
    return {HoverStep::Kind::ShowFrameAtLeft, frame, left};
}

HoverStep frameAtTop(QWidget *frame, int top)
{
    return {HoverStep::Kind::ShowFrameAtTop, frame, top};
}

const std::optional<QString> TextStays;
} // namespace

QList<HoverRow> hoverTable(JSRoll &w)
{
    QList<HoverRow> rows{
        {&w,
         {hide(w.Shape_Highl), hide(w.Shape_Highl2), hide(w.Tovrak2), hide(w.Email_Address2),
          hide(w.Btn_WriteCode2), hide(w.Btn_Help2)},
         QString()},
        {w.Btn_Add, {frameAtTop(w.Shape_Highl2, 2932)}, QStringLiteral("Add New Button.")},
        {w.Btn_Bg, {}, QStringLiteral("If you like a background image...")},
        {w.Btn_Bg_Image, {}, QStringLiteral("Browse the background image file.")},
        {w.Btn_Delete, {frameAtTop(w.Shape_Highl2, 3601)}, QStringLiteral("Delete Selected Button")},
        {w.Btn_Help, {show(w.Btn_Help2)}, TextStays},
        {w.Btn_Help2, {hide(w.Btn_WriteCode2)}, QStringLiteral("Help for ZELKOR")},
        {w.Btn_Highlight_Browse, {}, QStringLiteral("Browse file for Highlight image.")},
        {w.Btn_LinkTo_Browse, {}, QStringLiteral("Browse the link to HTML file.")},
        {w.Btn_MouseOver_Browse, {}, QStringLiteral("Browse file for Mouse Over.")},
        {w.Btn_NormBtn_Browse, {}, QStringLiteral("Browse file for nomral button.")},
        {w.Btn_OnClick_Browse, {}, QStringLiteral("Browse file for on Click.")},
        {w.Btn_WriteCode, {show(w.Btn_WriteCode2)}, TextStays},
        {w.Btn_WriteCode2, {hide(w.Btn_Help2)}, QStringLiteral("Create HTML files and code.")},
        {w.Colour, {}, QStringLiteral("This is the current background color.")},
        {w.Colours_Dialog, {}, QStringLiteral("Choose a background color.")},
        {w.Email_Address,
         {show(w.Email_Address2), hide(w.Shape_Highl2), hide(w.Shape_Highl), hide(w.Tovrak2)},
         TextStays},
        {w.Email_Address2, {}, QStringLiteral("Send an email.")},
        {w.Frm_Frames[3], {}, QStringLiteral("No frames")},
        {w.Frm_Frames[0], {}, QStringLiteral("Two frames")},
        {w.Frm_Frames[1], {}, QStringLiteral("Three frames")},
        {w.Frm_Frames[2], {}, QStringLiteral("Four frames")},
        {w.HighLight, {}, QStringLiteral("Second image to display.")},
        {w.Image_Preview,
         {hide(w.Shape_Highl2), hide(w.Shape_Highl)},
         QStringLiteral("A preview of your images.")},
        {w.Img_Arrow_Down, {frameAtTop(w.Shape_Highl2, 3930)}, QStringLiteral("Move selected Button down")},
        {w.Img_Arrow_Up, {frameAtTop(w.Shape_Highl2, 2610)}, QStringLiteral("Move selected Button up.")},
        {w.Img_Clipboard, {frameAtLeft(w.Shape_Highl, 7225)}, QStringLiteral("Live test on your browser.")},
        {w.Img_Edit, {frameAtTop(w.Shape_Highl2, 3250)}, QStringLiteral("Edit/Rename Button")},
        {w.Img_Height, {}, QStringLiteral("Height of your image.")},
        {w.Img_OpenScheme,
         {frameAtLeft(w.Shape_Highl, 6420)},
         QStringLiteral("Load button's scheme from disk.")},
        {w.Img_SaveScheme,
         {frameAtLeft(w.Shape_Highl, 5640)},
         QStringLiteral("Save button's scheme to disk.")},
        {w.Img_Width, {}, QStringLiteral("Width of your image.")},
        {w.Label9, {}, QStringLiteral("Just a label :)")},
        {w.Link_To, {}, QStringLiteral("Where to go when we click.")},
        {w.List_buttons,
         {hide(w.Shape_Highl2), hide(w.Shape_Highl)},
         QStringLiteral("These are your buttons (images)")},
        {w.Lock_Height_Width, {}, QStringLiteral("Lock the width and height values.")},
        {w.Modern_Pages, {}, QStringLiteral("Write modern HTML5 pages.")},
        {w.Mouse_Over, {}, QStringLiteral("The image to display for mouse over.")},
        {w.No_Highlight, {}, QStringLiteral("Disable the highlighting image.")},
        {w.No_On_Click, {}, QStringLiteral("Disable On Click")},
        {w.No_Status_Bar, {}, QStringLiteral("Disable Status Bar Messages.")},
        {w.Normal_Button, {}, QStringLiteral("The default image.")},
        {w.On_Click, {}, QStringLiteral("The image to display when clicked.")},
        {w.Status_Bar_Text, {}, QStringLiteral("Type a status bar message.")},
        {w.Tovrak,
         {show(w.Tovrak2), hide(w.Shape_Highl2), hide(w.Shape_Highl), hide(w.Email_Address2)},
         TextStays},
        {w.Tovrak2, {}, QStringLiteral("Visit our site.")},
        {w.Vert_Hor, {}, QStringLiteral("Horizontal or vertical button's position.")},
    };
    for (int index = 0; index < OutsideLinks::BannerCount; ++index)
        rows.append({w.AnimatedGIF[index], {}, OutsideLinks::bannerExplanation(index)});
    return rows;
}

void runHoverRow(const HoverRow &row, ExplanationLine *explanation)
{
    for (const HoverStep &step : row.steps) {
        switch (step.kind) {
        case HoverStep::Kind::Show: step.target->show(); break;
        case HoverStep::Kind::Hide: step.target->hide(); break;
        case HoverStep::Kind::ShowFrameAtLeft:
            step.target->move(twipsToPixels(step.twips), step.target->y());
            step.target->show();
            break;
        case HoverStep::Kind::ShowFrameAtTop:
            step.target->move(step.target->x(), twipsToPixels(step.twips));
            step.target->show();
            break;
        }
    }
    if (row.text)
        explanation->explain(*row.text);
}

QStringList explanationTexts(const QList<HoverRow> &rows)
{
    QStringList texts;
    for (const HoverRow &row : rows) {
        if (row.text && !row.text->isEmpty())
            texts << *row.text;
    }
    return texts;
}
