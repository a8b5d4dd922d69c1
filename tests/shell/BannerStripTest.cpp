#include "tests/shell/HoverWindowFixture.h"

#include "BuildSettings.h"

#include <QTimer>

namespace {
class BannerStrip : public HoverWindowFixture
{
protected:
    // The strip's spot in the window, where the banner on top takes the mouse.
    QPoint stripSpot() const { return twipsRect(60, 5130, 7020, 900).center(); }

    QWidget *bannerTakingTheMouse() const { return window.childAt(stripSpot()); }

    ClickablePicture *banner(int index) const
    {
        return control<ClickablePicture>(QStringLiteral("AnimatedGIF(%1)").arg(index));
    }

    QString visibleBanners() const
    {
        QString visible;
        for (int index = 0; index < 5; ++index)
            visible += banner(index)->isVisibleTo(&window) ? '1' : '0';
        return visible;
    }

    void clickStrip() { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, stripSpot()); }
};
} // namespace

// The timer runs every 15 seconds from the start, with banner 0 on top.
TEST_F(BannerStrip, StartsWithBannerZeroAndARunningTimer)
{
    EXPECT_TRUE(control<QTimer>("Next_Banner")->isActive());
    EXPECT_EQ(control<QTimer>("Next_Banner")->interval(), 15000);
    EXPECT_EQ(visibleBanners(), "11111");
    EXPECT_EQ(bannerTakingTheMouse(), banner(0));
}

// Each tick lifts the banner on top off, and the fifth brings all five back with banner 0 on top.
TEST_F(BannerStrip, RotatesZeroToFourAndBack)
{
    const struct {
        int index;
        const char *visible;
    } afterTick[] = {{1, "01111"}, {2, "00111"}, {3, "00011"}, {4, "00001"}, {0, "11111"}, {1, "01111"}};
    for (int tick = 0; tick < int(std::size(afterTick)); ++tick) {
        nextBanner();
        EXPECT_EQ(visibleBanners(), afterTick[tick].visible) << "tick " << tick + 1;
        EXPECT_EQ(bannerTakingTheMouse(), banner(afterTick[tick].index)) << "tick " << tick + 1;
    }
}

// A click in the strip during the fifth period opens banner 4's site; after 75 seconds banner 0's.
TEST_F(BannerStrip, ClickOpensTheSiteOfTheBannerOnTop)
{
    for (int tick = 0; tick < 4; ++tick)
        nextBanner();
    clickStrip();
    nextBanner();
    clickStrip();

    ASSERT_EQ(services.calls().size(), 2);
    EXPECT_EQ(services.calls()[0].item, BuildSettings::BannerUrls[4]);
    EXPECT_EQ(services.calls()[0].workingFolder, "c:\\");
    EXPECT_EQ(services.calls()[1].item, BuildSettings::BannerUrls[0]);
}

// Every banner opens its own site.
TEST_F(BannerStrip, EachBannerOpensItsSite)
{
    for (int index = 0; index < 5; ++index) {
        clickStrip();
        nextBanner();
    }
    const QStringList expected{BuildSettings::BannerUrls[0], BuildSettings::BannerUrls[1],
                               BuildSettings::BannerUrls[2], BuildSettings::BannerUrls[3],
                               BuildSettings::BannerUrls[4]};
    EXPECT_EQ(services.openedItems(), expected);
}

// A tick empties the explanation even with the pointer resting on a control, and leaves the
// frames and twins as they are.
TEST_F(BannerStrip, TickEmptiesTheExplanationOnly)
{
    moveOver(control<ClickablePicture>("Btn_Add"));
    moveOver(control<ClickablePicture>("Btn_WriteCode"));
    moveOver(control<ClickablePicture>("Btn_WriteCode2"),
             control<ClickablePicture>("Btn_WriteCode2")->rect().center() + QPoint(1, 0));
    const HoverState before = state();
    ASSERT_EQ(before.text, "Create HTML files and code.");

    nextBanner();

    HoverState expected = before;
    expected.text.clear();
    EXPECT_EQ(state(), expected);
}

// A failing open shows no message of its own and leaves the strip as it was.
TEST_F(BannerStrip, FailedOpenChangesNothing)
{
    services.setOpenSucceeds(false);
    nextBanner();
    moveOver(banner(1));
    const HoverState before = state();

    clickStrip();

    ASSERT_EQ(services.calls().size(), 1);
    EXPECT_EQ(services.calls()[0].kind, DesktopCall::Kind::Open);
    EXPECT_EQ(bannerTakingTheMouse(), banner(1));
    EXPECT_EQ(visibleBanners(), "01111");
    EXPECT_EQ(state(), before);
}
