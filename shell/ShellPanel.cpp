// Places and sizes are in twips.
#include "shell/ShellPanel.h"

#include "data/Artwork.h"
#include "widgets/ClickablePicture.h"
#include "widgets/ExplanationLine.h"
#include "widgets/Look.h"
#include "widgets/MainWindowControls.h"
#include "widgets/PlacedControl.h"

#include <QFrame>
#include <QTimer>

using MainWindowControls::picture;
using MainWindowControls::shape;

// Siblings stack in the order they are made, so the statements' order matters: grounds before
// frames, and each plain picture before the hover twin that covers it.
ShellPanel::ShellPanel(QWidget *window)
{
    const QColor orange(0xFF, 0x80, 0x00);
    const QColor grey(0x80, 0x80, 0x80);
    schemeStripGround = shape(window, QStringLiteral("Shape1"), {5640, 4320, 2325, 495}, grey, QColor());
    listToolsGround = shape(window, QStringLiteral("Sh_Action"), {8030, 2600, 400, 1685}, grey, QColor());
    schemeStripFrame =
        shape(window, QStringLiteral("Shape_Highl"), {5640, 4320, 735, 495}, orange, Qt::yellow);
    listToolsFrame =
        shape(window, QStringLiteral("Shape_Highl2"), {8025, 2610, 405, 325}, orange, Qt::yellow);
    schemeStripFrame->hide();
    listToolsFrame->hide();

    explanation =
        placedControl<ExplanationLine>(window, QStringLiteral("Lbl_Explain"), {1535, 4440, 2797, 255});
    Look::fill(explanation, QColor(0xC0, 0x40, 0x00));
    Look::colour(explanation, QPalette::WindowText, Qt::white);
    explanation->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A framed QLabel left with its default negative indent works one out from its font; a set
    // indent keeps the room for the text fixed.
    explanation->setIndent(3);

    // Both pictures carry the tip, since the twin lies exactly over the plain one when shown.
    const QString helpTip = QStringLiteral("Help file of Zelkor");
    helpPicture =
        picture(window, QStringLiteral("Btn_Help"), {5040, 4320, 450, 525}, QStringLiteral("help"), helpTip);
    helpHoverPicture = picture(window, QStringLiteral("Btn_Help2"), {5040, 4320, 450, 525},
                               QStringLiteral("help-hover"), helpTip);
    helpHoverPicture->hide();

    // Banner 0 lies on top: make the lower ones first. Each gets its picture at its first turn.
    for (int index = int(banners.size()) - 1; index >= 0; --index)
        banners[index] = placedControl<ClickablePicture>(window, QStringLiteral("AnimatedGIF(%1)").arg(index),
                                                         {60, 5130, 7020, 900});
    // Needs every banner placed first. The other four keep a null pixmap until drawBanner is
    // called for them.
    drawBanner(0);

    creditPicture = picture(window, QStringLiteral("Tovrak"), {7140, 5160, 1320, 465},
                            QStringLiteral("credit"), QString());
    creditHoverPicture = picture(window, QStringLiteral("Tovrak2"), {7140, 5160, 1320, 465},
                                 QStringLiteral("credit-hover"), QString());
    emailPicture = picture(window, QStringLiteral("Email_Address"), {7560, 5640, 480, 480},
                           QStringLiteral("email"), QString());
    // Smaller than the plain picture and inside it: 7590 + 420 / 2 and 7560 + 480 / 2 both give
    // 7800, so they share a vertical middle line.
    emailHoverPicture = picture(window, QStringLiteral("Email_Address2"), {7590, 5708, 420, 315},
                                QStringLiteral("email-hover"), QString());
    creditHoverPicture->hide();
    emailHoverPicture->hide();

    // The window is its parent and deletes it. The interval is 15 seconds, but nothing fires until
    // start() is called.
    bannerTimer = new QTimer(window);
    bannerTimer->setObjectName(QStringLiteral("Next_Banner"));
    bannerTimer->setInterval(15000);
}

// A null pixmap marks a banner not yet drawn, so once a picture is set, further calls for that
// index change nothing. The index is not checked and must be below 5.
void ShellPanel::drawBanner(std::size_t index) const
{
    ClickablePicture *banner = banners[index];
    if (banner->pixmap().isNull())
        banner->setPixmap(Artwork::picture(QStringLiteral("banner-%1").arg(index), banner->size(),
                                           banner->devicePixelRatioF()));
}
