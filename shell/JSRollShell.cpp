// Hover explanations, the banner strip and the links to outside documents.
#include "editor/JSRoll.h"
#include "shell/HoverExplainer.h"
#include "widgets/ClickablePicture.h"
#include "widgets/ExplanationLine.h"

#include <QTimer>

// Runs after every control named in the hover rows has been made, since hoverTable finds them by
// object name. It runs once: a second call would connect each click twice, and one click would
// then open its target two times.
void JSRoll::connectShell()
{
    const QList<HoverRow> rows = hoverTable(*this);
    // One size for all, at which the longest explanation still shows whole.
    Lbl_Explain->fitTexts(explanationTexts(rows));
    new HoverExplainer(this, Lbl_Explain, rows);

    connect(Next_Banner, &QTimer::timeout, this, &JSRoll::Next_Banner_Timer);
    // Each lambda keeps its own copy of index, so a click on AnimatedGIF[3] calls
    // AnimatedGIF_Click(3), which opens bannerSite(3).
    for (std::size_t index = 0; index < AnimatedGIF.size(); ++index)
        connect(AnimatedGIF[index], &ClickablePicture::clicked, this,
                [this, index] { AnimatedGIF_Click(int(index)); });
    connect(Tovrak, &ClickablePicture::clicked, this, &JSRoll::Tovrak_Click);
    connect(Tovrak2, &ClickablePicture::clicked, this, &JSRoll::Tovrak2_Click);
    connect(Email_Address, &ClickablePicture::clicked, this, &JSRoll::Email_Address_Click);
    connect(Email_Address2, &ClickablePicture::clicked, this, &JSRoll::Email_Address2_Click);
    connect(Btn_Help, &ClickablePicture::clicked, this, &JSRoll::Btn_Help_Click);
    connect(Btn_Help2, &ClickablePicture::clicked, this, &JSRoll::Btn_Help2_Click);
    connect(Label9, &ClickablePicture::doubleClicked, this, &JSRoll::Label9_DblClick);
}
