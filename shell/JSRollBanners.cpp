// The strip of five stacked banners: the one on top shows, and every tick lifts it off.
#include "editor/JSRoll.h"
#include "shell/OutsideLinks.h"
#include "widgets/ClickablePicture.h"
#include "widgets/ExplanationLine.h"

void JSRoll::Next_Banner_Timer()
{
    AnimatedGIF[std::size_t(BannerIndex)]->hide();
    ++BannerIndex;
    if (BannerIndex == OutsideLinks::BannerCount) {
        for (ClickablePicture *banner : AnimatedGIF)
            banner->show();
        BannerIndex = 0;
    }
    Lbl_Explain->explain(QString());
}
