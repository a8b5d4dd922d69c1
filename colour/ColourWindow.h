#pragma once

#include "desktop/SharedDialog.h"
#include "model/ColorValue.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>

class ColourDestination;
class ColourSwatch;
class ExplanationLine;
class ScreenPickCover;
class HexCodeEdit;
class QLabel;
class QPushButton;

// The colour window: the background colour as hex text, from the colour dialog or from any
// pixel of the screen, optionally snapped to the web-safe palette. Closing it hands the colour
// to its destination, the main window. It deletes itself on close, so the next opening loads afresh.
class ColourWindow : public QWidget
{
    Q_OBJECT
public:
    ColourWindow(ColourDestination &destination, DesktopServices &services, QWidget *parent = nullptr);
    ~ColourWindow() override;

    void resetToGrey();
    // Sets the hex text as the program does: past the typing limit, running showHexText.
    void setHexText(const QString &text);
    // Starts the screen pick on this image of the screen; a null image starts none.
    void startPick(const QImage &screenImage);
    // The swatch's colour and the text to the destination: what closing this window and ending a
    // pick both do.
    void handColourToMainWindow();
    // The screen pick's cover until it is deleted, else null.
    ScreenPickCover *cover() const;

    HexCodeEdit *hexCodeEdit;
    QPushButton *webSafeToggle;
    QPushButton *copyHexButton;
    QPushButton *colourDialogButton;
    QPushButton *screenPickButton;
    SharedDialog colourDialog;
    ColourSwatch *swatch;
    ExplanationLine *explanation;
    QLabel *redLabel;
    QLabel *greenLabel;
    QLabel *blueLabel;

public slots:
    void showHexText();
    void normalizeHexText();
    void hexCodeKeyReleased(int key, Qt::KeyboardModifiers held);
    void copyHexToClipboard();
    void chooseFromColourDialog();
    void startOrEndScreenPick();
    // Ends the screen pick with the colour from before it.
    void cancelScreenPick();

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
    void nameForScreenReaders();
    void openWithDestinationColour();
    void standMainWindowAside();
    std::optional<ColorValue> askColourDialog();
    void explainControlAt(const QPoint &position);

    ColourDestination &m_destination;
    DesktopServices &m_services;
    QHash<QWidget *, QString> m_explanations;
    QPointer<ScreenPickCover> m_cover;
    struct {
        QString text;
        ColorValue colour = 0;
    } m_beforePick;
};
