// Places and sizes are in twips.
#include "colour/ColourPanel.h"

#include "widgets/Look.h"
#include "widgets/MainWindowControls.h"
#include "widgets/PlacedControl.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

// The fills and text colour set here last until the controller writes others: setColourPreview
// later changes the Window colour of Colourpreview, and Colour has no text yet.
ColourPanel::ColourPanel(QWidget *window)
{
    Colourpreview = placedControl<QFrame>(window, QStringLiteral("Colourpreview"), {1500, 2775, 2850, 315});
    Look::fill(Colourpreview, Qt::black);
    Colourpreview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Colourpreview->setToolTip(QStringLiteral("Background Colour"));
    // Placed from the swatch's own corner: 0, 0 with the same 2850 by 315 covers it whole, so
    // resizing one means resizing both.
    Colour = placedControl<QLabel>(Colourpreview, QStringLiteral("Colour"), {0, 0, 2850, 315});
    Colour->setAlignment(Qt::AlignCenter);
    Look::colour(Colour, QPalette::WindowText, Qt::yellow);
    Look::bold(Colour);
    Colour->setToolTip(QStringLiteral("Background Colour"));

    Colours_Dialog =
        MainWindowControls::button(window, QStringLiteral("Colours_Dialog"), {4425, 2775, 850, 315},
                                   QStringLiteral("Colors"), QColor(0xFF, 0x80, 0x00));
}
