#include "tests/editor/EditorWindowFixture.h"
#include "widgets/FocusRing.h"

#include <QCheckBox>
#include <QImage>

namespace {
// The pixels a rectangle's edge runs through, one pixel in from its outline.
QList<QPoint> edgeOf(const QRect &rect)
{
    const QRect in = rect.adjusted(1, 1, -1, -1);
    QList<QPoint> points;
    for (int x = in.left(); x <= in.right(); ++x)
        points << QPoint(x, in.top()) << QPoint(x, in.bottom());
    for (int y = in.top() + 1; y < in.bottom(); ++y)
        points << QPoint(in.left(), y) << QPoint(in.right(), y);
    return points;
}

// How many of the points show a colour of at least 3:1 against ground.
qsizetype contrasting(const QImage &image, const QList<QPoint> &points, const QColor &ground)
{
    return std::count_if(points.begin(), points.end(), [&](QPoint point) {
        return FocusRing::contrast(image.pixelColor(point), ground) >= 3.0;
    });
}

// How many pixels differ between the two pictures by at least 3:1.
qsizetype changedClearly(const QImage &before, const QImage &after)
{
    qsizetype changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x)
            changed += FocusRing::contrast(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3.0;
    }
    return changed;
}

class FocusVisible : public EditorWindowFixture
{
protected:
    void SetUp() override { showActive(); }

    // The control as it shows, with the focus or with the focus on another control.
    QImage grabbed(QWidget *control, bool focused)
    {
        QWidget *elsewhere = control == this->control("Img_Height") ? this->control("Img_Width")
                                                                   : this->control("Img_Height");
        (focused ? control : elsewhere)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(QApplication::focusWidget() == control, focused);
        return control->grab().toImage();
    }
};

const char *const PushButtons[] = {
    "Btn_NormBtn_Browse", "Btn_MouseOver_Browse", "Btn_OnClick_Browse", "Btn_Highlight_Browse",
    "Btn_LinkTo_Browse",  "Frm_Frames(3)",        "Frm_Frames(0)",      "Frm_Frames(1)",
    "Frm_Frames(2)",      "Modern_Pages",         "Btn_Bg_Image",       "Colours_Dialog",
    "No_On_Click",        "No_Highlight",         "No_Status_Bar",      "Lock_Height_Width",
    "Btn_Look",           "Page_Settings"};
} // namespace

// With the keyboard focus, each button is ringed all round in a colour of at least 3:1 against its
// face, which keeps its colour; without it, no such ring shows.
TEST_F(FocusVisible, ButtonsRingedAgainstTheirFace)
{
    for (const char *name : PushButtons) {
        SCOPED_TRACE(name);
        auto *button = control<QPushButton>(name);
        const QColor face = button->palette().color(QPalette::Button);
        const QList<QPoint> edge = edgeOf(button->rect());

        const QImage without = grabbed(button, false);
        const QImage with = grabbed(button, true);

        EXPECT_LT(contrasting(without, edge, face), edge.size());
        EXPECT_EQ(contrasting(with, edge, face), edge.size());
        const QPoint inside = button->rect().center() + QPoint(0, button->height() / 2 - 5);
        EXPECT_EQ(with.pixelColor(QPoint(4, inside.y())), face);
    }
}

// A toggle that is on shows it plainly: a line across its face of at least 3:1 against the face,
// on top of the sunken bevel, which alone differs by a pixel's shade.
TEST_F(FocusVisible, ToggleOnStateIsPlain)
{
    for (const char *name : PushButtons) {
        auto *toggle = control<QPushButton>(name);
        if (!toggle->isCheckable())
            continue;
        SCOPED_TRACE(name);
        control("Img_Height")->setFocus(Qt::OtherFocusReason);
        toggle->blockSignals(true);
        // One of a group can't be switched off alone.
        const bool exclusive = toggle->autoExclusive();
        toggle->setAutoExclusive(false);
        toggle->setChecked(false);
        const QImage off = toggle->grab().toImage();
        toggle->setChecked(true);
        const QImage on = toggle->grab().toImage();
        toggle->setAutoExclusive(exclusive);
        toggle->blockSignals(false);

        const QColor face = toggle->palette().color(QPalette::Button);
        int fullRows = 0;
        for (int y = 3; y < toggle->height() - 3; ++y) {
            int marked = 0;
            for (int x = 3; x < toggle->width() - 3; ++x)
                marked += FocusRing::contrast(on.pixelColor(x, y), face) >= 3.0 &&
                          FocusRing::contrast(off.pixelColor(x, y), face) < 3.0;
            fullRows += marked >= toggle->width() - 6;
        }
        EXPECT_GE(fullRows, 1);
    }
}

// The list's current row, while the list has the focus, is ringed in a colour of at least 3:1
// against the row's own ground; without the focus the row shows no ring.
TEST_F(FocusVisible, ListRowRingedWhileTheListHasTheFocus)
{
    setButtons({"Home", "News", "Links"}, 1);
    auto *list = control<QListView>("List_buttons");
    const QRect row = rowRect(list, 1);
    const QColor ground = list->palette().color(QPalette::Active, QPalette::Highlight);
    const QList<QPoint> edge = edgeOf(row);

    control("Img_Height")->setFocus(Qt::TabFocusReason);
    const QImage without = list->viewport()->grab().toImage();
    list->setFocus(Qt::TabFocusReason);
    const QImage with = list->viewport()->grab().toImage();

    EXPECT_LT(contrasting(without, edge, ground), edge.size() / 2);
    EXPECT_EQ(contrasting(with, edge, ground), edge.size());
}

// A field and the placement check box show the focus by more than a caret: a line at least as long
// as their outline, of at least 3:1 against what it covers.
TEST_F(FocusVisible, FieldsAndCheckBoxShowTheFocus)
{
    for (const char *name : {"Normal_Button", "Link_To", "Status_Bar_Text", "Img_Width", "Vert_Hor"}) {
        SCOPED_TRACE(name);
        QWidget *field = control(name);
        const QImage without = grabbed(field, false);
        const QImage with = grabbed(field, true);
        EXPECT_GE(changedClearly(without, with), field->width() + field->height());
    }
}
