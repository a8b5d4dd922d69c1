#include "tests/editor/EditorWindowFixture.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

namespace {
// Sends a drag of these files onto target as the desktop does, and the drop if it is taken;
// then lets the reaction run, which comes after the drop. True when the target took it.
bool dropData(QWidget *target, const QList<QUrl> &urls, const QString &text = QString())
{
    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(QPoint(2, 2), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(QPoint(3, 3), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(QPointF(3, 3), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    QCoreApplication::sendPostedEvents();
    return move.isAccepted() && dropped.isAccepted() && dropped.dropAction() == Qt::CopyAction;
}

bool drop(QWidget *target, const QStringList &files)
{
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    return dropData(target, urls);
}

class FileDrops : public EditorWindowFixture
{
protected:
    void SetUp() override
    {
        setButtons({"Home", "News"}, 0);
        showActive();
    }

    // A fixture picture under another name, in a folder of the work folder.
    QString placeAs(const QString &fixture, const QString &name, const QString &folder = "art") const
    {
        QDir().mkpath(workDir.filePath(folder));
        const QString path = QDir(workDir.filePath(folder)).filePath(name);
        QFile::copy(fixturePicture(fixture), path);
        return path;
    }

    QWidget *listArea() const { return control<QListView>("List_buttons")->viewport(); }

    // What the user sees of a window after a choice.
    static QStringList state(MainWindow &of)
    {
        QStringList seen;
        for (const FieldEdit *field : buttonFieldsOf(&of))
            seen << field->text();
        for (int slot = 0; slot < 2; ++slot) {
            for (ButtonField field : AllButtonFields)
                seen << findPart<MenuModel>(&of).value(slot, field);
        }
        const auto *preview = findControl<PreviewBox>(&of, "Image_Preview");
        const QSize picture = preview->pixmap().isNull() ? QSize() : preview->pixmap().size();
        seen << findControl<FieldEdit>(&of, "Btn_Bg")->text()
             << QStringLiteral("picture %1x%2").arg(picture.width()).arg(picture.height())
             << QStringLiteral("box %1x%2").arg(preview->width()).arg(preview->height())
             << (findControl<QPushButton>(&of, "Lock_Height_Width")->isChecked() ? "locked" : "unlocked")
             << QDir::currentPath();
        return seen;
    }

    // The file the window's next dialog opens with, asked of a dialog cancelled at once.
    static QString nextDialogFile(MainWindow &of, ScriptedDesktopServices &asked)
    {
        asked.clear();
        asked.answerFile(std::nullopt);
        findControl<QPushButton>(&of, "Btn_LinkTo_Browse")->click();
        const QString file = asked.calls().value(0).file.fileName;
        asked.clear();
        return file;
    }
};
} // namespace

// A picture dropped on a picture field or its Browse button (a page on the link's) does what
// choosing it in that dialog does, step for step: the same name, slot, preview, size, lock,
// current folder and the file the next dialog opens with, and no dialog is shown.
TEST_F(FileDrops, AFileOnAFieldOrItsBrowseButtonIsChosenAsInItsDialog)
{
    ScriptedDesktopServices twinServices;
    MainWindow twin(twinServices, appDir.path() + "/");
    MenuModel &twinModel = findPart<MenuModel>(&twin);
    twinModel.removeAllButtons();
    for (const QString &name : {"Home", "News"}) {
        twinModel.appendButton(name);
        for (ButtonField field : AllButtonFields)
            twinModel.setValue(twinModel.count() - 1, field, valuesOf(name).value(int(field)));
    }
    twinModel.select(0);
    ASSERT_EQ(state(twin), state(window));

    QFile page(placeAs("home.gif", "page.htm"));
    const struct {
        const char *target;
        const char *browse;
        QString file;
    } steps[] = {
        {"Normal_Button", "Btn_NormBtn_Browse", placeAs("home.gif", "home.gif")},
        {"Btn_MouseOver_Browse", "Btn_MouseOver_Browse", placeAs("over.gif", "home-over.gif")},
        {"On_Click", "Btn_OnClick_Browse", placeAs("click.jpg", "home-click.jpg")},
        {"Btn_Highlight_Browse", "Btn_Highlight_Browse", placeAs("logo.png", "home-light.png")},
        {"Btn_Bg", "Btn_Bg_Image", placeAs("click.jpg", "paper.jpg", "other")},
        {"Link_To", "Btn_LinkTo_Browse", page.fileName()},
        {"Lock_Height_Width", nullptr, QString()},
        {"Mouse_Over", "Btn_MouseOver_Browse", placeAs("over.gif", "home-over.gif")},
        {"Btn_NormBtn_Browse", "Btn_NormBtn_Browse", placeAs("home.gif", "news.gif", "news")},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.target);
        if (!step.browse) {
            control<QPushButton>(step.target)->click();
            findControl<QPushButton>(&twin, step.target)->click();
            continue;
        }
        const QString folder = QDir::currentPath();
        const QStringList before = state(window);
        twinServices.answerFile(step.file);
        findControl<QPushButton>(&twin, step.browse)->click();
        const QStringList chosen = state(twin);
        QDir::setCurrent(folder);

        EXPECT_TRUE(drop(control(step.target), QStringList{step.file}));

        EXPECT_TRUE(services.calls().isEmpty()) << "no dialog";
        EXPECT_EQ(state(window), chosen);
        EXPECT_NE(state(window), before);
        EXPECT_EQ(nextDialogFile(window, services), nextDialogFile(twin, twinServices));
    }
    EXPECT_EQ(control<FieldEdit>("Normal_Button")->text(), "news.gif");
}

// A drop a target does not take is refused and leaves every field as it was; a text dragged
// onto a field is still typed in.
TEST_F(FileDrops, WhatATargetDoesNotTakeIsRefused)
{
    const QString home = placeAs("home.gif", "home.gif");
    const QString over = placeAs("over.gif", "home-over.gif");
    QFile notes(workDir.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    QFile page(workDir.filePath("page.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    const struct {
        const char *name;
        QWidget *target;
        QList<QUrl> urls;
    } rows[] = {
        {"two pictures on a field",
         control("Normal_Button"),
         {QUrl::fromLocalFile(home), QUrl::fromLocalFile(over)}},
        {"no picture on a picture field", control("Mouse_Over"), {QUrl::fromLocalFile(notes.fileName())}},
        {"a page on a picture's button",
         control("Btn_NormBtn_Browse"),
         {QUrl::fromLocalFile(page.fileName())}},
        {"a picture on the link", control("Link_To"), {QUrl::fromLocalFile(home)}},
        {"a picture on another field", control("Status_Bar_Text"), {QUrl::fromLocalFile(home)}},
        {"a picture on the window", &window, {QUrl::fromLocalFile(home)}},
        {"a folder on the list", listArea(), {QUrl::fromLocalFile(workDir.filePath("art"))}},
        {"a picture and no picture on the list",
         listArea(),
         {QUrl::fromLocalFile(home), QUrl::fromLocalFile(notes.fileName())}},
        {"a picture elsewhere", control("HighLight"), {QUrl("https://www.example.org/home.gif")}},
    };
    const QStringList fields = fieldTexts();
    const ButtonTable table = model().table();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(dropData(row.target, row.urls));
        EXPECT_EQ(fieldTexts(), fields);
        EXPECT_EQ(model().table(), table);
        EXPECT_EQ(names(), (QStringList{"Home", "News"}));
    }
    control<FieldEdit>("Status_Bar_Text")->clear();
    EXPECT_TRUE(dropData(control("Status_Bar_Text"), {}, "Welcome"));
    EXPECT_EQ(control<FieldEdit>("Status_Bar_Text")->text(), "Welcome");
    EXPECT_TRUE(services.calls().isEmpty());
}

// Pictures dropped on the list add one button each for the normal ones, named after them, with
// the over, on-click and highlight pictures of their folder, each through its dialog's steps.
TEST_F(FileDrops, PicturesOnTheListAddAButtonEach)
{
    const QStringList dropped{placeAs("home.gif", "home.gif"), placeAs("over.gif", "home-over.gif"),
                              placeAs("logo.png", "news.png")};
    placeAs("click.jpg", "home_click.jpg");
    placeAs("logo.png", "home-light.gif");
    placeAs("over.gif", "other-over.gif");

    EXPECT_TRUE(drop(listArea(), dropped));

    EXPECT_EQ(names(), (QStringList{"Home", "News", "home", "news"}));
    EXPECT_EQ(slotValues(0), valuesOf("Home"));
    EXPECT_EQ(slotValues(2), (QStringList{"home.gif", "home-over.gif", "home_click.jpg", "home-light.gif", "",
                                          "", "88", "31"}));
    EXPECT_EQ(slotValues(3), (QStringList{"news.png", "", "", "", "", "", "33", "21"}));
    EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 3);
    EXPECT_EQ(fieldTexts(), slotValues(3));
    EXPECT_TRUE(control<QPushButton>("Lock_Height_Width")->isChecked());
    EXPECT_EQ(QDir::currentPath(), QDir(workDir.filePath("art")).canonicalPath());
    EXPECT_TRUE(services.calls().isEmpty());
}

// A whole set dropped with the 2x partner of every picture adds a button per normal picture, and
// no partner becomes a button or the picture of a state.
TEST_F(FileDrops, TwoTimesPartnersOnTheListMakeNoButton)
{
    QStringList dropped;
    for (const QString &name : {"blog", "blog-over", "blog_click", "blog-hi", "news", "news-over"}) {
        dropped << placeAs("home.gif", name + ".gif");
        dropped << placeAs("home.gif", name + "@2x.gif");
    }

    EXPECT_TRUE(drop(listArea(), dropped));

    EXPECT_EQ(names(), (QStringList{"Home", "News", "blog", "news"}));
    EXPECT_EQ(slotValues(2),
              (QStringList{"blog.gif", "blog-over.gif", "blog_click.gif", "blog-hi.gif", "", "", "88", "31"}));
    EXPECT_EQ(slotValues(3), (QStringList{"news.gif", "news-over.gif", "", "", "", "", "88", "31"}));
}

// A full list takes the pictures up to its 51st button and says once that no more fit.
TEST_F(FileDrops, AFullListTakesWhatFits)
{
    QStringList fifty;
    for (int k = 0; k < 50; ++k)
        fifty << QStringLiteral("B%1").arg(k);
    setButtons(fifty, 0);

    EXPECT_TRUE(drop(listArea(), QStringList{placeAs("home.gif", "a.gif"), placeAs("home.gif", "b.gif"),
                                             placeAs("home.gif", "c.gif")}));

    EXPECT_EQ(names(), fifty + QStringList{"a"});
    EXPECT_EQ(services.messageTexts(), QStringList{"A menu holds at most 51 buttons."});
}

// A scheme dropped anywhere on the window loads as if chosen in the load dialog, moving the
// current folder beside it, after the question about the changes it would replace.
TEST_F(FileDrops, ASchemeDroppedAnywhereLoads)
{
    QDir().mkpath(workDir.filePath("schemes"));
    const QString scheme = workDir.filePath("schemes/two.zlk");
    ASSERT_TRUE(QFile::copy(TestFolders::fixture("scheme/fixtures/two-buttons.zlk"), scheme));
    for (QWidget *target : {static_cast<QWidget *>(&window), control("Normal_Button"), control("Img_Width"),
                            control("Btn_LinkTo_Browse"), listArea()}) {
        SCOPED_TRACE(target->objectName().toStdString());
        QDir::setCurrent(workDir.path());
        setButtons({"Earlier"}, 0);
        services.clear();
        services.answerSaveChanges(SaveChangesAnswer::DontSave);

        EXPECT_TRUE(drop(target, QStringList{scheme}));

        EXPECT_EQ(names(), (QStringList{"Home", R"(Say "hi")"}));
        EXPECT_EQ(QDir::currentPath(), QDir(workDir.filePath("schemes")).canonicalPath());
        ASSERT_EQ(services.calls().size(), 1);
        EXPECT_EQ(services.calls()[0].kind, DesktopCall::Kind::SaveChanges);
    }
    setButtons({"Earlier"}, 0);
    services.clear();
    services.answerSaveChanges(SaveChangesAnswer::Cancel);
    EXPECT_TRUE(drop(control("Link_To"), QStringList{scheme}));
    EXPECT_EQ(names(), QStringList{"Earlier"});
}

// A drop is one step of undo, however many buttons and values it made.
TEST_F(FileDrops, ADropIsUndoneAtOnce)
{
    QCoreApplication::processEvents();
    const ButtonTable before = model().table();
    EXPECT_TRUE(drop(listArea(), {placeAs("home.gif", "home.gif"), placeAs("logo.png", "news.png")}));
    ASSERT_EQ(names(), (QStringList{"Home", "News", "home", "news"}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(names(), (QStringList{"Home", "News"}));
    EXPECT_EQ(model().table(), before);
    EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 0);
    EXPECT_EQ(fieldTexts(), valuesOf("Home"));
}

// Pictures dropped on the list while a sub-button is selected add sub-buttons, at the end of its
// submenu.
TEST_F(FileDrops, PicturesOnTheListFollowASubButtonsLevel)
{
    setButtons({"Home", "News", "Links"}, 1);
    model().setSubButton(1, true);
    const QStringList dropped{placeAs("home.gif", "home.gif"), placeAs("logo.png", "news.png")};

    EXPECT_TRUE(drop(listArea(), dropped));

    EXPECT_EQ(names(), (QStringList{"Home", "News", "home", "news", "Links"}));
    QList<bool> subs;
    for (int k = 0; k < model().count(); ++k)
        subs << model().table().entry(k).sub;
    EXPECT_EQ(subs, (QList<bool>{false, true, true, true, false}));
    EXPECT_EQ(slotValues(3), (QStringList{"news.png", "", "", "", "", "", "33", "21"}));
    EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 3);
}
