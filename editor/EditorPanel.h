#pragma once

#include <array>

class ClickablePicture;
class FieldEdit;
class PreviewBox;
class QCheckBox;
class QFrame;
class QLabel;
class QListView;
class QPushButton;
class QWidget;

// The button editor's controls on the main window: the edit fields and their captions, the page
// options, the picture dialogs' buttons, the preview and the list of buttons with its tools.
struct EditorPanel {
    explicit EditorPanel(QWidget *window);

    // The eight edit fields of a button, in the order of ButtonField.
    std::array<FieldEdit *, 8> buttonFields() const;

    QFrame *Shape2; // the box around Vert_Hor
    QLabel *On_Clck_Lab;
    QLabel *Highl_Label;
    QLabel *Stat_bar_Label;
    QLabel *Label2;  // "DISABLE" beneath On_Click
    QLabel *Label3;  // beneath HighLight
    QLabel *Label13; // beneath Status_Bar_Text
    FieldEdit *Normal_Button;
    FieldEdit *Mouse_Over;
    FieldEdit *On_Click;
    FieldEdit *HighLight;
    FieldEdit *Link_To;
    FieldEdit *Btn_Bg;
    FieldEdit *Status_Bar_Text;
    FieldEdit *Img_Width;
    FieldEdit *Img_Height;
    // Members 0 "2", 1 "3", 2 "4" and 3 "X": two, three and four frames, no frames.
    std::array<QPushButton *, 4> Frm_Frames;
    QCheckBox *Vert_Hor;
    QPushButton *Btn_NormBtn_Browse;
    QPushButton *Btn_MouseOver_Browse;
    QPushButton *Btn_OnClick_Browse;
    QPushButton *Btn_Highlight_Browse;
    QPushButton *Btn_LinkTo_Browse;
    QPushButton *Btn_Bg_Image;
    QPushButton *No_On_Click;
    QPushButton *No_Highlight;
    QPushButton *No_Status_Bar;
    QPushButton *Lock_Height_Width;
    ClickablePicture *Label9; // "Image Preview"
    PreviewBox *Image_Preview;
    QListView *List_buttons;
    ClickablePicture *Img_Arrow_Up;
    ClickablePicture *Btn_Add;
    ClickablePicture *Img_Edit;
    ClickablePicture *Btn_Delete;
    ClickablePicture *Img_Arrow_Down;
};
