// Places and sizes are in twips.
#include "live/GenerationPanel.h"

#include "widgets/ClickablePicture.h"
#include "widgets/MainWindowControls.h"

#include <QPushButton>

using MainWindowControls::picture;

// Builds the page-writing and live-test controls on the given window and keeps a pointer to each.
// It connects no signal, so clicks and the swap of the two write pictures are left to whoever uses
// the struct.
GenerationPanel::GenerationPanel(QWidget *window)
{
    const QString writeTip = QStringLiteral("Create HTML files and javascript code for the buttons.");
    writePagesPicture = picture(window, QStringLiteral("Btn_WriteCode"), {4440, 4320, 450, 525},
                                QStringLiteral("write-code"), writeTip);
    // Same rectangle as the picture above, both ending at 4440 + 450 = 4890, so showing one and
    // hiding the other shifts nothing. Move or resize them together.
    writePagesHoverPicture = picture(window, QStringLiteral("Btn_WriteCode2"), {4440, 4320, 450, 525},
                                     QStringLiteral("write-code-hover"), writeTip);
    writePagesHoverPicture->hide();
    liveTestPicture = picture(window, QStringLiteral("Img_Clipboard"), {7395, 4357, 420, 420},
                              QStringLiteral("live-test"), QStringLiteral("Test it on your browser!"));
    modernPagesToggle =
        MainWindowControls::toggle(window, QStringLiteral("Modern_Pages"), {4425, 2025, 850, 315},
                                   QStringLiteral("Modern"), QColor(0xFF, 0x80, 0x00),
                                   QStringLiteral("Write modern pages: HTML5, keyboard and touch, 2x "
                                                  "pictures, frames as regions of one page."));
    // The toggle before it ends at 4425 + 850 = 5275, which leaves a gap of 50 twips.
    textButtonsToggle = MainWindowControls::toggle(
        window, QStringLiteral("Text_Buttons"), {5325, 2025, 240, 315}, QStringLiteral("T"), QColor(0xFF, 0x80, 0x00),
        QStringLiteral("Write the modern page's buttons as text, styled from the look."));
    // The face is a lone letter, so assistive tools get words instead.
    textButtonsToggle->setAccessibleName(QStringLiteral("Text buttons"));
}
