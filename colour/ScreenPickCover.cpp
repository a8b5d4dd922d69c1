#include "colour/ScreenPickCover.h"

#include "colour/ColourWindow.h"
#include "colour/HexCodeEdit.h"
#include "colour/ScreenColour.h"
#include "colour/ScreenPicture.h"
#include "widgets/AccessibleNames.h"
#include "widgets/PacedDescription.h"
#include "widgets/WindowHints.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

ScreenPickCover::ScreenPickCover(const QImage &screenImage, ColourWindow &colourWindow)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_colourWindow(colourWindow)
{
    setObjectName(QStringLiteral("Form_coverholescreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::CrossCursor);
    screenPicture = new ScreenPicture(screenImage, this);
    screenPicture->setObjectName(QStringLiteral("Picture1"));
    connect(screenPicture, &ScreenPicture::pointerMoved, this, &ScreenPickCover::showColourAt);
    connect(screenPicture, &ScreenPicture::pressed, this, &ScreenPickCover::takeColourAt);
    screenPicture->setAccessibleName(QStringLiteral("Colour under the pointer"));
    m_colourTold = new PacedDescription(screenPicture);
    nameControlsForAccessibility(this);
}

void ScreenPickCover::showOverScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    WindowHints::askNoTaskbarEntry(this);
    setWindowState(Qt::WindowFullScreen);
    show();
    bringColourWindowForward();
}

void ScreenPickCover::resizeEvent(QResizeEvent *)
{
    screenPicture->setGeometry(rect());
}

void ScreenPickCover::bringColourWindowForward()
{
    // Run as the cover appears: it takes no focus, so it is never activated. The colour window
    // stays active in front of it and shows each colour as it is read; and when the cover goes, a
    // window manager has no focus to hand back to the colour window, whose activation would hide
    // the main window again.
    m_colourWindow.show();
    m_colourWindow.raise();
    m_colourWindow.activateWindow();
}

void ScreenPickCover::showColourAt(const QPoint &pixel)
{
    pickAt(pixel);
}

void ScreenPickCover::takeColourAt(const QPoint &pixel)
{
    pickAt(pixel);
    close();
}

void ScreenPickCover::pickAt(const QPoint &pixel)
{
    const std::optional<QString> text =
        hexTextAtPixel(screenPicture->image(), pixel, m_colourWindow.webSafeToggle->isChecked());
    if (!text)
        return;
    m_colourWindow.setHexText(*text);
    m_colourTold->tell(*text);
}

void ScreenPickCover::closeEvent(QCloseEvent *event)
{
    m_colourWindow.handColourToMainWindow();
    event->accept();
}
