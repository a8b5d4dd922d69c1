#pragma once

#include "desktop/CommonDialog.h"
#include "generator/PageStyle.h"
#include "model/ButtonTable.h"
#include "model/MenuDescription.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>

class ClickablePicture;
class DesktopServices;
class ExplanationLine;
class FieldEdit;
struct FindingPlace;
class PreviewBox;
class Pong_Game;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class SchemeChanges;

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
    // Selects the Frm_Frames member of that layout, as the user's click does.
    void setFrameLayout(FrameLayout layout);

    // Selects position row and always runs the selection handling, even for the row that
    // is selected already (Qt's own signal stays silent then).
    void selectButton(int row);

    // Sets the colour caption; a change of it runs Colour_Change.
    void setColourCaption(const QString &text);
    void setColourPreview(ColorValue colour);
    ColorValue colourPreview() const;

    DesktopServices &services() const { return m_services; }

    // --- State ---
    ButtonTable Table;
    QString AppFolder;
    bool LiveTest = false;
    // The writer every run uses, normal or live, as Modern_Pages chooses it.
    PageStyle PagesStyle = PageStyle::Classic;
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
    // Members 0 "2", 1 "3", 2 "4" and 3 "X": two, three and four frames, no frames.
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
    ExplanationLine *Lbl_Explain;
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
    void Normal_Button_Change();
    void Mouse_Over_Change();
    void On_Click_Change();
    void HighLight_Change();
    void Link_To_Change();
    void Status_Bar_Text_Change();
    void Img_Width_Change();
    void Img_Height_Change();
    void Normal_Button_GotFocus();
    void Mouse_Over_GotFocus();
    void On_Click_GotFocus();
    void HighLight_GotFocus();
    void Link_To_GotFocus();
    void Btn_Bg_GotFocus();
    void Status_Bar_Text_GotFocus();
    void Img_Width_GotFocus();
    void Img_Height_GotFocus();
    // The KeyPress reactions see only Enter: every other key types as usual.
    void Normal_Button_KeyPress();
    void Mouse_Over_KeyPress();
    void On_Click_KeyPress();
    void HighLight_KeyPress();
    void Link_To_KeyPress();
    void Btn_Bg_KeyPress();
    void Status_Bar_Text_KeyPress();
    void Img_Width_KeyPress();
    void Img_Height_KeyPress();
    void No_Highlight_Click();
    void No_On_Click_Click();
    void No_Status_Bar_Click();
    void Lock_Height_Width_Click();

public:
    // The eight edit fields of a button, in the order of ButtonField.
    std::array<FieldEdit *, 8> buttonFields() const;

private:
    void storeField(const FieldEdit *field, ButtonField value);
    void selectAll(FieldEdit *field);
    void sendTab(QWidget *from);
    void switchField(QPushButton *toggle, FieldEdit *field, QLabel *caption);

    // --- editor/: list operations (JSRollList.cpp) ---
public slots:
    void Btn_Add_Click();
    void Btn_Delete_Click();
    void Img_Arrow_Up_Click();
    void Img_Arrow_Down_Click();
    void Img_Edit_Click();
    void List_buttons_DblClick();

private:
    void connectList();
    // Swaps the entry at k with its neighbour at other, names and slots, and selects it there.
    void moveButton(int k, int other);

    // --- editor/: image dialogs and preview (JSRollImages.cpp) ---
public slots:
    void Btn_NormBtn_Browse_Click();
    void Btn_MouseOver_Browse_Click();
    void Btn_OnClick_Browse_Click();
    void Btn_Highlight_Browse_Click();
    void Btn_Bg_Image_Click();
    void Btn_LinkTo_Browse_Click();
    void Normal_Button_DblClick();
    void Mouse_Over_DblClick();
    void On_Click_DblClick();
    void HighLight_DblClick();
    void Btn_Bg_DblClick();
    void Link_To_DblClick();
    void Image_Preview_DblClick();
    void Image_Preview_LostFocus();

public:
    // The picture named by a field, resolved against the current directory, or "notfound.jpg".
    void previewField(const FieldEdit *field);
    // AppFolder's "jsicon.jpg", at the size the picture gives the box.
    void showDefaultPreview();

private:
    void connectImages();
    enum class DialogUse { NormalImage, OtherImage, Background, Link };
    void browseInto(FieldEdit *target, const QString &title, DialogUse use);

    // --- generator/ (JSRollGenerate.cpp) ---
public:
    QPushButton *Modern_Pages;

public slots:
    void Btn_WriteCode_Click();
    void Btn_WriteCode2_Click();
    void Img_Clipboard_Click();
    // Sets PagesStyle and saves it for the next run.
    void Modern_Pages_Click();

private:
    // Every run, normal or live: the check, the question, the pages, the report. True when every
    // page was written.
    bool runGeneration();
    // What the live test opens: a page that forwards to its page on the server, or the file
    // when no server runs.
    QString liveTestAddress();
    // Serves the live test's folder over HTTP; made at the first live test, stopped on close.
    class LiveTestServer *m_liveTestServer = nullptr;

    // --- editor/: the check before writing (JSRollCheck.cpp) ---
private:
    // The check's findings, when there are any, and the user's choice: true to write.
    bool checkBeforeWriting();
    // Selects the finding's button and puts the focus in its field.
    void showField(const FindingPlace &place);

    // --- scheme/ (JSRollScheme.cpp) ---
public slots:
    void Img_SaveScheme_Click();
    void Img_OpenScheme_Click();

public:
    // The load's steps after its dialog: what `zelkor FILE.zlk` opens with.
    void loadSchemeFile(const QString &path);

private:
    // Before changes no scheme holds would be lost: asks, and saves on Save. True when the
    // caller may go on.
    bool settleChanges();
    SchemeChanges *m_schemeChanges = nullptr;

    // --- colour/ (JSRollColour.cpp) ---
public slots:
    void Colours_Dialog_Click();
    void Colour_Change();

public:
    // The colour window while it exists (closing deletes it), else null.
    class Frmmain *colourWindow() const;

private:
    QPointer<class Frmmain> m_colourWindow;

    // --- shell/ (JSRollShell.cpp) ---
public slots:
    void Next_Banner_Timer();
    void AnimatedGIF_Click(int index);
    void Tovrak_Click();
    void Tovrak2_Click();
    void Email_Address_Click();
    void Email_Address2_Click();
    void Btn_Help_Click();
    void Btn_Help2_Click();
    void Label9_DblClick();

public:
    // The banner on top of the strip.
    qint16 BannerIndex = 0;

private:
    // Every outside document and address opens here; a failed open changes nothing.
    void openOutside(const QString &item, const QString &workingFolder);
    QPointer<Pong_Game> m_pongGame;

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
