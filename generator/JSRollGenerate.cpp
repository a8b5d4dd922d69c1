// The write-code and live-test actions of the main window.
#include "editor/JSRoll.h"

#include "desktop/DesktopServices.h"
#include "files/FileExists.h"
#include "generator/GenerationRun.h"
#include "generator/LiveTestServer.h"
#include "generator/ModernPagesToggle.h"
#include "generator/PageStyleSetting.h"
#include "generator/PagesFolderTip.h"
#include "widgets/ClickablePicture.h"
#include "widgets/TipLines.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

// Wires the three pictures to their slots and adds the Modern toggle.
void JSRoll::connectGenerator()
{
    connect(Btn_WriteCode, &ClickablePicture::clicked, this, &JSRoll::Btn_WriteCode_Click);
    connect(Btn_WriteCode2, &ClickablePicture::clicked, this, &JSRoll::Btn_WriteCode2_Click);
    connect(Img_Clipboard, &ClickablePicture::clicked, this, &JSRoll::Img_Clipboard_Click);
    addTipLine(Btn_WriteCode, pagesFolderLine);
    addTipLine(Btn_WriteCode2, pagesFolderLine);

    // The saved style is read first because the toggle is created in that state; its signal is
    // connected last, so only later changes reach Modern_Pages_Click.
    PagesStyle = savedPageStyle();
    Modern_Pages = createModernPagesToggle(this, Frm_Frames[2], PagesStyle == PageStyle::Modern);
    connect(Modern_Pages, &QPushButton::toggled, this, &JSRoll::Modern_Pages_Click);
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

// Writes the pages into the current directory and returns true only when none failed. The LiveTest
// member tells it which kind of run this is; a refused check or question returns false before any
// page is touched.
bool JSRoll::runGeneration()
{
    if (!checkBeforeWriting())
        return false;

    // A live test writes "~index.htm", so there is no index.htm to ask about.
    if (!LiveTest && FileExists(QString(), QStringLiteral("Index.htm"))) {
        const MessageAnswer answer =
            m_services.messageBox(this, QString::fromUtf8(OverwriteQuestion), MessageButtons::YesNo,
                                  QString::fromUtf8(OverwriteTitle));
        if (answer != MessageAnswer::Yes)
            return false;
    }

    const QList<PageFailure> failures =
        writePages(QString(), generatedPages(description(), LiveTest, PagesStyle));

    const QString entryPage = entryPageName(LiveTest);
    // Looks for the entry page alone: a failed companion page does not keep "~index.htm" from
    // being listed.
    const bool entryWritten = std::none_of(failures.begin(), failures.end(), [&](const PageFailure &failure) {
        return failure.file == entryPage;
    });
    // Made absolute now, while the current directory is still the one just written into; the list
    // holds each path once.
    const QString entryPath = QFileInfo(entryPage).absoluteFilePath();
    if (LiveTest && entryWritten && !m_liveTestPages.contains(entryPath))
        m_liveTestPages << entryPath;

    // One message at most: the failures in either kind of run, the completion only in a normal
    // one.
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
    // The flag is set for this one run and cleared before anything else happens. Left on, the next
    // write-code click would write "~index.htm" and skip the overwrite question.
    LiveTest = true;
    const bool written = runGeneration();
    LiveTest = false;
    // After a failed write the browser would show an old page, or none.
    if (written)
        m_services.openInDefaultApplication(this, liveTestAddress(), QString());
}

QString JSRoll::liveTestAddress()
{
    // Made at the first live test and kept as a child of the window, so later tests use the same
    // server.
    if (!m_liveTestServer)
        m_liveTestServer = new LiveTestServer(this);
    // With no server running, the page is opened as a plain file by its name.
    if (!m_liveTestServer->start())
        return entryPageName(true);
    // Repeated for each test because the current directory may have changed since the last one.
    m_liveTestServer->serveFolder(QDir::currentPath());
    return m_liveTestServer->openingPage(entryPageName(true));
}
