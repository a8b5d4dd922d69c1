#include "editor/MainWindow.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"

#include <QFile>
#include <QMetaEnum>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
QString focusPolicyName(Qt::FocusPolicy policy)
{
    return QString::fromLatin1(QMetaEnum::fromType<Qt::FocusPolicy>().valueToKey(policy));
}

// One line per control in stacking order (lowest first), then the Tab chain from the window.
QString dumpOf(const QWidget &window)
{
    QStringList lines;
    int stacking = 0;
    for (const QObject *child : window.children()) {
        const auto *control = qobject_cast<const QWidget *>(child);
        // A menu or a window of its own is no control of this one.
        if (!control || control->isWindow())
            continue;
        const QRect place = control->geometry();
        lines << QStringLiteral("%1 %2 %3 %4,%5 %6x%7 %8%9 tip=\"%10\"")
                     .arg(stacking++)
                     .arg(control->objectName().isEmpty() ? QStringLiteral("-") : control->objectName(),
                          QString::fromLatin1(control->metaObject()->className()))
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(focusPolicyName(control->focusPolicy()),
                          control->isVisibleTo(&window) ? QString() : QStringLiteral(" hidden"),
                          control->toolTip().replace(QLatin1Char('\n'), QStringLiteral("\\n")));
    }
    lines << QStringLiteral("tab chain:");
    for (const QWidget *next = window.nextInFocusChain(); next != &window; next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus)
            lines << QStringLiteral("  %1 %2").arg(next->objectName(),
                                                   QString::fromLatin1(next->metaObject()->className()));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
} // namespace

// The main window's controls keep their stacking, places, classes, focus policies, tooltips and
// Tab order: ZELKOR_WRITE_WINDOW_DUMP=1 writes the dump anew after a change that means to move them.
TEST(WindowDump, ControlsAndTabChainAsCheckedIn)
{
    ScriptedDesktopServices services;
    MainWindow window(services, TestFolders::binaryDir() + "/");
    const QString dump = dumpOf(window);
    const QString path = TestFolders::fixture(QStringLiteral("fixtures/main-window.dump"));

    if (qEnvironmentVariableIsSet("ZELKOR_WRITE_WINDOW_DUMP")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(dump.toUtf8());
    }
    QFile checkedIn(path);
    ASSERT_TRUE(checkedIn.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(dump.toStdString(), checkedIn.readAll().toStdString());
}
