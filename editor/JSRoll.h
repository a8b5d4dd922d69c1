#pragma once

#include "desktop/CommonDialog.h"
#include "editor/ButtonTable.h"
#include "editor/MenuDescription.h"

#include <QStringList>
#include <QWidget>

#include <array>

class ClickablePicture;
class DesktopServices;
class FieldEdit;
class PreviewBox;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// The main window: the list of buttons, the ButtonTable, the page options and every control
// around them. Each subsystem adds its reactions from its own folder (the sections below).
class JSRoll : public QWidget
{
    Q_OBJECT
public:
    explicit JSRoll(DesktopServices &services, const QString &appFolder, QWidget *parent = nullptr);
    ~JSRoll() override;

    // The description the pages are written from, as the controls show it now.
    MenuDescription description() const;
    FrameLayout frameLayout() const;

    // Selects position row and always runs the selection handling, even for the row that
    // is selected already (Qt's own signal stays silent then).
    void selectButton(int row);

    // Sets the colour caption; a change of it runs Colour_Change.
    void setColourCaption(const QString &text);
    void setColourPreview(ColorValue colour);
    ColorValue colourPreview() const;

    DesktopServices &services() const { return m_services; }
    const QString &appFolder() const { return AppFolder; }

    // --- State (Part of the design: names kept) ---
    ButtonTable Table;
    QString AppFolder;
    bool LiveTest = false;
    CommonDialog CommonDialog1;

    // --- Editor controls ---
    FieldEdit *Normal_Button;
    FieldEdit *Mouse_Over;
    FieldEdit *On_Click;
    FieldEdit *HighLight;
    FieldEdit *Link_To;
    FieldEdit *Btn_Bg;
    FieldEdit *Status_Bar_Text;
    FieldEdit *Img_Width;
    FieldEdit *Img_Height;
    // Member numbers as designed: 0 "2", 1 "3", 2 "4", 3 "X".
    std::array<QPushButton *, 4> Frm_Frames;
    QFrame *Colourpreview;
    QLabel *Colour;
    QCheckBox *Vert_Hor;
    QPushButton *Btn_NormBtn_Browse;
    QPushButton *Btn_MouseOver_Browse;
    QPushButton *Btn_OnClick_Browse;
    QPushButton *Btn_Highlight_Browse;
    QPushButton *Btn_LinkTo_Browse;
    QPushButton *Btn_Bg_Image;
    QPushButton *Colours_Dialog;
    QPushButton *No_On_Click;
    QPushButton *No_Highlight;
    QPushButton *No_Status_Bar;
    QPushButton *Lock_Height_Width;
    PreviewBox *Image_Preview;
    QListWidget *List_buttons;
    ClickablePicture *Img_Arrow_Up;
    ClickablePicture *Btn_Add;
    ClickablePicture *Img_Edit;
    ClickablePicture *Btn_Delete;
    ClickablePicture *Img_Arrow_Down;
    QLabel *Label2;  // "DISABLE" beneath On_Click
    QLabel *Label3;  // beneath HighLight
    QLabel *Label13; // beneath Status_Bar_Text
    QLabel *On_Clck_Lab;
    QLabel *Highl_Label;
    QLabel *Stat_bar_Label;
    ClickablePicture *Label9; // "Image Preview"

    // --- Shell controls ---
    QLabel *Lbl_Explain;
    QFrame *Shape_Highl;
    QFrame *Shape_Highl2;
    QFrame *Shape1;
    QFrame *Sh_Action;
    QFrame *Shape2;
    ClickablePicture *Btn_WriteCode;
    ClickablePicture *Btn_WriteCode2;
    ClickablePicture *Btn_Help;
    ClickablePicture *Btn_Help2;
    ClickablePicture *Img_SaveScheme;
    ClickablePicture *Img_OpenScheme;
    ClickablePicture *Img_Clipboard;
    ClickablePicture *Tovrak;
    ClickablePicture *Tovrak2;
    ClickablePicture *Email_Address;
    ClickablePicture *Email_Address2;
    std::array<ClickablePicture *, 5> AnimatedGIF;
    QTimer *Next_Banner;

    // --- editor/: field editing and selection (JSRollEditing.cpp) ---
public slots:
    void List_buttons_Click();

    // --- editor/: list operations (JSRollList.cpp) ---

    // --- editor/: image dialogs and preview (JSRollImages.cpp) ---

    // --- generator/ (JSRollGenerate.cpp) ---
public slots:
    void Btn_WriteCode2_Click();
    void Img_Clipboard_Click();

public:
    // Every run, normal or live: the question, the pages, the report.
    void runGeneration();

    // --- scheme/ (JSRollScheme.cpp) ---
public:
    // The load's steps after its dialog: what `zelkor FILE.zlk` opens with.
    void loadSchemeFile(const QString &path);

    // --- colour/ (JSRollColour.cpp) ---
public slots:
    void Colour_Change();

    // --- shell/ (JSRollShell.cpp) ---

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void placeControls();
    void setTabOrderDown();
    void nameObjects();
    void Form_Load();
    void Form_Unload();

    // One per subsystem, each defined in its own folder.
    void connectEditing();
    void connectGenerator();
    void connectScheme();
    void connectColour();
    void connectShell();

    DesktopServices &m_services;
    // The "~index.htm" pages our live tests wrote, to delete when the window closes.
    QStringList m_liveTestPages;
};
