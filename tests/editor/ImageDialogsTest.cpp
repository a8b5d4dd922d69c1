#include "tests/editor/EditorWindowFixture.h"

#include <sys/stat.h>

namespace {
const QString PictureFilter =
    "Graphics(*.gif/*.jpg)|*.gif;*.jpg|GIF Pictures(*.gif)|*.gif|JPG Pictures (*.jpg)|*.jpg";
const QString PageFilter = "HTM Files(*.htm)|*.htm|HTML Files(*.html)|*.html";

// A dialog's browse button and field by object name, and what it asks with.
struct Dialog {
    const char *name;
    const char *browse;
    const char *field;
    const char *title;
    QString filter;
};

const Dialog NormalImage{"normal", "Btn_NormBtn_Browse", "Normal_Button", "Open - Normal Button Picture",
                         PictureFilter};
const Dialog MouseOver{"mouse-over", "Btn_MouseOver_Browse", "Mouse_Over", "Open - Mouse Over Picture",
                       PictureFilter};
const Dialog OnClick{"on-click", "Btn_OnClick_Browse", "On_Click", "Open - On Click Picture", PictureFilter};
const Dialog Highlight{"highlight", "Btn_Highlight_Browse", "HighLight", "Open - Highlight Picture",
                       PictureFilter};
const Dialog Background{"background", "Btn_Bg_Image", "Btn_Bg", "Open - Background Image", PictureFilter};
const Dialog Link{"link", "Btn_LinkTo_Browse", "Link_To", "Open - Link to Page", PageFilter};

const Dialog AllDialogs[] = {NormalImage, MouseOver, OnClick, Highlight, Background, Link};
} // namespace

class ImageDialogs : public EditorWindowFixture
{
protected:
    void SetUp() override
    {
        setButtons({"Home", "News"}, 0);
        showActive();
    }

    void browse(const Dialog &dialog, const std::optional<QString> &answer)
    {
        services.answerFile(answer);
        click(control(dialog.browse));
    }

    // Focus arrives from a control that previews nothing.
    void focusFrom(FieldEdit *field)
    {
        control<QListView>("List_buttons")->setFocus(Qt::OtherFocusReason);
        field->setFocus(Qt::OtherFocusReason);
    }
};

// Each dialog, from its button and from a double-click on its field, asks with its own title
// and filter, the first filter and no file name of its own; the picture dialogs offer all
// pictures and all files after their filter.
TEST_F(ImageDialogs, EveryDialogAsksWithItsTitleAndFilter)
{
    for (const Dialog &dialog : AllDialogs) {
        SCOPED_TRACE(dialog.name);
        services.clear();
        browse(dialog, std::nullopt);
        services.answerFile(std::nullopt);
        QTest::mouseDClick(control(dialog.field), Qt::LeftButton);

        const QList<DesktopCall> asked = services.callsOf(DesktopCall::Kind::OpenFile);
        ASSERT_EQ(asked.size(), 2);
        for (const DesktopCall &call : asked) {
            EXPECT_EQ(call.file.title, dialog.title);
            EXPECT_EQ(call.file.filter, dialog.filter);
            EXPECT_EQ(call.file.filterIndex, 1);
            EXPECT_EQ(call.file.fileName, "");
            EXPECT_EQ(call.file.allPictures, dialog.filter == PictureFilter);
        }
    }
}

// The offer of all pictures holds for one call: a scheme dialog after a picture dialog keeps to
// its own filter.
TEST_F(ImageDialogs, SchemeDialogAfterAPictureDialogOffersNoPictures)
{
    browse(NormalImage, std::nullopt);
    services.answerFile(std::nullopt);
    click(control("Img_SaveScheme"));
    const QList<DesktopCall> asked = services.calls();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].file.allPictures);
    EXPECT_EQ(asked[1].kind, DesktopCall::Kind::SaveFile);
    EXPECT_FALSE(asked[1].file.allPictures);
}

// The shared dialog object opens with the file that the previous dialog chose.
TEST_F(ImageDialogs, DialogOpensWithTheLastChosenFile)
{
    const QString home = placePicture("home.gif", "img");
    browse(NormalImage, home);
    browse(Link, std::nullopt);
    EXPECT_EQ(services.callsOf(DesktopCall::Kind::OpenFile).last().file.fileName, home);
}

// Cancel in any dialog leaves the fields, the table, the preview, the size, the lock and the
// current directory as they were.
TEST_F(ImageDialogs, CancelChangesNothing)
{
    control<FieldEdit>("Btn_Bg")->setText("bg.jpg");
    for (const bool locked : {false, true}) {
        control<QPushButton>("Lock_Height_Width")->setChecked(locked);
        for (const Dialog &dialog : AllDialogs) {
            SCOPED_TRACE(std::string(dialog.name) + (locked ? " locked" : " unlocked"));
            const ButtonTable table = model().table();
            const QStringList fields = fieldTexts();
            const QSize picture = previewPicture();
            const QSize box = previewBox();
            browse(dialog, std::nullopt);

            EXPECT_EQ(model().table(), table);
            EXPECT_EQ(fieldTexts(), fields);
            EXPECT_EQ(control<FieldEdit>("Btn_Bg")->text(), "bg.jpg");
            EXPECT_EQ(previewPicture(), picture);
            EXPECT_EQ(previewBox(), box);
            EXPECT_EQ(control<QPushButton>("Lock_Height_Width")->isChecked(), locked);
            EXPECT_EQ(QDir::currentPath(), QDir(workDir.path()).canonicalPath());
        }
    }
}

// The normal image puts its bare name and its size into the button, previews it in the box at
// its own size, switches the lock on and makes its folder the current directory.
TEST_F(ImageDialogs, NormalImageFillsNameSizeAndLock)
{
    const QString home = placePicture("home.gif", "img");
    browse(NormalImage, home);

    EXPECT_EQ(control<FieldEdit>("Normal_Button")->text(), "home.gif");
    EXPECT_EQ(control<FieldEdit>("Img_Width")->text(), "88");
    EXPECT_EQ(control<FieldEdit>("Img_Height")->text(), "31");
    EXPECT_EQ(slotValues(0).at(0), "home.gif");
    EXPECT_EQ(slotValues(0).mid(6), QStringList({"88", "31"}));
    EXPECT_TRUE(control<QPushButton>("Lock_Height_Width")->isChecked());
    EXPECT_FALSE(control<FieldEdit>("Img_Width")->isEnabled());
    EXPECT_FALSE(control<FieldEdit>("Img_Height")->isEnabled());
    EXPECT_EQ(previewPicture(), HomeSize);
    EXPECT_EQ(previewBox(), OwnBoxSize);
    EXPECT_EQ(QDir::currentPath(), QDir(workDir.filePath("img")).canonicalPath());
}

// Only an image dialog chosen while the lock is off writes the size; only the normal image
// switches the lock on; the background and link dialogs leave size and lock alone; the link
// dialog leaves the preview too. PNG loads as GIF and JPEG do.
TEST_F(ImageDialogs, SizeFillInFollowsTheLock)
{
    const struct {
        const Dialog &dialog;
        const char *picture;
        bool locked;
        QStringList expectedSize;
        bool expectedLock;
        QSize expectedPreview;
        QSize expectedBox;
    } rows[] = {
        {NormalImage, "home.gif", false, {"88", "31"}, true, HomeSize, OwnBoxSize},
        {NormalImage, "home.gif", true, {"Home1", "Home2"}, true, HomeSize, OwnBoxSize},
        {MouseOver, "over.gif", false, {"90", "34"}, false, OverSize, OwnBoxSize},
        {MouseOver, "over.gif", true, {"Home1", "Home2"}, true, OverSize, OwnBoxSize},
        {OnClick, "click.jpg", false, {"70", "25"}, false, ClickSize, OwnBoxSize},
        {Highlight, "logo.png", false, {"33", "21"}, false, LogoSize, OwnBoxSize},
        {Highlight, "logo.png", true, {"Home1", "Home2"}, true, LogoSize, OwnBoxSize},
        {Background, "click.jpg", false, {"Home1", "Home2"}, false, ClickSize, OwnBoxSize},
        {Link, "home.gif", false, {"Home1", "Home2"}, false, JsiconSize, withBorder(JsiconSize)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.dialog.name) + " " + row.picture +
                     (row.locked ? " locked" : " unlocked"));
        model().setValue(0, ButtonField::Img_Width, "Home1");
        model().setValue(0, ButtonField::Img_Height, "Home2");
        model().select(0);
        control<QPushButton>("Lock_Height_Width")->setChecked(row.locked);
        findPart<ImageDialogsController>(&window).showDefaultPreview();

        browse(row.dialog, placePicture(row.picture));

        EXPECT_EQ(control<FieldEdit>(row.dialog.field)->text(), row.picture);
        EXPECT_EQ(
            QStringList({control<FieldEdit>("Img_Width")->text(), control<FieldEdit>("Img_Height")->text()}),
            row.expectedSize);
        EXPECT_EQ(slotValues(0).mid(6), row.expectedSize);
        EXPECT_EQ(control<QPushButton>("Lock_Height_Width")->isChecked(), row.expectedLock);
        EXPECT_EQ(previewPicture(), row.expectedPreview);
        EXPECT_EQ(previewBox(), row.expectedBox);
    }
}

// The background image is a page option: its dialog fills Btn_Bg and no slot.
TEST_F(ImageDialogs, BackgroundImageReachesNoSlot)
{
    const ButtonTable before = model().table();
    browse(Background, placePicture("click.jpg"));
    EXPECT_EQ(control<FieldEdit>("Btn_Bg")->text(), "click.jpg");
    EXPECT_EQ(model().table(), before);
}

// A chosen file that is no readable picture leaves its name in the field and nothing else changed.
TEST_F(ImageDialogs, NoPictureLeavesOnlyTheName)
{
    QFile notes(workDir.filePath("notes.gif"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();
    for (const QString &chosen : {notes.fileName(), workDir.filePath("typed-but-missing.jpg")}) {
        SCOPED_TRACE(chosen.toStdString());
        control<QPushButton>("Lock_Height_Width")->setChecked(false);
        findPart<ImageDialogsController>(&window).showDefaultPreview();
        browse(NormalImage, chosen);

        EXPECT_EQ(control<FieldEdit>("Normal_Button")->text(), QFileInfo(chosen).fileName());
        EXPECT_EQ(model().value(0, ButtonField::Normal_Button), QFileInfo(chosen).fileName());
        EXPECT_EQ(slotValues(0).mid(6), QStringList({"Home1", "Home2"}));
        EXPECT_FALSE(control<QPushButton>("Lock_Height_Width")->isChecked());
        EXPECT_EQ(previewPicture(), JsiconSize);
        EXPECT_EQ(previewBox(), withBorder(JsiconSize));
    }
}

// Focus on a picture field previews its picture from the current directory in the box at its
// own size: "notfound.jpg" for a missing file (the name alone, no other suffix tried) or
// a pipe, only the background for an empty name. Fields without a picture leave the preview alone.
TEST_F(ImageDialogs, FocusPreviewsTheFieldsPicture)
{
    placePicture("home.gif");
    placePicture("click.jpg");
    ASSERT_EQ(mkfifo(QFile::encodeName(workDir.filePath("pipe.gif")).constData(), 0600), 0);
    const struct {
        FieldEdit *field;
        QString text;
        QSize expectedPreview;
        QSize expectedBox;
    } rows[] = {
        {control<FieldEdit>("Normal_Button"), "home.gif", HomeSize, OwnBoxSize},
        {control<FieldEdit>("Mouse_Over"), "missing.gif", NotfoundSize, OwnBoxSize},
        {control<FieldEdit>("Mouse_Over"), "home", NotfoundSize, OwnBoxSize},
        {control<FieldEdit>("On_Click"), "pipe.gif", NotfoundSize, OwnBoxSize},
        {control<FieldEdit>("Mouse_Over"), "", QSize(), OwnBoxSize},
        {control<FieldEdit>("On_Click"), "click.jpg", ClickSize, OwnBoxSize},
        {control<FieldEdit>("HighLight"), "notes.txt", NotfoundSize, OwnBoxSize},
        {control<FieldEdit>("Btn_Bg"), "click.jpg", ClickSize, OwnBoxSize},
        {control<FieldEdit>("Link_To"), "home.gif", JsiconSize, withBorder(JsiconSize)},
        {control<FieldEdit>("Status_Bar_Text"), "home.gif", JsiconSize, withBorder(JsiconSize)},
        {control<FieldEdit>("Img_Width"), "home.gif", JsiconSize, withBorder(JsiconSize)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.field->objectName().toStdString() + " " + row.text.toStdString());
        findPart<ImageDialogsController>(&window).showDefaultPreview();
        row.field->setText(row.text);
        focusFrom(row.field);
        EXPECT_EQ(previewPicture(), row.expectedPreview);
        EXPECT_EQ(previewBox(), row.expectedBox);
    }
}

// Bare names resolve against the folder of the last choice, so pictures from an earlier
// folder preview as "notfound.jpg".
TEST_F(ImageDialogs, PicturesFromTwoFoldersPreviewTheFirstAsNotfound)
{
    browse(NormalImage, placePicture("home.gif", "first"));
    browse(MouseOver, placePicture("over.gif", "second"));

    focusFrom(control<FieldEdit>("Normal_Button"));
    EXPECT_EQ(previewPicture(), NotfoundSize);
    focusFrom(control<FieldEdit>("Mouse_Over"));
    EXPECT_EQ(previewPicture(), OverSize);
}

// Without "notfound.jpg" a missing picture leaves the box empty at its own size.
TEST_F(ImageDialogs, MissingFallbackLeavesTheBoxEmpty)
{
    QFile::remove(appDir.filePath("notfound.jpg"));
    control<FieldEdit>("Mouse_Over")->setText("missing.gif");
    focusFrom(control<FieldEdit>("Mouse_Over"));
    EXPECT_EQ(previewPicture(), QSize());
    EXPECT_EQ(previewBox(), OwnBoxSize);
}

// A double-click on the preview, or the focus leaving it, brings back the default picture at
// the size it gives the box.
TEST_F(ImageDialogs, DefaultPictureOnDoubleClickAndFocusLoss)
{
    placePicture("home.gif");
    control<FieldEdit>("Normal_Button")->setText("home.gif");
    focusFrom(control<FieldEdit>("Normal_Button"));
    ASSERT_EQ(previewPicture(), HomeSize);
    QTest::mouseDClick(control<PreviewBox>("Image_Preview"), Qt::LeftButton);
    EXPECT_EQ(previewPicture(), JsiconSize);
    EXPECT_EQ(previewBox(), withBorder(JsiconSize));

    control<PreviewBox>("Image_Preview")->showNothing();
    control<PreviewBox>("Image_Preview")->resetSize();
    QTest::mouseClick(control<PreviewBox>("Image_Preview"), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), control<PreviewBox>("Image_Preview"));
    control<QListView>("List_buttons")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(previewPicture(), JsiconSize);
    EXPECT_EQ(previewBox(), withBorder(JsiconSize));
}

// The window coming back to the front after another window is no new focus for a field and
// no loss of it for the preview: the picture a dialog left stays.
TEST_F(ImageDialogs, ReactivatedWindowKeepsThePreview)
{
    placePicture("home.gif");
    control<FieldEdit>("Normal_Button")->setText("home.gif");
    for (QWidget *focused : {static_cast<QWidget *>(control<FieldEdit>("Normal_Button")),
                             static_cast<QWidget *>(control<PreviewBox>("Image_Preview"))}) {
        SCOPED_TRACE(focused->objectName().toStdString());
        focusFrom(control<FieldEdit>("Normal_Button"));
        if (focused == control<PreviewBox>("Image_Preview"))
            QTest::mouseClick(control<PreviewBox>("Image_Preview"), Qt::LeftButton);
        browse(MouseOver, placePicture("over.gif"));
        ASSERT_EQ(QApplication::focusWidget(), focused);
        ASSERT_EQ(previewPicture(), OverSize);

        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(QApplication::focusWidget(), focused);
        EXPECT_EQ(previewPicture(), OverSize);
    }
}
