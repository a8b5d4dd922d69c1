// Places and sizes are in twips.
#include "editor/PagePanel.h"

#include "widgets/MainWindowControls.h"

#include <QPushButton>

PagePanel::PagePanel(QWidget *window)
{
    // The window is the parent for the button, and the four numbers are its left, top, width and
    // height.
    pageSettingsButton = MainWindowControls::button(
        window, QStringLiteral("Page_Settings"), {4425, 3960, 850, 315}, QStringLiteral("Page"),
        QColor(0xFF, 0x80, 0x00), QStringLiteral("The page's own title, language, direction and description."));
}
