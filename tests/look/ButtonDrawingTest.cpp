#include "look/ButtonGeometry.h"
#include "look/ButtonPainter.h"
#include "look/LookPresets.h"
#include "look/MenuPictures.h"
#include "look/PictureNames.h"
#include "look/PngBytes.h"
#include "tests/look/PictureProbe.h"
#include "tests/support/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// Black text on a white rectangle of a fixed size, nothing else: the ink is all that is not white.
Look plainLook()
{
    Look look;
    look.shape = LookShape::Rectangle;
    look.width = 160;
    look.height = 40;
    look.fontSize = 20;
    look.textColour = {0, 0, 0, 255};
    look.fillColours = {{255, 255, 255, 255}};
    look.over.fillColours = look.click.fillColours = look.highlight.fillColours = look.fillColours;
    look.highlight.textColour = look.textColour;
    look.click.offset = 0;
    return look;
}

QImage drawn(const Look &look, const QString &label, ButtonState state = ButtonState::Normal, int ratio = 1)
{
    return ButtonDrawing(look, label, pictureSize(look, label)).picture(state, ratio);
}

const QStringList Labels = {"Home", "Ag", "Contact us", "i", "WWW", "gjpqy"};
} // namespace

// The 2x picture has twice the pixels each way and, halved again, is the 1x picture within a small
// tolerance, for every preset and state: the same geometry, drawn at twice the resolution (an
// enlarged 1x picture lacks its sharp edges).
TEST(ButtonDrawing, TwiceAsLargeHalvesToTheSinglePicture)
{
    for (const LookPreset &preset : lookPresets()) {
        const Look look = presetLook(preset);
        const ButtonDrawing drawing(look, "Contact us", pictureSize(look, "Contact us"));
        for (ButtonState state : AllButtonStates) {
            const QImage single = drawing.picture(state, 1);
            const QImage twice = drawing.picture(state, 2);
            ASSERT_EQ(twice.size(), single.size() * 2) << preset.name.toStdString();
            EXPECT_LT(PictureProbe::meanDifference(PictureProbe::halved(twice), single), 2.5)
                << preset.name.toStdString() << " in state " << int(state);
            const QImage enlarged = single.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_GT(PictureProbe::meanDifference(twice, enlarged), 1.0)
                << preset.name.toStdString() << ": drawn anew, not enlarged";
        }
    }
}

// The ink's box is centred on the shape within half a pixel at 1x, descenders or not, and in a
// turned tab along its length.
TEST(ButtonDrawing, InkIsCentred)
{
    for (const QString &label : Labels) {
        const Look look = plainLook();
        const QRectF ink = PictureProbe::inkBox(drawn(look, label), White, Black);
        EXPECT_NEAR(ink.center().x(), 80, 0.5) << label.toStdString();
        EXPECT_NEAR(ink.center().y(), 20, 0.5) << label.toStdString();
    }
    Look turned = plainLook();
    turned.shape = LookShape::Tab;
    turned.tabEdge = TabEdge::Left;
    turned.radius = 0;
    turned.width = 40;
    turned.height = 160;
    const QRectF ink = PictureProbe::inkBox(drawn(turned, "Contact"), White, Black);
    EXPECT_GT(ink.height(), ink.width()) << "the text runs down the tab";
    EXPECT_NEAR(ink.center().x(), 20, 0.5);
    EXPECT_NEAR(ink.center().y(), 80, 0.5);
}

// Left and right alignment put the ink at the padding from the shape's edge (the border inside it).
TEST(ButtonDrawing, AlignmentKeepsThePadding)
{
    Look look = plainLook();
    look.padding = 10;
    look.alignment = TextAlignment::Left;
    EXPECT_NEAR(PictureProbe::inkBox(drawn(look, "Home"), White, Black).left(), 10, 0.5);
    look.alignment = TextAlignment::Right;
    EXPECT_NEAR(PictureProbe::inkBox(drawn(look, "Home"), White, Black).right(), 150, 0.5);
}

// The shadow lies at its offset below the shape; a click moves the shape (and its text) down by its
// offset while the shadow stays; outside shape and shadow the picture is transparent.
TEST(ButtonDrawing, ShadowAndClickOffsetsLieWhereTheyBelong)
{
    Look look = plainLook();
    look.width = 0;
    look.height = 0;
    look.shadowY = 4;
    look.shadowColour = {0, 0, 255, 255};
    look.click.offset = 2;
    const QSize size = pictureSize(look, "Home");
    const QRectF shape = shapeRect(look, size);
    EXPECT_EQ(shape.top(), 0);
    EXPECT_EQ(size.height() - shape.bottom(), 4) << "room for the shadow and the click";

    const ButtonDrawing drawing(look, "Home", size);
    const QImage normal = drawing.picture(ButtonState::Normal, 1);
    const int x = int(shape.left()) + 2;
    EXPECT_EQ(normal.pixel(x, int(shape.bottom()) + 1), qRgb(0, 0, 255)) << "shadow beneath";
    EXPECT_EQ(normal.pixel(x, int(shape.bottom()) - 1), White) << "shape above it";
    EXPECT_EQ(normal.pixel(x, 0), White);

    const QImage click = drawing.picture(ButtonState::Click, 1);
    EXPECT_EQ(qAlpha(click.pixel(x, 0)), 0) << "the shape moved down, nothing casts above it";
    EXPECT_EQ(click.pixel(x, 2), White);
    EXPECT_EQ(click.pixel(x, int(shape.bottom()) + 1), White) << "the moved shape covers the shadow's top";
    EXPECT_EQ(click.pixel(x, int(shape.bottom()) + 3), qRgb(0, 0, 255));
    const QRectF normalInk = PictureProbe::inkBox(normal, White, Black);
    const QRectF clickInk = PictureProbe::inkBox(click, White, Black);
    EXPECT_NEAR(clickInk.top() - normalInk.top(), 2, 0.05);
    EXPECT_NEAR(clickInk.left() - normalInk.left(), 0, 0.05);
}

// A blurred shadow fades out from the shape, the same on both sides, and never beyond the picture.
TEST(ButtonDrawing, BlurredShadowFadesEvenly)
{
    Look look = plainLook();
    look.width = look.height = 0;
    look.shadowBlur = 6;
    look.shadowColour = {0, 0, 0, 255};
    const QSize size = pictureSize(look, "Home");
    const QRectF shape = shapeRect(look, size);
    EXPECT_EQ(shape.left(), 6);
    const QImage picture = drawn(look, "Home");
    const int y = int(shape.center().y());
    int last = 256;
    for (int x = 0; x < int(shape.left()); ++x) {
        const int alpha = qAlpha(picture.pixel(x, y));
        EXPECT_GE(alpha, last == 256 ? 0 : last) << "rising towards the shape at " << x;
        last = alpha;
        EXPECT_NEAR(alpha, qAlpha(picture.pixel(size.width() - 1 - x, y)), 1) << "mirrored at " << x;
    }
    EXPECT_LT(qAlpha(picture.pixel(0, y)), 40);
}

// Each state's fill and text colours where they belong; a rounded shape's corners are transparent;
// a vertical gradient runs from its first stop at the top to its last at the bottom.
TEST(ButtonDrawing, ColoursAtKnownPoints)
{
    Look look = plainLook();
    look.shape = LookShape::Rounded;
    look.radius = 10;
    look.fillColours = {{200, 0, 0, 255}};
    look.over = look.click = look.highlight = StateChanges();
    look.accent = {0, 150, 0, 255};
    look.borderWidth = 2;
    look.borderColour = {0, 0, 200, 255};
    for (ButtonState state : AllButtonStates) {
        const StateLook colours = stateLook(look, state);
        const QImage picture = drawn(look, "", state);
        const int offset = colours.offset;
        const LookColour fill = colours.fillColours[0];
        const LookColour border = colours.borderColour;
        EXPECT_EQ(picture.pixel(80, 20 + offset), qRgb(fill.red, fill.green, fill.blue)) << int(state);
        EXPECT_EQ(picture.pixel(80, 0 + offset), qRgb(border.red, border.green, border.blue)) << int(state);
        EXPECT_EQ(picture.pixel(0, 15 + offset), qRgb(border.red, border.green, border.blue)) << int(state);
        EXPECT_EQ(qAlpha(picture.pixel(0, offset)), 0) << "corner, state " << int(state);
        EXPECT_EQ(qAlpha(picture.pixel(159, 39)), 0) << "corner, state " << int(state);
    }
    Look gradient = plainLook();
    gradient.fill = FillKind::Gradient;
    gradient.fillColours = {{255, 0, 0, 255}, {0, 0, 255, 255}};
    const QImage picture = drawn(gradient, "");
    EXPECT_GT(qRed(picture.pixel(5, 0)), 240);
    EXPECT_GT(qBlue(picture.pixel(5, 39)), 240);
    EXPECT_NEAR(qRed(picture.pixel(5, 20)), 127, 8);
    gradient.fill = FillKind::Split;
    const QImage split = drawn(gradient, "");
    EXPECT_EQ(split.pixel(5, 19), qRgb(255, 0, 0));
    EXPECT_EQ(split.pixel(5, 20), qRgb(0, 0, 255));
}

// Every preset keeps its text, short or long, inside its shape and off its border, in every state.
TEST(ButtonDrawing, PresetTextStaysInsideTheShape)
{
    for (const LookPreset &preset : lookPresets()) {
        const Look look = presetLook(preset);
        for (const QString &label : {QStringLiteral("Go"), QStringLiteral("Frequently asked questions"),
                                     QStringLiteral("Ünïcödé ÆØÅ ﬁ")}) {
            const QSize size = pictureSize(look, label);
            const QPainterPath inside = shapePath(look, shapeRect(look, size), look.borderWidth);
            for (ButtonState state : AllButtonStates) {
                const QImage withText = ButtonDrawing(look, label, size).picture(state, 1);
                const QImage without = ButtonDrawing(look, QString(), size).picture(state, 1);
                const int offset = stateLook(look, state).offset;
                int inked = 0;
                for (int y = 0; y < size.height(); ++y)
                    for (int x = 0; x < size.width(); ++x) {
                        if (withText.pixel(x, y) == without.pixel(x, y))
                            continue;
                        ++inked;
                        ASSERT_TRUE(inside.contains(QPointF(x + 0.5, y + 0.5 - offset)))
                            << preset.name.toStdString() << ", " << label.toStdString() << ", state " << int(state)
                            << ": ink at " << x << "," << y;
                    }
                EXPECT_GT(inked, 20) << preset.name.toStdString() << ", " << label.toStdString();
            }
        }
    }
}

// Right-to-left text comes out in its reading order: in "אב" the bet stands left of the alef.
TEST(ButtonDrawing, RightToLeftLabelsKeepTheirOrder)
{
    Look look = plainLook();
    look.width = 200;
    look.fontSize = 28;
    look.alignment = TextAlignment::Left;
    const QImage both = drawn(look, QStringLiteral("אב"));
    const QImage alef = drawn(look, QStringLiteral("א"));
    const QImage bet = drawn(look, QStringLiteral("ב"));
    const QRectF betInk = PictureProbe::inkBox(bet, White, Black);
    const QRect leftPart(0, 0, int(betInk.right()) + 1, look.height);
    const double likeBet = PictureProbe::meanDifference(both.copy(leftPart), bet.copy(leftPart));
    const double likeAlef = PictureProbe::meanDifference(both.copy(leftPart), alef.copy(leftPart));
    EXPECT_LT(likeBet * 3, likeAlef);
}

// Sizes: from the text the width grows with the label and keeps the minimum; a same-width look
// gives every button the widest one's width; a turned tab grows downwards instead.
TEST(ButtonDrawing, SizesFollowTheText)
{
    Look look = plainLook();
    look.width = 0;
    look.minWidth = 90;
    EXPECT_EQ(pictureSize(look, "i").width(), 90);
    EXPECT_GT(pictureSize(look, "A much longer label").width(), pictureSize(look, "A label").width());
    EXPECT_EQ(pictureSize(look, "i").height(), 40);
    look.sameWidth = true;
    const QList<QSize> sizes = menuPictureSizes({look, look, plainLook()}, {"Home", "A much longer label", "x"});
    EXPECT_EQ(sizes[0].width(), pictureSize(look, "A much longer label").width());
    EXPECT_EQ(sizes[1].width(), sizes[0].width());
    EXPECT_EQ(sizes[2].width(), 160) << "a fixed width stays";

    EXPECT_EQ(pictureSize(look, QString(5000, u'W')).width(), MaxPictureSide) << "a runaway label is cut off";

    Look tab = presetLook(*findLookPreset("tab-left"));
    EXPECT_EQ(pictureSize(tab, "Home").width(), 32);
    EXPECT_GT(pictureSize(tab, "Contact us").height(), pictureSize(tab, "Home").height());
}

// The same menu gives the same bytes on every run: PNG with no time or text, written only when
// changed; the names are the buttons' and the 1x files are the ones a button names.
TEST(MenuPictures, SameMenuGivesTheSameBytes)
{
    QList<PictureButton> buttons;
    for (const LookPreset &preset : lookPresets())
        buttons.append({presetLook(preset), preset.name});
    QTemporaryDir first;
    QTemporaryDir second;
    const DrawnMenu one = drawMenuPictures(buttons, first.filePath("buttons"), first.path());
    const DrawnMenu two = drawMenuPictures(buttons, second.filePath("buttons"), second.path());
    EXPECT_TRUE(one.failures.isEmpty()) << one.failures.join('\n').toStdString();
    ASSERT_EQ(one.buttons.size(), 8);
    EXPECT_EQ(one.buttons[4].files, (QStringList{"tab-top.png", "tab-top-over.png", "tab-top-click.png", "tab-top-hi.png"}));
    EXPECT_EQ(QDir(first.filePath("buttons")).entryList(QDir::Files).size(), 64);
    const QStringList bases = pictureBaseNames({"Flat", "Pill", "Glossy", "Outline", "Tab (top)", "Tab (left)",
                                                "Classic bevel", "High contrast"});
    for (qsizetype i = 0; i < one.buttons.size(); ++i) {
        for (ButtonState state : AllButtonStates) {
            for (int ratio : {1, 2}) {
                const QString file = "buttons/" + pictureFileName(bases[i], state, ratio);
                QFile a(first.filePath(file));
                QFile b(second.filePath(file));
                ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << file.toStdString();
                const QByteArray bytes = a.readAll();
                EXPECT_EQ(bytes, b.readAll()) << file.toStdString();
                EXPECT_FALSE(bytes.contains("tIME") || bytes.contains("tEXt") || bytes.contains("iTXt"))
                    << file.toStdString();
                EXPECT_EQ(QImage::fromData(bytes).size(), one.buttons[i].size * ratio) << file.toStdString();
            }
        }
    }
    for (qsizetype i = 0; i < one.buttons.size(); ++i) {
        EXPECT_EQ(one.buttons[i].fingerprint, two.buttons[i].fingerprint);
        EXPECT_EQ(one.buttons[i].size, pictureSize(buttons[i].look, buttons[i].label));
    }
}
