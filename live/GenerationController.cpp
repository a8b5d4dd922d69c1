#include "live/GenerationController.h"

#include "desktop/DesktopServices.h"
#include "files/FileExists.h"
#include "live/LivePreview.h"
#include "live/LiveTestServer.h"
#include "live/PagesFolderTip.h"
#include "model/PageOptions.h"
#include "pages/GenerationRun.h"
#include "pages/PageStyleSetting.h"
#include "widgets/ClickablePicture.h"
#include "widgets/TipLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>

GenerationController::GenerationController(const GenerationPanel &panel, const MenuModel &model,
                                           const PageOptions &options, CheckBeforeWriting checkBeforeWriting,
                                           DesktopServices &services, QWidget *mainWindow)
    : QObject(mainWindow), m_panel(panel), m_model(model), m_options(options),
      m_checkBeforeWriting(std::move(checkBeforeWriting)), m_services(services), m_mainWindow(mainWindow),
      m_pagesStyle(savedPageStyle())
{
    // The twin takes the clicks once a mouse move has shown it; a click that no move came before,
    // as right after a dialog closed, reaches the picture beneath.
    for (ClickablePicture *write : {m_panel.writePagesPicture, m_panel.writePagesHoverPicture})
        connect(write, &ClickablePicture::clicked, this, &GenerationController::generatePages);
    connect(m_panel.liveTestPicture, &ClickablePicture::clicked, this, &GenerationController::runLiveTest);
    m_panel.modernPagesToggle->setChecked(m_pagesStyle == PageStyle::Modern);
    connect(m_panel.modernPagesToggle, &QPushButton::toggled, this, &GenerationController::choosePageStyle);
    addTipLine(m_panel.writePagesPicture, pagesFolderLine);
    addTipLine(m_panel.writePagesHoverPicture, pagesFolderLine);
}

void GenerationController::endLiveTests()
{
    if (m_liveTestServer)
        m_liveTestServer->stop();
    for (const QString &page : std::as_const(m_liveTestPages))
        QFile::remove(page);
    m_liveTestPages.clear();
}

void GenerationController::generatePages()
{
    runGeneration(false);
}

bool GenerationController::runGeneration(bool liveTest)
{
    if (!m_checkBeforeWriting(m_pagesStyle))
        return false;

    if (!liveTest && FileExists(QString(), QStringLiteral("Index.htm"))) {
        const MessageAnswer answer =
            m_services.messageBox(m_mainWindow, QString::fromUtf8(OverwriteQuestion), MessageButtons::YesNo,
                                  QString::fromUtf8(OverwriteTitle));
        if (answer != MessageAnswer::Yes)
            return false;
    }

    const QList<PageFailure> failures =
        writePages(QString(), generatedPages(describeMenu(m_model, m_options), liveTest, m_pagesStyle));

    if (liveTest && entryPageWritten(failures, liveTest))
        liveTestPageWritten(QFileInfo(entryPageName(liveTest)).absoluteFilePath());

    if (!failures.isEmpty())
        m_services.messageBox(m_mainWindow, failureReport(failures), MessageButtons::Ok);
    else if (!liveTest)
        m_services.messageBox(m_mainWindow, QString::fromUtf8(CompletionMessage), MessageButtons::Ok);
    return failures.isEmpty();
}

void GenerationController::choosePageStyle()
{
    m_pagesStyle = m_panel.modernPagesToggle->isChecked() ? PageStyle::Modern : PageStyle::Classic;
    if (m_keepStyleChoice)
        savePageStyle(m_pagesStyle);
    descriptionChanged();
}

void GenerationController::useMenuPageStyle(PageStyle style)
{
    m_keepStyleChoice = false;
    m_panel.modernPagesToggle->setChecked(style == PageStyle::Modern);
    m_keepStyleChoice = true;
}

void GenerationController::descriptionChanged()
{
    if (m_livePreview)
        m_livePreview->descriptionChanged();
}

void GenerationController::liveTestPageWritten(const QString &path)
{
    if (!m_liveTestPages.contains(path))
        m_liveTestPages << path;
}

void GenerationController::runLiveTest()
{
    // After a failed write the browser would show an old page, or none.
    if (runGeneration(true))
        m_services.openInDefaultApplication(m_mainWindow, liveTestAddress(), QString());
}

QString GenerationController::liveTestAddress()
{
    if (!m_liveTestServer) {
        m_liveTestServer = new LiveTestServer(this);
        const auto pages = [this] {
            return std::optional<LivePages>(
                {QDir::currentPath(), generatedPages(describeMenu(m_model, m_options), true, m_pagesStyle)});
        };
        m_livePreview = new LivePreview(*m_liveTestServer, pages, LivePreview::When::WhileAPageFollows,
                                        LivePreview::TypingQuiet, systemClock(), this);
        connect(m_livePreview, &LivePreview::updated, this,
                [this](const QString &folder, const QList<PageFailure> &failures) {
                    if (entryPageWritten(failures, true))
                        liveTestPageWritten(QDir(folder).filePath(entryPageName(true)));
                });
    }
    if (!m_liveTestServer->start())
        return entryPageName(true);
    m_liveTestServer->serveFolder(QDir::currentPath());
    return m_liveTestServer->openingPage(entryPageName(true));
}
