// Places and sizes are in twips.
#include "shell/ShellPanel.h"

#include "widgets/ClickablePicture.h"
#include "widgets/ExplanationLine.h"
#include "widgets/Look.h"
#include "widgets/MainWindowControls.h"
#include "widgets/PlacedControl.h"

#include <QFrame>
#include <QTimer>

using MainWindowControls::picture;
using MainWindowControls::shape;

// Widgets made later in the same parent lie above earlier ones, so the order of these calls is the
// stacking order: grey grounds, highlight frames, then pictures. Moving a block changes what
// covers what.
ShellPanel::ShellPanel(QWidget *window)
{
    const QColor orange(0xFF, 0x80, 0x00);
    const QColor grey(0x80, 0x80, 0x80);
    Shape1 = shape(window, QStringLiteral("Shape1"), {5640, 4320, 2325, 495}, grey, QColor());
    Sh_Action = shape(window, QStringLiteral("Sh_Action"), {8030, 2600, 400, 1685}, grey, QColor());
    // Repeats 5640, 4320 and 495 from Shape1, so that the frame fits its ground; a change to one
    // needs the same change to the other.
    Shape_Highl = shape(window, QStringLiteral("Shape_Highl"), {5640, 4320, 735, 495}, orange, Qt::yellow);
    Shape_Highl2 = shape(window, QStringLiteral("Shape_Highl2"), {8025, 2610, 405, 325}, orange, Qt::yellow);
    // The hover steps show the frames and set their one free edge.
    Shape_Highl->hide();
    Shape_Highl2->hide();

    Lbl_Explain =
        placedControl<ExplanationLine>(window, QStringLiteral("Lbl_Explain"), {1535, 4440, 2797, 255});
    Look::fill(Lbl_Explain, QColor(0xC0, 0x40, 0x00));
    Look::colour(Lbl_Explain, QPalette::WindowText, Qt::white);
    Lbl_Explain->setFrameStyle(QFrame::Box | QFrame::Plain);
    Lbl_Explain->setIndent(3);

    const QString helpTip = QStringLiteral("Help file of Zelkor");
    Btn_Help =
        picture(window, QStringLiteral("Btn_Help"), {5040, 4320, 450, 525}, QStringLiteral("help"), helpTip);
    // The twin has the same rectangle as Btn_Help, so swapping them looks like one picture
    // changing.
    Btn_Help2 = picture(window, QStringLiteral("Btn_Help2"), {5040, 4320, 450, 525},
                        QStringLiteral("help-hover"), helpTip);
    Btn_Help2->hide();

    // Banner 0 lies on top: make the lower ones first.
    for (int index = int(AnimatedGIF.size()) - 1; index >= 0; --index) {
        // All five share one rectangle. The first one made is "AnimatedGIF(4)" with the picture
        // "banner-4".
        AnimatedGIF[index] =
            picture(window, QStringLiteral("AnimatedGIF(%1)").arg(index), {60, 5130, 7020, 900},
                    QStringLiteral("banner-%1").arg(index), QString());
        // Counted from one, unlike the object name: index 0 is "Banner 1".
        AnimatedGIF[index]->setAccessibleName(QStringLiteral("Banner %1").arg(index + 1));
    }

    Tovrak = picture(window, QStringLiteral("Tovrak"), {7140, 5160, 1320, 465}, QStringLiteral("credit"),
                     QString());
    Tovrak2 = picture(window, QStringLiteral("Tovrak2"), {7140, 5160, 1320, 465},
                      QStringLiteral("credit-hover"), QString());
    Email_Address = picture(window, QStringLiteral("Email_Address"), {7560, 5640, 480, 480},
                            QStringLiteral("email"), QString());
    // Smaller than its partner and centred across it: 7590 against 7560 and 420 against 480 leave
    // 30 twips on either side.
    Email_Address2 = picture(window, QStringLiteral("Email_Address2"), {7590, 5708, 420, 315},
                             QStringLiteral("email-hover"), QString());
    Tovrak2->hide();
    Email_Address2->hide();
    for (ClickablePicture *credit : {Tovrak, Tovrak2})
        credit->setAccessibleName(QStringLiteral("Visit our site."));
    for (ClickablePicture *mail : {Email_Address, Email_Address2})
        mail->setAccessibleName(QStringLiteral("Send an email."));

    // The window owns the timer, which stands still until start() is called; ShellController does
    // that after connecting its timeout.
    Next_Banner = new QTimer(window);
    Next_Banner->setObjectName(QStringLiteral("Next_Banner"));
    Next_Banner->setInterval(15000);
}
