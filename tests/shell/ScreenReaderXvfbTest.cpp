// Run under a real X server with the desktop's accessibility bus, as a screen reader sees it.
#include "editor/MainWindow.h"
#include "tests/support/FindControl.h"
#include "tests/support/ScreenReaderBus.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TimerTick.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {
// What reached the accessibility bus about the explanation line.
QList<QAccessible::Event> lineEvents;
QObject *watchedLine = nullptr;

void noteLineEvent(QAccessibleEvent *event)
{
    if (event->object() == watchedLine)
        lineEvents << event->type();
}

class ScreenReaderOnX : public ::testing::Test
{
protected:
    ScriptedDesktopServices services;
    MainWindow window{services, TestFolders::binaryDir() + "/"};
    QAccessible::UpdateHandler previous = nullptr;

    void SetUp() override
    {
        showToScreenReader(window);
        if (HasFatalFailure())
            return;
        watchedLine = line();
        previous = QAccessible::installUpdateHandler(noteLineEvent);
    }

    void TearDown() override
    {
        QAccessible::installUpdateHandler(previous);
        watchedLine = nullptr;
    }

    QWidget *control(const QString &name) const { return findControl<QWidget>(&window, name); }
    QLabel *line() const { return findControl<QLabel>(&window, "Lbl_Explain"); }

    // A move delivered at once: the pointer of the X server stays away from the window.
    static void moveOver(QWidget *control)
    {
        const QPoint centre = control->rect().center();
        QMouseEvent move(QEvent::MouseMove, centre, control->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(control, &move);
    }
};
} // namespace

// Each new explanation is announced once as a change of the line's description; the same one is
// not announced again.
TEST_F(ScreenReaderOnX, EachNewExplanationIsAnnounced)
{
    const struct {
        const char *step;
        std::function<void()> act;
        QString text;
        int announcements;
    } steps[] = {
        {"over a field", [this] { moveOver(control("Normal_Button")); }, "The default image.", 1},
        {"on over the same field", [this] { moveOver(control("Normal_Button")); }, "The default image.", 0},
        {"over a list tool", [this] { moveOver(control("Btn_Add")); }, "Add New Button.", 1},
        {"banner tick", [this] { tick(findControl<QTimer>(&window, "Next_Banner")); }, "", 1},
        {"banner tick on the empty line", [this] { tick(findControl<QTimer>(&window, "Next_Banner")); }, "",
         0},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        lineEvents.clear();
        step.act();
        EXPECT_EQ(line()->text(), step.text);
        EXPECT_EQ(lineEvents.count(QAccessible::DescriptionChanged), step.announcements);
    }
}
