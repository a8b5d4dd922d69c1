#include "colour/ColourWindow.h"

#include "colour/ColourDestination.h"
#include "colour/ColourSwatch.h"
#include "colour/ColourText.h"
#include "colour/HexCodeEdit.h"
#include "colour/ScreenGrab.h"
#include "colour/ScreenPickCover.h"
#include "colour/WebSafe.h"
#include "widgets/AccessibleNames.h"
#include "widgets/ExplanationLine.h"
#include "widgets/FixedSingleBorder.h"
#include "widgets/ScreenReaderFaces.h"
#include "widgets/TipLines.h"
#include "widgets/Twips.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace {
const QString ScreenUnreadable =
    QStringLiteral("This desktop does not allow reading the screen, so no colour can be picked from it.");
const QString PickKeys = QStringLiteral(
    "During the pick a click takes the colour; Escape ends it with the colour from before.");
}

ColourWindow::ColourWindow(ColourDestination &destination, DesktopServices &services, QWidget *parent)
    : QWidget(parent), colourDialog(services, this), m_destination(destination), m_services(services)
{
    setObjectName(QStringLiteral("Frmmain"));
    setWindowTitle(QStringLiteral("ZELKOR Color Picker"));
    giveFixedSingleBorder(this, QSize(twipsToPixels(3030), twipsToPixels(1125)));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    colourDialog.colourFlags = ColourDialogSettings::RgbInit | ColourDialogSettings::FullOpen;

    createControls();
    connectControls();
    m_explanations = {
        {copyHexButton, QStringLiteral("Copy HEX value to clipboard")},
        {webSafeToggle, QStringLiteral("Web Safe Pallete")},
        {colourDialogButton, QStringLiteral("Show windows color dialog.")},
        {screenPickButton, QStringLiteral("Color Picker mode.")},
    };
    fitTexts();
    // Qt drops a move over a control that does not track the mouse, and a button keeps the
    // moves it gets; so each control that explains itself, or empties the line, is watched.
    const QList<QWidget *> watched{hexCodeEdit,   explanation,        copyHexButton,
                                   webSafeToggle, colourDialogButton, screenPickButton};
    for (QWidget *control : watched) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    openWithDestinationColour();
    nameForScreenReaders();
    nameControlsForAccessibility(this);
}

ColourWindow::~ColourWindow()
{
    delete m_cover.data();
}

void ColourWindow::nameForScreenReaders()
{
    hexCodeEdit->setAccessibleName(QStringLiteral("Hex code"));
    webSafeToggle->setAccessibleName(QStringLiteral("Web-safe colours only"));
    copyHexButton->setAccessibleName(QStringLiteral("Copy the hex code"));
    colourDialogButton->setAccessibleName(QStringLiteral("Choose in the colour dialog"));
    screenPickButton->setAccessibleName(QStringLiteral("Pick a colour from the screen"));
    // The pick's keys are told with its tip, as the tip shows them.
    screenPickButton->setAccessibleDescription(shownTip(screenPickButton));
    ScreenReaderFaces::nameWithValue(swatch, QStringLiteral("Colour"),
                                     [this] { return hexCodeEdit->text(); });
}

void ColourWindow::connectControls()
{
    connect(hexCodeEdit, &QLineEdit::textChanged, this, &ColourWindow::showHexText);
    connect(hexCodeEdit, &HexCodeEdit::keyReleased, this, &ColourWindow::hexCodeKeyReleased);
    connect(copyHexButton, &QPushButton::clicked, this, &ColourWindow::copyHexToClipboard);
    connect(colourDialogButton, &QPushButton::clicked, this, &ColourWindow::chooseFromColourDialog);
    connect(screenPickButton, &QPushButton::clicked, this, &ColourWindow::startOrEndScreenPick);
    // The cover takes no focus: the keys of a pick come to this window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &ColourWindow::cancelScreenPick);
    addTipLine(screenPickButton, [] { return PickKeys; });
}

void ColourWindow::cancelScreenPick()
{
    if (!m_cover)
        return;
    setHexText(m_beforePick.text);
    // A text that names no whole colour leaves the swatch as the pick left it.
    swatch->setColour(m_beforePick.colour);
    m_cover->close();
}

void ColourWindow::openWithDestinationColour()
{
    resetToGrey();
    setHexText(m_destination.colourText());
}

void ColourWindow::resetToGrey()
{
    // The swatch is a rounded rectangle from its creation on.
    setHexText(QStringLiteral("#808080"));
}

void ColourWindow::setHexText(const QString &text)
{
    hexCodeEdit->setTextFromCode(text);
}

bool ColourWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        standMainWindowAside();
    return QWidget::event(event);
}

void ColourWindow::standMainWindowAside()
{
    m_destination.hideMainWindow();
}

void ColourWindow::closeEvent(QCloseEvent *event)
{
    handColourToMainWindow();
    event->accept();
}

void ColourWindow::handColourToMainWindow()
{
    m_destination.takeColour(swatch->colour(), hexCodeEdit->text());
}

void ColourWindow::showHexText()
{
    const QString text = hexCodeEdit->text();
    if (text.size() != 7)
        return;
    // The first character is not looked at: "X3399FF" shows #3399FF.
    const ColorValue colour = colourOfHexDigits(QStringView(text).right(6));
    swatch->setColour(colour);
    redLabel->setText(QStringLiteral("Red ") + QString::number(redOf(colour)));
    greenLabel->setText(QStringLiteral("Green ") + QString::number(greenOf(colour)));
    blueLabel->setText(QStringLiteral("Blue ") + QString::number(blueOf(colour)));
    copyHexToClipboard();
}

void ColourWindow::hexCodeKeyReleased(int, Qt::KeyboardModifiers held)
{
    // Shift alone is held while typing capitals and symbols; normalising then would fight the typing.
    if (held != Qt::ShiftModifier && hexCodeEdit->selectionLength() == 0)
        normalizeHexText();
}

void ColourWindow::normalizeHexText()
{
    const int caret = hexCodeEdit->cursorPosition();
    const QString upper = hexCodeEdit->text().toUpper();
    if (!upper.startsWith(u'#')) {
        setHexText(QStringLiteral("#") + upper);
        hexCodeEdit->setCursorPosition(caret + 1);
    } else {
        setHexText(upper);
        hexCodeEdit->setCursorPosition(caret);
    }
}

void ColourWindow::copyHexToClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(hexCodeEdit->text());
}

std::optional<ColorValue> ColourWindow::askColourDialog()
{
    if (!colourDialog.askColour())
        return std::nullopt;
    return colourDialog.colour;
}

void ColourWindow::chooseFromColourDialog()
{
    std::optional<ColorValue> colour = askColourDialog();
    // Cancel keeps the colour as it was, rather than turning it black.
    if (!colour)
        return;
    if (webSafeToggle->isChecked())
        colour = webSafeColour(*colour);
    setHexText(QStringLiteral("#") + hexDigitsOf(*colour));
    copyHexToClipboard();
}

void ColourWindow::startOrEndScreenPick()
{
    m_destination.hideMainWindow();
    if (m_cover && m_cover->isVisible()) {
        m_cover->close();
        return;
    }
    startPick(grabScreenImage());
}

void ColourWindow::startPick(const QImage &screenImage)
{
    // Without a picture of the screen the cover would be a blank screen with no keyboard way out.
    if (screenImage.isNull()) {
        m_services.messageBox(this, ScreenUnreadable, MessageButtons::Ok);
        return;
    }
    m_beforePick = {hexCodeEdit->text(), swatch->colour()};
    m_cover = new ScreenPickCover(screenImage, *this);
    m_cover->showOverScreen();
}

ScreenPickCover *ColourWindow::cover() const
{
    return m_cover;
}

void ColourWindow::mouseMoveEvent(QMouseEvent *event)
{
    explainControlAt(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

bool ColourWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto *control = static_cast<QWidget *>(watched);
        explainControlAt(control->mapTo(this, static_cast<QMouseEvent *>(event)->position().toPoint()));
    }
    return QWidget::eventFilter(watched, event);
}

void ColourWindow::explainControlAt(const QPoint &position)
{
    // The channel labels keep the line as it is: they don't track the mouse, so their moves
    // never come here.
    explanation->explain(m_explanations.value(childAt(position)));
}
