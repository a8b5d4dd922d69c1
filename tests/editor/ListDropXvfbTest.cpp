// Run on a real X server under openbox: files dragged from another program onto the button list.
#include "tests/editor/EditorWindowFixture.h"
#include "tests/support/XWindow.h"

#include <QProcess>

namespace {
class ListDropOnX : public EditorWindowFixture
{
protected:
    QString placeAs(const QString &name) const
    {
        const QString path = workDir.filePath(name);
        QFile::copy(fixturePicture("home.gif"), path);
        return path;
    }
};
} // namespace

// A set of pictures with the 2x partner of each, dragged from another program and dropped on the
// list, adds one button per normal picture with its states, and none for a partner.
TEST_F(ListDropOnX, TwoTimesPartnersMakeNoButton)
{
    model().removeAllButtons();
    model().appendButton("Home");
    model().select(0);
    showActive();
    QStringList files;
    for (const QString &name : {"blog", "blog-over", "blog_click", "news"})
        files << placeAs(name + ".gif") << placeAs(name + "@2x.gif");

    QProcess source;
    source.start(TestFolders::binaryDir() + "/zelkor-test-drag-source", files);
    ASSERT_TRUE(source.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.canReadLine(); }, 10000));
    ASSERT_EQ(source.readLine().trimmed(), "ready");

    QWidget *list = control<QListView>("List_buttons")->viewport();
    const QPoint to = list->mapToGlobal(list->rect().center());
    // Pressed in the source, moved across in steps with time between, as a hand drags.
    QStringList steps{"mousemove", "40", "40", "mousedown", "1", "sleep", "0.2"};
    for (int step = 1; step <= 8; ++step) {
        steps << "mousemove" << QString::number(40 + (to.x() - 40) * step / 8)
              << QString::number(40 + (to.y() - 40) * step / 8) << "sleep" << "0.1";
    }
    steps << "sleep" << "0.3" << "mouseup" << "1";
    QProcess pointer;
    pointer.start("xdotool", steps);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pointer.state() == QProcess::NotRunning; }, 20000));
    ASSERT_EQ(pointer.exitCode(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.canReadLine(); }, 10000));
    EXPECT_EQ(source.readLine().trimmed(), "copied");

    ASSERT_TRUE(QTest::qWaitFor([&] { return names().size() > 1; }, 5000));
    EXPECT_EQ(names(), (QStringList{"Home", "blog", "news"}));
    EXPECT_EQ(slotValues(1), (QStringList{"blog.gif", "blog-over.gif", "blog_click.gif", "", "", "", "88", "31"}));
    EXPECT_EQ(slotValues(2), (QStringList{"news.gif", "", "", "", "", "", "88", "31"}));
    source.kill();
    source.waitForFinished();
}
