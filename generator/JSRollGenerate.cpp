// The write-code and live-test actions of the main window.
#include "editor/JSRoll.h"

#include "desktop/DesktopServices.h"
#include "files/FileExists.h"
#include "generator/GenerationRun.h"
#include "generator/LivePreview.h"
#include "generator/LiveTestServer.h"
#include "generator/ModernPagesToggle.h"
#include "generator/PageStyleSetting.h"
#include "generator/PagesFolderTip.h"
#include "widgets/ClickablePicture.h"
#include "widgets/FieldEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

void JSRoll::connectGenerator()
{
    connect(Btn_WriteCode, &ClickablePicture::clicked, this, &JSRoll::Btn_WriteCode_Click);
    connect(Btn_WriteCode2, &ClickablePicture::clicked, this, &JSRoll::Btn_WriteCode2_Click);
    connect(Img_Clipboard, &ClickablePicture::clicked, this, &JSRoll::Img_Clipboard_Click);
    auto *folderTip = new PagesFolderTip(this);
    Btn_WriteCode->installEventFilter(folderTip);
    Btn_WriteCode2->installEventFilter(folderTip);

    PagesStyle = savedPageStyle();
    Modern_Pages = createModernPagesToggle(this, Frm_Frames[2], PagesStyle == PageStyle::Modern);
    connect(Modern_Pages, &QPushButton::toggled, this, &JSRoll::Modern_Pages_Click);
}

// What the description is made of: the fields, the list, the switches, the placement, the frame
// layout and the page style; the colour caption calls in itself. A signal that leaves the
// description as it was costs a look at the pages, never a write. The signals reach the preview
// itself: the list's model still signals while the window's children go.
void JSRoll::connectLivePreview()
{
    LivePreview *preview = m_livePreview;
    for (FieldEdit *field : buttonFields())
        connect(field, &QLineEdit::textChanged, preview, &LivePreview::descriptionChanged);
    connect(Btn_Bg, &QLineEdit::textChanged, preview, &LivePreview::descriptionChanged);
    const QAbstractItemModel *names = List_buttons->model();
    connect(names, &QAbstractItemModel::rowsInserted, preview, &LivePreview::descriptionChanged);
    connect(names, &QAbstractItemModel::rowsRemoved, preview, &LivePreview::descriptionChanged);
    connect(names, &QAbstractItemModel::rowsMoved, preview, &LivePreview::descriptionChanged);
    connect(names, &QAbstractItemModel::dataChanged, preview, &LivePreview::descriptionChanged);
    connect(names, &QAbstractItemModel::modelReset, preview, &LivePreview::descriptionChanged);
    for (QAbstractButton *toggle : std::initializer_list<QAbstractButton *>{
             Vert_Hor, No_Highlight, No_On_Click, No_Status_Bar, Modern_Pages, Frm_Frames[0], Frm_Frames[1],
             Frm_Frames[2], Frm_Frames[3]})
        connect(toggle, &QAbstractButton::toggled, preview, &LivePreview::descriptionChanged);
}

void JSRoll::descriptionEdited()
{
    if (m_livePreview)
        m_livePreview->descriptionChanged();
}

// The twin takes the clicks once a mouse move has shown it; a click that no move came before,
// as right after a dialog closed, reaches the picture beneath.
void JSRoll::Btn_WriteCode_Click()
{
    runGeneration();
}

void JSRoll::Btn_WriteCode2_Click()
{
    runGeneration();
}

bool JSRoll::runGeneration()
{
    if (!checkBeforeWriting())
        return false;

    if (!LiveTest && FileExists(QString(), QStringLiteral("Index.htm"))) {
        const MessageAnswer answer =
            m_services.messageBox(this, QString::fromUtf8(OverwriteQuestion), MessageButtons::YesNo,
                                  QString::fromUtf8(OverwriteTitle));
        if (answer != MessageAnswer::Yes)
            return false;
    }

    const QList<PageFailure> failures =
        writePages(QString(), generatedPages(description(), LiveTest, PagesStyle));

    const QString entryPath = QFileInfo(entryPageName(LiveTest)).absoluteFilePath();
    if (LiveTest && entryPageWritten(failures, LiveTest) && !m_liveTestPages.contains(entryPath))
        m_liveTestPages << entryPath;

    if (!failures.isEmpty())
        m_services.messageBox(this, failureReport(failures), MessageButtons::Ok);
    else if (!LiveTest)
        m_services.messageBox(this, QString::fromUtf8(CompletionMessage), MessageButtons::Ok);
    return failures.isEmpty();
}

void JSRoll::Modern_Pages_Click()
{
    PagesStyle = Modern_Pages->isChecked() ? PageStyle::Modern : PageStyle::Classic;
    savePageStyle(PagesStyle);
}

void JSRoll::Img_Clipboard_Click()
{
    LiveTest = true;
    const bool written = runGeneration();
    LiveTest = false;
    // After a failed write the browser would show an old page, or none.
    if (written)
        m_services.openInDefaultApplication(this, liveTestAddress(), QString());
}

QString JSRoll::liveTestAddress()
{
    if (!m_liveTestServer) {
        m_liveTestServer = new LiveTestServer(this);
        // The pages go where a live test would write them now: the current directory.
        const auto pages = [this] {
            return std::optional<LivePages>(
                {QDir::currentPath(), generatedPages(description(), true, PagesStyle)});
        };
        m_livePreview = new LivePreview(*m_liveTestServer, pages, LivePreview::When::WhileAPageFollows, this);
        connect(m_livePreview, &LivePreview::updated, this,
                [this](const QString &folder, const QList<PageFailure> &failures) {
                    const QString entryPath = QDir(folder).filePath(entryPageName(true));
                    if (entryPageWritten(failures, true) && !m_liveTestPages.contains(entryPath))
                        m_liveTestPages << entryPath;
                });
        connectLivePreview();
    }
    if (!m_liveTestServer->start())
        return entryPageName(true);
    m_liveTestServer->serveFolder(QDir::currentPath());
    return m_liveTestServer->openingPage(entryPageName(true));
}
