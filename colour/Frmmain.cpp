/*
 * Edits one colour as hex text and shows it in a swatch and three channel labels. Typing, the
 * colour dialog and the screen pick all write to Text_hexcode, whose textChanged signal runs
 * ApplyHexText; that updates the swatch, the labels and the clipboard when the text has seven
 * characters. Activating the window hides the main window, and closing it or ending a pick gives
 * colour and text back through m_destination. The controls must be created and connected before
 * Form_Load sets the first text.
 */
#include "colour/Frmmain.h"

#include "colour/ColourDestination.h"
#include "colour/ColourSwatch.h"
#include "colour/Form_coverholescreen.h"
#include "colour/HexCodeEdit.h"
#include "colour/ModWebSafeColors.h"
#include "colour/ScreenAPI.h"
#include "colour/utilConverting.h"
#include "widgets/AccessibleNames.h"
#include "widgets/ExplanationLine.h"
#include "widgets/FixedSingleBorder.h"
#include "widgets/Twips.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
const QString ScreenUnreadable =
    QStringLiteral("This desktop does not allow reading the screen, so no colour can be picked from it.");
}

Frmmain::Frmmain(ColourDestination &destination, DesktopServices &services, QWidget *parent)
    : QWidget(parent), CommonDialog_colopicker(services, this), m_destination(destination),
      m_services(services)
{
    setObjectName(QStringLiteral("Frmmain"));
    setWindowTitle(QStringLiteral("ZELKOR Color Picker"));
    // The size comes before createControls, which stretches the background over rect(), and before
    // the centring below.
    giveFixedSingleBorder(this, QSize(twipsToPixels(3030), twipsToPixels(1125)));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    CommonDialog_colopicker.Flags = ColourDialogSettings::RgbInit | ColourDialogSettings::FullOpen;

    createControls();
    connectControls();
    m_explanations = {
        {Check_Hex_To_Clipboard, QStringLiteral("Copy HEX value to clipboard")},
        {Check_websafecolors, QStringLiteral("Web Safe Pallete")},
        {Command_colorpicker, QStringLiteral("Show windows color dialog.")},
        {command_pickColorfromWindows, QStringLiteral("Color Picker mode.")},
    };
    // Needs both the controls and m_explanations, since it measures the explanation texts against
    // Lbl_Explain.
    fitTexts();
    // Qt drops a move over a control that does not track the mouse, and a button keeps the
    // moves it gets; so each control that explains itself, or empties the line, is watched.
    const QList<QWidget *> watched{Text_hexcode,        Lbl_Explain,         Check_Hex_To_Clipboard,
                                   Check_websafecolors, Command_colorpicker, command_pickColorfromWindows};
    for (QWidget *control : watched) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Form_Load();
    nameControlsForAccessibility(this);
}

Frmmain::~Frmmain()
{
    // The cover has no parent and holds a reference to this window, so it must not outlive it. If
    // it is already gone, the pointer is null and this does nothing.
    delete m_cover.data();
}

void Frmmain::connectControls()
{
    connect(Text_hexcode, &QLineEdit::textChanged, this, &Frmmain::ApplyHexText);
    connect(Text_hexcode, &HexCodeEdit::keyReleased, this, &Frmmain::Text_hexcode_KeyUp);
    connect(Check_Hex_To_Clipboard, &QPushButton::clicked, this, &Frmmain::Check_Hex_To_Clipboard_Click);
    connect(Command_colorpicker, &QPushButton::clicked, this, &Frmmain::Command_colorpicker_Click);
    connect(command_pickColorfromWindows, &QPushButton::clicked, this,
            &Frmmain::command_pickColorfromWindows_Click);
}

void Frmmain::Form_Load()
{
    // Grey goes in first because the caption may not have seven characters; ApplyHexText then
    // ignores it, and the swatch and labels keep matching grey values.
    Set_GeneralUI();
    setHexText(m_destination.colourText());
}

void Frmmain::Set_GeneralUI()
{
    // The swatch is a rounded rectangle from its creation on.
    setHexText(QStringLiteral("#808080"));
}

void Frmmain::setHexText(const QString &text)
{
    // Setting the text already there emits no textChanged, so ApplyHexText does not run then.
    Text_hexcode->setTextFromCode(text);
}

bool Frmmain::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void Frmmain::Form_Activate()
{
    m_destination.hideMainWindow();
}

void Frmmain::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void Frmmain::Form_Unload()
{
    handColourToMainWindow();
}

void Frmmain::handColourToMainWindow()
{
    // The two can differ: after "#3399FF" is cut to "#33", the swatch still holds the colour of
    // the longer text.
    m_destination.takeColour(Shape_color->colour(), Text_hexcode->text());
}

// Any length but seven leaves swatch, labels and clipboard as they were. For "#3399FF" the
// channels are 51, 153 and 255, which colorValue packs as 51 + 39168 + 16711680 = 16750899.
void Frmmain::ApplyHexText()
{
    const QString text = Text_hexcode->text();
    if (text.size() != 7)
        return;
    // The first character is not looked at: "X3399FF" shows #3399FF.
    const QStringList channels = utilConverting::HexToRGBText(text.right(6), QStringLiteral(",")).split(u',');
    Shape_color->setColour(colorValue(channels[0].toInt(), channels[1].toInt(), channels[2].toInt()));
    Lbl_red->setText(QStringLiteral("Red ") + channels[0]);
    Lbl_Green->setText(QStringLiteral("Green ") + channels[1]);
    Lbl_Blue->setText(QStringLiteral("Blue ") + channels[2]);
    Check_Hex_To_Clipboard_Click();
}

// A selection also holds normalising back, as setting the text would clear it.
void Frmmain::Text_hexcode_KeyUp(int, int shiftState)
{
    // Shift alone is held while typing capitals and symbols; normalising then would fight the typing.
    if (shiftState != 1 && Text_hexcode->selectionLength() == 0)
        NormalizeHexText();
}

void Frmmain::NormalizeHexText()
{
    // Setting the text moves the caret to its end, so it is put back, one further when a "#" goes
    // in front: "ab|c" becomes "#AB|C", caret 2 to 3.
    const int caret = Text_hexcode->cursorPosition();
    const QString upper = Text_hexcode->text().toUpper();
    if (!upper.startsWith(u'#')) {
        setHexText(QStringLiteral("#") + upper);
        Text_hexcode->setCursorPosition(caret + 1);
    } else {
        setHexText(upper);
        Text_hexcode->setCursorPosition(caret);
    }
}

// Runs on a click and from ApplyHexText too, so a complete text reaches the clipboard without a
// click. A click copies the text at any length.
void Frmmain::Check_Hex_To_Clipboard_Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(Text_hexcode->text());
}

std::optional<ColorValue> Frmmain::PickFromColorDialog()
{
    if (!CommonDialog_colopicker.ShowColor())
        return std::nullopt;
    return CommonDialog_colopicker.Color;
}

void Frmmain::Command_colorpicker_Click()
{
    std::optional<ColorValue> colour = PickFromColorDialog();
    // Cancel keeps the colour as it was, rather than turning it black.
    if (!colour)
        return;
    if (Check_websafecolors->isChecked())
        colour = ModWebSafeColors::WebSafeColor(*colour);
    setHexText(QStringLiteral("#") + utilConverting::ColorToHex(*colour));
    // Needed when the chosen colour is the one already shown: the text does not change, so
    // ApplyHexText does not copy it.
    Check_Hex_To_Clipboard_Click();
}

void Frmmain::command_pickColorfromWindows_Click()
{
    m_destination.hideMainWindow();
    // A second click during a pick ends it: closing the cover hands over the colour, which shows
    // the main window again. Visibility is tested because a closed cover is deleted a little
    // later, so the pointer alone may still be set.
    if (m_cover && m_cover->isVisible()) {
        m_cover->close();
        return;
    }
    startPick(ScreenAPI::GrabScreenImage());
}

void Frmmain::startPick(const QImage &screenImage)
{
    // Without a picture of the screen the cover would be a blank screen with no keyboard way out.
    if (screenImage.isNull()) {
        m_services.messageBox(this, ScreenUnreadable, MessageButtons::Ok);
        return;
    }
    m_cover = new Form_coverholescreen(screenImage, *this);
    m_cover->showOverScreen();
}

Form_coverholescreen *Frmmain::cover() const
{
    return m_cover;
}

void Frmmain::mouseMoveEvent(QMouseEvent *event)
{
    explainControlAt(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

bool Frmmain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto *control = static_cast<QWidget *>(watched);
        // Moves arrive in the control's own coordinates, while childAt needs the window's.
        explainControlAt(control->mapTo(this, static_cast<QMouseEvent *>(event)->position().toPoint()));
    }
    return QWidget::eventFilter(watched, event);
}

void Frmmain::explainControlAt(const QPoint &position)
{
    // The channel labels keep the line as it is: they don't track the mouse, so their moves
    // never come here.
    Lbl_Explain->explain(m_explanations.value(childAt(position)));
}
