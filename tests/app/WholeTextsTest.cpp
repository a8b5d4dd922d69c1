// Every text a control shows fits whole in it, measured with the font it is drawn in; the test
// runs at a scale of 1 and again at 2.
#include "BuildSettings.h"
#include "colour/ColourWindow.h"
#include "desktop/QtDesktopServices.h"
#include "editor/MainWindow.h"
#include "tests/support/FindControl.h"
#include "tests/support/KeptColour.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"
#include "tests/support/WhenShown.h"
#include "widgets/ExplanationLine.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLabel>
#include <QStyle>

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The explanations of the main window's line: every control's and every banner's.
const QStringList MainExplanations{
    "Add New Button.",
    "If you like a background image...",
    "Browse the background image file.",
    "Delete Selected Button",
    "Help for ZELKOR",
    "Browse file for Highlight image.",
    "Browse the link to HTML file.",
    "Browse file for Mouse Over.",
    "Browse file for nomral button.",
    "Browse file for on Click.",
    "Create HTML files and code.",
    "This is the current background color.",
    "Choose a background color.",
    "Send an email.",
    "No frames",
    "Two frames",
    "Three frames",
    "Four frames",
    "Second image to display.",
    "A preview of your images.",
    "Move selected Button down",
    "Move selected Button up.",
    "Live test on your browser.",
    "Edit/Rename Button",
    "Height of your image.",
    "Load button's scheme from disk.",
    "Save button's scheme to disk.",
    "Width of your image.",
    "Just a label :)",
    "Where to go when we click.",
    "These are your buttons (images)",
    "Lock the width and height values.",
    "The image to display for mouse over.",
    "Disable the highlighting image.",
    "Disable On Click",
    "Disable Status Bar Messages.",
    "The default image.",
    "The image to display when clicked.",
    "Type a status bar message.",
    "Visit our site.",
    "Horizontal or vertical button's position.",
    "Write modern HTML5 pages.",
    "The home site of ZELKOR",
    QString::fromUtf8(BuildSettings::SponsorName) + " - Network solutions",
    "Hardware,software,games,reviews,news...",
    "My personal site",
    "My town's Portal",
};

const QStringList ColourExplanations{"Copy HEX value to clipboard", "Web Safe Pallete",
                                     "Show windows color dialog.", "Color Picker mode."};

// Where a label draws its line: its contents, less its margin and, on the side its text is
// aligned to, its indent.
QRectF lineArea(const QLabel *label)
{
    QRectF area = QRectF(label->contentsRect())
                      .adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const Qt::Alignment align = label->alignment();
    if (align & (Qt::AlignLeft | Qt::AlignRight)) {
        // QLabel makes up an indent of its own for a framed label without one.
        EXPECT_TRUE(label->indent() >= 0 || label->frameWidth() == 0) << label->objectName().toStdString();
        const qreal indent = std::max(0, label->indent());
        area.adjust(align & Qt::AlignLeft ? indent : 0, 0, align & Qt::AlignRight ? -indent : 0, 0);
    }
    return area;
}

// The texts of texts that do not fit whole in label, with their widths.
std::string cutTexts(const QLabel *label, const QStringList &texts)
{
    const QRectF area = lineArea(label);
    const QFontMetricsF metrics(label->font(), label);
    std::string cut;
    if (metrics.height() > area.height())
        cut +=
            "line height " + std::to_string(metrics.height()) + " > " + std::to_string(area.height()) + "\n";
    for (const QString &text : texts) {
        const qreal width = std::ceil(metrics.horizontalAdvance(text));
        if (width > area.width())
            cut += text.toStdString() + ": " + std::to_string(width) + " > " + std::to_string(area.width()) +
                   "\n";
    }
    return cut;
}

class WholeTexts : public ::testing::Test
{
protected:
    ScriptedDesktopServices services;
    MainWindow window{services, TestFolders::binaryDir() + "/"};
};
} // namespace

// Every explanation of the main window shows whole in its explanation line.
TEST_F(WholeTexts, MainExplanationLine)
{
    // Its font is fitted when the first explanation comes.
    auto *line = findControl<ExplanationLine>(&window, "Lbl_Explain");
    line->explain(MainExplanations.first());
    EXPECT_EQ(cutTexts(line, MainExplanations), "");
}

// The colour window's channel labels show every value whole, and its explanation line every
// explanation.
TEST_F(WholeTexts, ColourWindow)
{
    KeptColour destination;
    ColourWindow colour(destination, services);
    const struct {
        const char *name;
        QString channel;
    } labels[] = {{"Lbl_red", "Red "}, {"Lbl_Green", "Green "}, {"Lbl_Blue", "Blue "}};
    for (const auto &[name, channel] : labels) {
        const QLabel *label = findControl<QLabel>(&colour, name);
        QStringList values;
        for (int value = 0; value <= 255; ++value)
            values << channel + QString::number(value);
        EXPECT_EQ(cutTexts(label, values), "") << channel.toStdString();
    }
    EXPECT_EQ(cutTexts(findControl<QLabel>(&colour, "Lbl_Explain"), ColourExplanations), "");
}

// The rename box is wide enough for its title in the window manager's bold title font, beside
// an icon and three title-bar buttons as wide as the bar is high.
TEST_F(WholeTexts, RenameBoxTitle)
{
    QtDesktopServices desktop;
    int boxWidth = 0;
    int room = 0;
    whenShown<QInputDialog>([&](QInputDialog *box) {
        QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        titleFont.setBold(true);
        const int buttonWidth = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
        room = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + 4 * buttonWidth;
        boxWidth = box->width();
        box->reject();
    });
    EXPECT_EQ(desktop.inputBox(&window, "New button's name?", "Change button's name", ""), "");
    EXPECT_GT(room, 0);
    EXPECT_GE(boxWidth, room);
}
