// Places and sizes are in twips.
#include "editor/LookPanel.h"

#include "widgets/MainWindowControls.h"

#include <QPushButton>

LookPanel::LookPanel(QWidget *window)
{
    // The key table finds this button by its object name to put Ctrl+L in its tip, so both must
    // change together.
    lookWindowButton = MainWindowControls::button(
        window, QStringLiteral("Btn_Look"), {7560, 2145, 855, 315}, QStringLiteral("Look"), QColor(0xFF, 0x80, 0x00),
        QStringLiteral("Draw the buttons' pictures from a look: presets, shapes, fonts, colours."));
}
