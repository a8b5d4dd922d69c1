/*
 * Checks how labels turn into picture file names and which inputs change the fingerprint of a
 * button's pictures. pictureBaseNames takes the whole list of labels at once, because a name
 * depends on those the other labels take; pictureFileName then adds state and scale to one base.
 * The fingerprint checks start from one base value and vary the inputs step by step.
 */
#include "look/LookFingerprint.h"
#include "look/PictureNames.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

// Labels become ASCII names, lower case, unique across every one of the menu's picture files.
TEST(PictureNames, LabelsBecomeUniqueAsciiNames)
{
    const struct {
        const char *name;
        QStringList labels;
        // One base per label, at the same position. "Home" also claims home-over and home-hi for
        // its state pictures, so the label "Home over" has to become home-over-2.
        QStringList bases;
    } rows[] = {
        {"plain words", {"Home", "About us"}, {"home", "about-us"}},
        {"marks and ligatures", {"Café", "ﬁne Ångström"}, {"cafe", "fine-angstrom"}},
        {"nothing ASCII", {"مرحبا", "שלום", ""}, {"button", "button-2", "button-3"}},
        {"punctuation and runs of spaces", {"  Q&A -- now!  ", "a/b.c"}, {"qa-now", "a-b-c"}},
        {"the same label twice", {"Home", "home", "HOME"}, {"home", "home-2", "home-3"}},
        {"a name another's state picture takes", {"Home", "Home over", "Home-hi"}, {"home", "home-over-2", "home-hi-2"}},
        {"a device name", {"Con", "nul"}, {"con-button", "nul-button"}},
        {"long", {QString(60, u'x')}, {QString(40, u'x')}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(pictureBaseNames(row.labels), row.bases) << row.name;
    // State comes before scale in the name, and scale 1 adds nothing.
    EXPECT_EQ(pictureFileName("home", ButtonState::Over, 2), "home-over@2x.png");
    EXPECT_EQ(pictureFileName("home", ButtonState::Highlight, 1), "home-hi.png");
}

// The fingerprint moves with the look, the label, the icon's bytes and, for a same-width look
// only, the other labels.
TEST(PictureNames, FingerprintFollowsWhatThePicturesAreDrawnFrom)
{
    Look look;
    const QString base = pictureFingerprint(look, "Home", {"Home", "Contact"}, {});
    EXPECT_EQ(pictureFingerprint(look, "Home", {"Home", "Contact"}, {}), base);
    // Another button's label may change without effect only because a default Look does not ask
    // for the same width.
    EXPECT_EQ(pictureFingerprint(look, "Home", {"Home", "Contacts"}, {}), base);
    EXPECT_NE(pictureFingerprint(look, "Home!", {"Home", "Contact"}, {}), base);
    EXPECT_NE(pictureFingerprint(look, "Home", {"Home", "Contact"}, "<svg/>"), base);
    // This change stays in look, so from here on base belongs to a different look.
    look.radius += 1;
    EXPECT_NE(pictureFingerprint(look, "Home", {"Home", "Contact"}, {}), base);
    look.sameWidth = true;
    // Both sides are computed anew from the same look, so the other button's label is the only
    // difference between them.
    EXPECT_NE(pictureFingerprint(look, "Home", {"Home", "Contact"}, {}),
              pictureFingerprint(look, "Home", {"Home", "Contacts"}, {}));
}
