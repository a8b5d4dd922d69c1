// Places and sizes are in twips.
#include "editor/LookPanel.h"

#include "widgets/MainWindowControls.h"

#include <QPushButton>

LookPanel::LookPanel(QWidget *window)
{
    lookWindowButton = MainWindowControls::button(
        window, QStringLiteral("Btn_Look"), {4425, 3930, 850, 315}, QStringLiteral("Look"), QColor(0x80, 0xC0, 0xFF),
        QStringLiteral("Draw the buttons' pictures from a look: presets, shapes, fonts, colours."));
}
