#include "colour/Form_coverholescreen.h"

#include "colour/Frmmain.h"
#include "colour/HexCodeEdit.h"
#include "colour/ScreenColour.h"
#include "colour/ScreenPicture.h"
#include "widgets/AccessibleNames.h"
#include "widgets/WindowHints.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

Form_coverholescreen::Form_coverholescreen(const QImage &screenImage, Frmmain &colourWindow)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_colourWindow(colourWindow)
{
    setObjectName(QStringLiteral("Form_coverholescreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::CrossCursor);
    Picture1 = new ScreenPicture(screenImage, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    connect(Picture1, &ScreenPicture::pointerMoved, this, &Form_coverholescreen::Picture1_MouseMove);
    connect(Picture1, &ScreenPicture::pressed, this, &Form_coverholescreen::Picture1_MouseDown);
    nameControlsForAccessibility(this);
}

void Form_coverholescreen::showOverScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    WindowHints::askNoTaskbarEntry(this);
    setWindowState(Qt::WindowFullScreen);
    show();
    Form_Activate();
}

void Form_coverholescreen::resizeEvent(QResizeEvent *)
{
    Picture1->setGeometry(rect());
}

void Form_coverholescreen::Form_Activate()
{
    // Run as the cover appears: it takes no focus, so it is never activated. The colour window
    // stays active in front of it and shows each colour as it is read; and when the cover goes, a
    // window manager has no focus to hand back to the colour window, whose activation would hide
    // the main window again.
    m_colourWindow.show();
    m_colourWindow.raise();
    m_colourWindow.activateWindow();
}

void Form_coverholescreen::Picture1_MouseMove(const QPoint &pixel)
{
    PickAt(pixel);
}

void Form_coverholescreen::Picture1_MouseDown(const QPoint &pixel)
{
    PickAt(pixel);
    close();
}

void Form_coverholescreen::PickAt(const QPoint &pixel)
{
    const std::optional<QString> text =
        hexTextAtPixel(Picture1->image(), pixel, m_colourWindow.Check_websafecolors->isChecked());
    if (text)
        m_colourWindow.setHexText(*text);
}

void Form_coverholescreen::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void Form_coverholescreen::Form_Unload()
{
    m_colourWindow.handColourToMainWindow();
}
