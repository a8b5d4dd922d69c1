#include "colour/ColourController.h"

#include "colour/ColourWindow.h"
#include "desktop/QColorValue.h"
#include "widgets/Look.h"
#include "widgets/TipLines.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
const QString NotAColour = QStringLiteral("Not a colour code (#RRGGBB): the page would use #FFFFFF.");
} // namespace

ColourController::ColourController(const ColourPanel &panel, DesktopServices &services, QWidget *mainWindow)
    : QObject(mainWindow), m_panel(panel), m_services(services), m_mainWindow(mainWindow)
{
    connect(m_panel.colourWindowButton, &QPushButton::clicked, this, &ColourController::openColourWindow);
    addTipLine(m_panel.caption, [this] { return captionIsColour() ? QString() : NotAColour; });
}

bool ColourController::captionIsColour() const
{
    return isPageColour(m_panel.caption->text());
}

// Struck through, so that a code cut short is seen where it shows, and said in the tip and to a
// screen reader.
void ColourController::showWhetherCaptionIsColour()
{
    QFont font = m_panel.caption->font();
    font.setStrikeOut(!captionIsColour());
    m_panel.caption->setFont(font);
    m_panel.caption->setAccessibleDescription(captionIsColour() ? QString() : NotAColour);
}

// The colour window has no parent to delete it when nobody closes it.
ColourController::~ColourController()
{
    delete m_colourWindow.data();
}

QString ColourController::colourText() const
{
    return m_panel.caption->text();
}

void ColourController::setColourCaption(const QString &text)
{
    if (m_panel.caption->text() == text)
        return;
    m_panel.caption->setText(text);
    showWhetherCaptionIsColour();
    hideColourWindow();
    emit captionChanged();
}

void ColourController::setColourPreview(ColorValue colour)
{
    Look::colour(m_panel.swatch, QPalette::Window, qColorOf(colour));
}

ColourWindow *ColourController::colourWindow() const
{
    return m_colourWindow;
}

void ColourController::openColourWindow()
{
    if (!m_colourWindow)
        m_colourWindow = new ColourWindow(*this, m_services);
    m_colourWindow->show();
    m_colourWindow->raise();
    m_colourWindow->activateWindow();
}

void ColourController::hideColourWindow()
{
    // Hidden, not closed: the window keeps its text and toggle for the next opening.
    if (m_colourWindow && m_colourWindow->isVisible())
        m_colourWindow->hide();
}

void ColourController::takeColour(ColorValue colour, const QString &text)
{
    setColourPreview(colour);
    // The caption's change hides the colour window.
    setColourCaption(text);
    // Shown and activated: the colour window, if still shown and activated after it, would hide it
    // again.
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void ColourController::hideMainWindow()
{
    m_mainWindow->hide();
}
