#pragma once

#include "editor/MainWindow.h"
#include "tests/support/FindControl.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TimerTick.h"
#include "widgets/ClickablePicture.h"
#include "widgets/ExplanationLine.h"
#include "widgets/FieldEdit.h"
#include "widgets/PreviewBox.h"
#include "widgets/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

// The frames and hover twins, as bits of what is shown.
enum Shown : unsigned {
    None = 0,
    Highl = 1,  // Shape_Highl
    Highl2 = 2, // Shape_Highl2
    Tovrak2 = 4,
    Email2 = 8,  // Email_Address2
    Write2 = 16, // Btn_WriteCode2
    Help2 = 32,  // Btn_Help2
    All = 63,
};

// What the hover rows change: the explanation, what is shown and where the frames stand (pixels).
struct HoverState {
    QString text;
    unsigned shown = None;
    int highlLeft = 0;
    int highl2Top = 0;
    bool operator==(const HoverState &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const HoverState &state)
{
    return out << '"' << state.text.toStdString() << "\" shown " << state.shown << " Shape_Highl left "
               << state.highlLeft << " Shape_Highl2 top " << state.highl2Top;
}

// The main window shown and active, so that the mouse reaches it.
class HoverWindowFixture : public ::testing::Test
{
protected:
    ScriptedDesktopServices services;
    MainWindow window{services, TestFolders::binaryDir() + "/"};

    // The main window's control of that object name.
    template <typename Control = QWidget> Control *control(const QString &name) const
    {
        return findControl<Control>(&window, name);
    }

    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // A move to where the pointer already is sends nothing: start from outside the window.
        QTest::mouseMove(&window, QPoint(-20, -20));
    }

    QList<QWidget *> shownParts() const
    {
        return {control<QFrame>("Shape_Highl"),
                control<QFrame>("Shape_Highl2"),
                control<ClickablePicture>("Tovrak2"),
                control<ClickablePicture>("Email_Address2"),
                control<ClickablePicture>("Btn_WriteCode2"),
                control<ClickablePicture>("Btn_Help2")};
    }

    HoverState state() const
    {
        HoverState now{control<QLabel>("Lbl_Explain")->text(), None, control<QFrame>("Shape_Highl")->x(),
                       control<QFrame>("Shape_Highl2")->y()};
        for (int bit = 0; bit < shownParts().size(); ++bit) {
            if (shownParts()[bit]->isVisible())
                now.shown |= 1u << bit;
        }
        return now;
    }

    std::string explanation() const { return control<QLabel>("Lbl_Explain")->text().toStdString(); }

    void setShown(unsigned shown)
    {
        for (int bit = 0; bit < shownParts().size(); ++bit)
            shownParts()[bit]->setVisible(shown & (1u << bit));
    }

    // Moves the pointer over control, at a point of it (its centre when none is given).
    void moveOver(QWidget *control, QPoint at = QPoint(-1, -1))
    {
        QTest::mouseMove(control, at == QPoint(-1, -1) ? control->rect().center() : at);
    }

    // The banner timer's tick.
    void nextBanner() const { tick(control<QTimer>("Next_Banner")); }

    void moveOverBackground() { QTest::mouseMove(&window, QPoint(5, 5)); }
};
