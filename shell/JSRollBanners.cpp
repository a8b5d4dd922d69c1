// The strip of five stacked banners: the one on top shows, and every tick lifts it off.
#include "data/Artwork.h"
#include "editor/JSRoll.h"
#include "shell/OutsideLinks.h"
#include "widgets/ClickablePicture.h"
#include "widgets/ExplanationLine.h"

void JSRoll::drawBanner(std::size_t index)
{
    ClickablePicture *banner = AnimatedGIF[index];
    if (banner->pixmap().isNull())
        banner->setPixmap(
            Artwork::picture(QStringLiteral("banner-%1").arg(index), banner->size(), devicePixelRatioF()));
}

void JSRoll::Next_Banner_Timer()
{
    drawBanner(std::size_t(BannerIndex + 1) % AnimatedGIF.size());
    AnimatedGIF[std::size_t(BannerIndex)]->hide();
    ++BannerIndex;
    if (BannerIndex == OutsideLinks::BannerCount) {
        for (ClickablePicture *banner : AnimatedGIF)
            banner->show();
        BannerIndex = 0;
    }
    Lbl_Explain->explain(QString());
}
