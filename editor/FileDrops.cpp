/*
 * Turns files dropped on the main window into clicks on its own controls, with the file dialog
 * answered beforehand by the dropped file. The event filter sees the drags over the watched
 * widgets, reduces them to local files and asks for a reaction by target and file kind; an empty
 * reaction refuses the drag. On the drop itself the reaction is queued and runs after the event.
 * Controls are found by object name, so they must exist before the constructor runs.
 */
#include "editor/FileDrops.h"

#include "desktop/SharedDialog.h"
#include "model/ButtonPictures.h"
#include "model/MenuModel.h"
#include "widgets/ClickablePicture.h"

#include <QAbstractButton>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>

#include <algorithm>
#include <map>

namespace {
enum class Kind { Picture, Page };

// The fields that a dialog fills, with the Browse button that opens it.
struct DialogField {
    const char *field;
    const char *browse;
    Kind kind;
};

// The names must equal the object names EditorPanel gives. A field without a row here, such as the
// status text, is still watched but takes nothing except a scheme.
const DialogField DialogFields[] = {
    {"Normal_Button", "Btn_NormBtn_Browse", Kind::Picture},
    {"Mouse_Over", "Btn_MouseOver_Browse", Kind::Picture},
    {"On_Click", "Btn_OnClick_Browse", Kind::Picture},
    {"HighLight", "Btn_Highlight_Browse", Kind::Picture},
    {"Btn_Bg", "Btn_Bg_Image", Kind::Picture},
    {"Link_To", "Btn_LinkTo_Browse", Kind::Page},
};

const QString ListName = QStringLiteral("List_buttons");

bool hasSuffix(const QString &file, const QStringList &suffixes)
{
    // Compares the part after the last dot, in lower case: Photo.v2.PNG gives png. The list passed
    // in must therefore be in lower case.
    return suffixes.contains(QFileInfo(file).suffix().toLower());
}

// The kinds the preview shows.
bool isPicture(const QString &file)
{
    // The formats depend on the image plugins Qt finds at run time. The name decides; the contents
    // are not read.
    QStringList suffixes;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        suffixes << QString::fromLatin1(format).toLower();
    return hasSuffix(file, suffixes);
}

bool fits(const QString &file, Kind kind)
{
    return kind == Kind::Picture ? isPicture(file) : hasSuffix(file, {"htm", "html"});
}

bool isScheme(const QString &file)
{
    return hasSuffix(file, {"zlk"});
}

// The dropped files, or none when anything dropped is not a local file.
QStringList localFiles(const QMimeData &data)
{
    QStringList files;
    for (const QUrl &url : data.urls()) {
        // One folder or remote address empties the whole answer, so a mixed drop is refused rather
        // than taken in part.
        if (!url.isLocalFile() || QFileInfo(url.toLocalFile()).isDir())
            return {};
        files << url.toLocalFile();
    }
    return files;
}

void clickControl(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->click();
    else if (auto *picture = qobject_cast<ClickablePicture *>(control))
        picture->click();
}
} // namespace

FileDrops::FileDrops(QWidget *window, SharedDialog &dialog, MenuModel &model)
    : QObject(window), m_window(window), m_dialog(dialog), m_model(model)
{
    watch(window);
    for (const DialogField &target : DialogFields)
        watch(window->findChild<QWidget *>(QString::fromLatin1(target.browse)));
    // Every field, so that no dropped file's address is typed into one.
    for (QLineEdit *field : window->findChildren<QLineEdit *>())
        watch(field);
    // The drag events of a scroll area arrive at its viewport, so the filter goes there.
    if (auto *list = window->findChild<QListView *>(ListName)) {
        list->setAcceptDrops(true);
        watch(list->viewport());
    }
}

void FileDrops::watch(QWidget *target)
{
    if (!target)
        return;
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

void FileDrops::clickAnswered(const QString &control, const QString &file) const
{
    QWidget *target = m_window->findChild<QWidget *>(control);
    m_dialog.withOpenAnswered(file, [target] { clickControl(target); });
}

std::function<void()> FileDrops::reaction(const QObject *target, const QStringList &files) const
{
    // Tested before the target, so a single scheme is taken on whichever watched widget it lands.
    // A lone png on Link_To passes every test below and is refused.
    if (files.size() == 1 && isScheme(files[0]))
        return [this, file = files[0]] { clickAnswered(QStringLiteral("Img_OpenScheme"), file); };
    for (const DialogField &dialog : DialogFields) {
        const bool mine = target->objectName() == QLatin1String(dialog.field) ||
                          target->objectName() == QLatin1String(dialog.browse);
        if (mine && files.size() == 1 && fits(files[0], dialog.kind))
            return [this, browse = QString::fromLatin1(dialog.browse), file = files[0]] {
                clickAnswered(browse, file);
            };
    }
    // The watched object is the viewport, whose parent is the list. The window may have no parent,
    // hence the null test.
    const bool onList = target->parent() && target->parent()->objectName() == ListName;
    // all_of is true for an empty list, so emptiness needs its own test.
    if (onList && !files.isEmpty() && std::all_of(files.begin(), files.end(), isPicture))
        return [this, files] { addButtons(files); };
    return {};
}

bool FileDrops::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove &&
        event->type() != QEvent::Drop)
        return false;
    // Drag enter and move events derive from QDropEvent, so one cast serves the three types.
    auto *drop = static_cast<QDropEvent *>(event);
    // Texts dragged between fields stay Qt's own.
    if (!drop->mimeData()->hasUrls())
        return false;
    // The reaction holds copies of the file names, so it can run after the event and its data are
    // gone.
    const std::function<void()> react = reaction(watched, localFiles(*drop->mimeData()));
    if (!react) {
        // A refused event still counts as handled, or a line edit would go on to insert the
        // address as text.
        drop->ignore();
        return true;
    }
    // The files stay where they are, whatever the source offers first.
    if (drop->possibleActions() & Qt::CopyAction)
        drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // Once the drop is over: a question or dialog inside it would keep the source waiting.
    if (event->type() == QEvent::Drop)
        QMetaObject::invokeMethod(this, react, Qt::QueuedConnection);
    return true;
}

// Each button as the add makes it, named after its pictures, which each go through their own
// dialog's steps; when the list is full, the add says so once and the rest stay out.
void FileDrops::addButtons(const QStringList &pictures) const
{
    std::map<QString, QStringList> pickedIn;
    // The map sorts by path, while this list keeps the order of first appearance: b/x, a/y, b/z
    // gives b, then a, with x and z together under b.
    QStringList folders;
    for (const QString &picture : pictures) {
        const QFileInfo info(picture);
        if (!pickedIn.count(info.absolutePath()))
            folders << info.absolutePath();
        pickedIn[info.absolutePath()] << info.fileName();
    }
    for (const QString &folder : std::as_const(folders)) {
        QStringList beside;
        for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
            if (isPicture(name))
                beside << name;
        }
        for (const ButtonPictures &button : buttonPictures(pickedIn[folder], beside)) {
            // An unchanged count is how a refused add shows. The return gives up the remaining
            // folders as well.
            const int before = m_model.count();
            clickControl(m_window->findChild<QWidget *>(QStringLiteral("Btn_Add")));
            if (m_model.count() == before)
                return;
            // Relies on the add leaving the new button selected, since the name goes to the
            // selected row.
            m_model.renameButton(m_model.selectedRow(), button.name);
            const std::pair<const QString *, const char *> parts[] = {
                {&button.normal, "Btn_NormBtn_Browse"},
                {&button.over, "Btn_MouseOver_Browse"},
                {&button.click, "Btn_OnClick_Browse"},
                {&button.highlight, "Btn_Highlight_Browse"},
            };
            // An empty name means the button has no such picture, and that Browse button is not
            // clicked.
            for (const auto &[file, browse] : parts) {
                if (!file->isEmpty())
                    clickAnswered(QString::fromLatin1(browse), QDir(folder).filePath(*file));
            }
        }
    }
}
