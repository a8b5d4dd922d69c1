// Places and sizes are in twips.
#include "scheme/SchemePanel.h"

#include "widgets/MainWindowControls.h"

using MainWindowControls::picture;

// Puts the save and load pictures on the window. The hover and screen reader tables look up these
// same two names and end the program if one is missing.
SchemePanel::SchemePanel(QWidget *window)
{
    saveSchemePicture =
        picture(window, QStringLiteral("Img_SaveScheme"), {5780, 4380, 480, 360},
                QStringLiteral("save-scheme"), QStringLiteral("Save button's scheme to disk"));
    openSchemePicture =
        picture(window, QStringLiteral("Img_OpenScheme"), {6615, 4380, 390, 420},
                QStringLiteral("load-scheme"), QStringLiteral("Load button's scheme from disk"));
}
