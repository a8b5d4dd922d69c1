// Creating and placing the colour window's controls; places and sizes are in twips.
#include "colour/ColourWindow.h"

#include "colour/ColourSwatch.h"
#include "colour/HexCodeEdit.h"
#include "data/Artwork.h"
#include "widgets/ExplanationLine.h"
#include "widgets/FittingFont.h"
#include "widgets/Look.h"
#include "widgets/PlacedControl.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QColor Lavender(0x80, 0x80, 0xFF);
const QColor Peach(0xFF, 0xC0, 0x80);

QPushButton *pictureButton(QWidget *parent, const QString &name, int left, const QString &artwork,
                           const QString &tooltip)
{
    auto *button = placedControl<QPushButton>(parent, name, {left, 50, 375, 375});
    // The picture is 4 pixels smaller than the button each way, so 2 pixels of the button's face
    // show on each side.
    const QSize picture = button->size() - QSize(4, 4);
    button->setIconSize(picture);
    button->setIcon(Artwork::picture(artwork, picture, parent->devicePixelRatioF()));
    button->setToolTip(tooltip);
    return button;
}

// The three labels share one size, and fitTexts relies on that when it measures only one of them.
QLabel *channelLabel(QWidget *parent, const QString &name, int left)
{
    auto *label = placedControl<QLabel>(parent, name, {left, 840, 900, 240});
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    Look::fill(label, Peach);
    Look::colour(label, QPalette::WindowText, Qt::black);
    return label;
}
} // namespace

void ColourWindow::createControls()
{
    Look::fill(this, Lavender);
    // Created before the other controls, so that they stack above it. Its geometry is the window's
    // rect, so the constructor has to fix the window's size before it calls createControls.
    auto *background = new QLabel(this);
    background->setGeometry(rect());
    background->setPixmap(Artwork::picture(QStringLiteral("colour-background"), size(), devicePixelRatioF()));
    // Moves over the picture go to the window, and childAt passes the picture by, so bare
    // background has no entry in m_explanations and empties the explanation line.
    background->setAttribute(Qt::WA_TransparentForMouseEvents);

    hexCodeEdit = placedControl<HexCodeEdit>(this, QStringLiteral("Text_hexcode"), {45, 50, 1095, 375});
    hexCodeEdit->setAlignment(Qt::AlignCenter);
    QFont sansSerif(QStringLiteral("MS Sans Serif"));
    // The hint lets Qt choose another sans serif font where the named family is not installed.
    sansSerif.setStyleHint(QFont::SansSerif);
    sansSerif.setPointSizeF(9.75);
    hexCodeEdit->setFont(sansSerif);
    hexCodeEdit->setToolTip(
        QStringLiteral("If you know the hex value of the color write it here (ex. #FFFFFF)."));

    webSafeToggle = pictureButton(
        this, QStringLiteral("Check_websafecolors"), 1200, QStringLiteral("websafe"),
        QStringLiteral("Use websafe colors only. (Macintosh users can see the same colors if you use the "
                       "websafe pallete.)"));
    webSafeToggle->setCheckable(true);
    // Has to follow setCheckable, as Qt ignores setChecked on a button that is not checkable. Each
    // new colour window therefore starts with web-safe colours on.
    webSafeToggle->setChecked(true);
    copyHexButton = pictureButton(this, QStringLiteral("Check_Hex_To_Clipboard"), 1670,
                                  QStringLiteral("clipboard"), QStringLiteral("Copy HEX value to clipboard"));
    colourDialogButton =
        pictureButton(this, QStringLiteral("Command_colorpicker"), 2140, QStringLiteral("colour-dialog"),
                      QStringLiteral("Display the color dialog for you to choose a color."));
    screenPickButton = pictureButton(this, QStringLiteral("command_pickColorfromWindows"), 2610,
                                     QStringLiteral("screen-pick"),
                                     QStringLiteral("Capture a color with the color picker."));

    swatch = placedControl<ColourSwatch>(this, QStringLiteral("Shape_color"), {45, 480, 2940, 300});
    swatch->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Lies on the swatch, from 525 to 780 within the swatch's 480 to 780, and is created after it
    // so that the text shows on top of the colour.
    explanation = placedControl<ExplanationLine>(this, QStringLiteral("Lbl_Explain"), {120, 525, 2775, 255});
    explanation->setAlignment(Qt::AlignCenter);
    Look::colour(explanation, QPalette::WindowText, Qt::white);
    Look::bold(explanation, 8.25);

    // The labels stand 1020 apart and are 900 wide, which leaves gaps of 120. The last ends at
    // 2085 + 900 = 2985, level with the swatch's right edge at 45 + 2940.
    redLabel = channelLabel(this, QStringLiteral("Lbl_red"), 45);
    greenLabel = channelLabel(this, QStringLiteral("Lbl_Green"), 1065);
    blueLabel = channelLabel(this, QStringLiteral("Lbl_Blue"), 2085);
}

// Runs after createControls and after m_explanations is filled, since it measures the controls and
// reads those texts; an explanation added to the table later is fitted without a change here.
void ColourWindow::fitTexts()
{
    QStringList channelTexts;
    for (const QString &channel :
         {QStringLiteral("Red "), QStringLiteral("Green "), QStringLiteral("Blue ")}) {
        // All 256 values are measured for each channel, 768 texts in total, because in a
        // proportional font the longest number need not be the widest.
        for (int value = 0; value <= 255; ++value)
            channelTexts << channel + QString::number(value);
    }
    const QFont channelFont = fittingFont(greenLabel, channelTexts);
    // One font for all three, so that the labels look alike and none changes size as its number
    // changes.
    for (QLabel *label : {redLabel, greenLabel, blueLabel})
        label->setFont(channelFont);
    explanation->setFont(fittingFont(explanation, m_explanations.values()));
}
