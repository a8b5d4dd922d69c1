#pragma once

#include "desktop/CommonDialog.h"
#include "model/ColorValue.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>

class ColourDestination;
class ColourSwatch;
class ExplanationLine;
class Form_coverholescreen;
class HexCodeEdit;
class QLabel;
class QPushButton;

// The colour window: the background colour as hex text, from the colour dialog or from any
// pixel of the screen, optionally snapped to the web-safe palette. Closing it hands the colour
// to its destination, the main window. It deletes itself on close, so the next opening loads afresh.
class Frmmain : public QWidget
{
    Q_OBJECT
public:
    Frmmain(ColourDestination &destination, DesktopServices &services, QWidget *parent = nullptr);
    ~Frmmain() override;

    void Set_GeneralUI();
    // Sets the hex text as the program does: past the typing limit, running ApplyHexText.
    void setHexText(const QString &text);
    // Starts the screen pick on this image of the screen; a null image starts none.
    void startPick(const QImage &screenImage);
    // The swatch's colour and the text to the destination: what closing this window and ending a
    // pick both do.
    void handColourToMainWindow();
    // The screen pick's cover until it is deleted, else null.
    Form_coverholescreen *cover() const;

    HexCodeEdit *Text_hexcode;
    QPushButton *Check_websafecolors;
    QPushButton *Check_Hex_To_Clipboard;
    QPushButton *Command_colorpicker;
    QPushButton *command_pickColorfromWindows;
    CommonDialog CommonDialog_colopicker;
    ColourSwatch *Shape_color;
    ExplanationLine *Lbl_Explain;
    QLabel *Lbl_red;
    QLabel *Lbl_Green;
    QLabel *Lbl_Blue;

public slots:
    void ApplyHexText();
    void NormalizeHexText();
    void Text_hexcode_KeyUp(int key, int shiftState);
    void Check_Hex_To_Clipboard_Click();
    void Command_colorpicker_Click();
    void command_pickColorfromWindows_Click();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    // Fonts at which every text of the channel labels and the explanation line shows whole.
    void fitTexts();
    void connectControls();
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    std::optional<ColorValue> PickFromColorDialog();
    void explainControlAt(const QPoint &position);

    ColourDestination &m_destination;
    DesktopServices &m_services;
    QHash<QWidget *, QString> m_explanations;
    QPointer<Form_coverholescreen> m_cover;
};
