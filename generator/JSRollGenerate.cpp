// The write-code and live-test actions of the main window.
#include "editor/JSRoll.h"

#include "desktop/DesktopServices.h"
#include "editor/ClickablePicture.h"
#include "generator/FileExists.h"
#include "generator/GenerationRun.h"
#include "generator/LiveTestServer.h"

#include <QDir>
#include <QFileInfo>

void JSRoll::connectGenerator()
{
    connect(Btn_WriteCode2, &ClickablePicture::clicked, this, &JSRoll::Btn_WriteCode2_Click);
    connect(Img_Clipboard, &ClickablePicture::clicked, this, &JSRoll::Img_Clipboard_Click);
}

void JSRoll::Btn_WriteCode2_Click()
{
    runGeneration();
}

void JSRoll::runGeneration()
{
    if (!LiveTest && FileExists(QString(), QStringLiteral("Index.htm"))) {
        const MessageAnswer answer =
            m_services.messageBox(this, QString::fromUtf8(OverwriteQuestion), MessageButtons::YesNo,
                                  QString::fromUtf8(OverwriteTitle));
        if (answer != MessageAnswer::Yes)
            return;
    }

    const QList<PageFailure> failures = writePages(QString(), generatedPages(description(), LiveTest));

    const QString entryPage = entryPageName(LiveTest);
    const bool entryWritten = std::none_of(failures.begin(), failures.end(), [&](const PageFailure &failure) {
        return failure.file == entryPage;
    });
    const QString entryPath = QFileInfo(entryPage).absoluteFilePath();
    if (LiveTest && entryWritten && !m_liveTestPages.contains(entryPath))
        m_liveTestPages << entryPath;

    if (!failures.isEmpty())
        m_services.messageBox(this, failureReport(failures), MessageButtons::Ok);
    else if (!LiveTest)
        m_services.messageBox(this, QString::fromUtf8(CompletionMessage), MessageButtons::Ok);
}

void JSRoll::Img_Clipboard_Click()
{
    LiveTest = true;
    runGeneration();
    LiveTest = false;
    m_services.openInDefaultApplication(this, liveTestAddress(), QString());
}

QString JSRoll::liveTestAddress()
{
    if (!m_liveTestServer)
        m_liveTestServer = new LiveTestServer(this);
    if (!m_liveTestServer->start())
        return entryPageName(true);
    m_liveTestServer->serveFolder(QDir::currentPath());
    return m_liveTestServer->openingPage(entryPageName(true));
}
