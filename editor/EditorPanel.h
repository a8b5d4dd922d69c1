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

    // Each control's object name is its given name, in the comment beside it.
    QFrame *placementFrame;     // Shape2, the box around Vert_Hor
    QLabel *onClickCaption;     // On_Clck_Lab
    QLabel *highlightCaption;   // Highl_Label
    QLabel *statusBarCaption;   // Stat_bar_Label
    QLabel *onClickDisabled;    // Label2, "DISABLE" beneath On_Click
    QLabel *highlightDisabled;  // Label3, beneath HighLight
    QLabel *statusBarDisabled;  // Label13, beneath Status_Bar_Text
    FieldEdit *normalField;     // Normal_Button
    FieldEdit *overField;       // Mouse_Over
    FieldEdit *clickField;      // On_Click
    FieldEdit *highlightField;  // HighLight
    FieldEdit *linkField;       // Link_To
    FieldEdit *backgroundField; // Btn_Bg
    FieldEdit *statusField;     // Status_Bar_Text
    FieldEdit *widthField;      // Img_Width
    FieldEdit *heightField;     // Img_Height
    // Frm_Frames(0) "2", (1) "3", (2) "4" and (3) "X": two, three and four frames, no frames.
    std::array<QPushButton *, 4> frameLayouts;
    QCheckBox *vertical;                  // Vert_Hor
    QPushButton *browseNormalPicture;     // Btn_NormBtn_Browse
    QPushButton *browseOverPicture;       // Btn_MouseOver_Browse
    QPushButton *browseClickPicture;      // Btn_OnClick_Browse
    QPushButton *browseHighlightPicture;  // Btn_Highlight_Browse
    QPushButton *browseLink;              // Btn_LinkTo_Browse
    QPushButton *browseBackgroundPicture; // Btn_Bg_Image
    QPushButton *noOnClick;               // No_On_Click
    QPushButton *noHighlight;             // No_Highlight
    QPushButton *noStatusBar;             // No_Status_Bar
    QPushButton *sizeLock;                // Lock_Height_Width
    ClickablePicture *previewCaption;     // Label9, "Image Preview"
    PreviewBox *preview;                  // Image_Preview
    QListView *buttonList;                // List_buttons
    ClickablePicture *moveUpPicture;      // Img_Arrow_Up
    ClickablePicture *addPicture;         // Btn_Add
    ClickablePicture *renamePicture;      // Img_Edit
    ClickablePicture *deletePicture;      // Btn_Delete
    ClickablePicture *moveDownPicture;    // Img_Arrow_Down
};
