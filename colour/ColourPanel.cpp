// Places and sizes are in twips.
#include "colour/ColourPanel.h"

#include "widgets/Look.h"
#include "widgets/MainWindowControls.h"
#include "widgets/PlacedControl.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

// The black fill stands until ColourController::setColourPreview gives the swatch a colour.
ColourPanel::ColourPanel(QWidget *window)
{
    swatch = placedControl<QFrame>(window, QStringLiteral("Colourpreview"), {1500, 2775, 2850, 315});
    Look::fill(swatch, Qt::black);
    swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    swatch->setToolTip(QStringLiteral("Background Colour"));
    // The caption is a child of the swatch, so its place counts from the swatch's corner: {0, 0}
    // with the swatch's own 2850 by 315 covers it whole.
    caption = placedControl<QLabel>(swatch, QStringLiteral("Colour"), {0, 0, 2850, 315});
    caption->setAlignment(Qt::AlignCenter);
    Look::colour(caption, QPalette::WindowText, Qt::yellow);
    Look::bold(caption);
    caption->setToolTip(QStringLiteral("Background Colour"));

    // The swatch ends at 1500 + 2850 = 4350, which leaves a gap of 75 before the button.
    colourWindowButton =
        MainWindowControls::button(window, QStringLiteral("Colours_Dialog"), {4425, 2775, 850, 315},
                                   QStringLiteral("Colors"), QColor(0xFF, 0x80, 0x00));
}
