/*
 * Runs page generation from the main window, both the normal kind and the live test. Both go
 * through runGeneration; a live test then starts the server and opens its page, after which a
 * LivePreview asks for fresh pages through a callback as the menu changes. All of them share
 * m_pagesStyle. Scratch pages are recorded per folder, so that endLiveTests can remove them.
 */
#include "live/GenerationController.h"

#include "desktop/DesktopServices.h"
#include "files/FileExists.h"
#include "live/LivePreview.h"
#include "live/LiveTestFiles.h"
#include "live/LiveTestServer.h"
#include "live/PagesFolderTip.h"
#include "live/StopSignals.h"
#include "model/PageOptions.h"
#include "pages/GenerationRun.h"
#include "pages/PageStyleSetting.h"
#include "widgets/ClickablePicture.h"
#include "widgets/TipLines.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

#include <algorithm>
#include <memory>

GenerationController::GenerationController(const GenerationPanel &panel, const MenuModel &model,
                                           const PageOptions &options, CheckBeforeWriting checkBeforeWriting,
                                           CheckFindings checkFindings, DrawPicturesFirst drawPicturesFirst,
                                           DesktopServices &services, QWidget *mainWindow)
    : QObject(mainWindow), m_panel(panel), m_model(model), m_options(options),
      m_checkBeforeWriting(std::move(checkBeforeWriting)), m_checkFindings(std::move(checkFindings)),
      m_drawPicturesFirst(std::move(drawPicturesFirst)),
      m_services(services), m_mainWindow(mainWindow),
      m_pagesStyle(savedPageStyle())
{
    // The twin takes the clicks once a mouse move has shown it; a click that no move came before,
    // as right after a dialog closed, reaches the picture beneath.
    for (ClickablePicture *write : {m_panel.writePagesPicture, m_panel.writePagesHoverPicture})
        connect(write, &ClickablePicture::clicked, this, &GenerationController::generatePages);
    connect(m_panel.liveTestPicture, &ClickablePicture::clicked, this, &GenerationController::runLiveTest);
    // Set before the signal is connected, so showing the saved style does not run choosePageStyle
    // and save it again.
    m_panel.modernPagesToggle->setChecked(m_pagesStyle == PageStyle::Modern);
    connect(m_panel.modernPagesToggle, &QPushButton::toggled, this, &GenerationController::choosePageStyle);
    addTipLine(m_panel.writePagesPicture, pagesFolderLine);
    addTipLine(m_panel.writePagesHoverPicture, pagesFolderLine);
}

// The server stops before its files go. The server object stays and the list is emptied, so a
// later live test starts it again and claims its folder anew.
void GenerationController::endLiveTests()
{
    if (m_liveTestServer)
        m_liveTestServer->stop();
    for (const std::unique_ptr<ScratchPages> &pages : m_liveTestPages)
        pages->remove();
    m_liveTestPages.clear();
}

void GenerationController::generatePages()
{
    runGeneration(false);
}

// The steps stand in order of need: pictures, check, question, claim, writing. Nothing of the page
// set is written until the earlier ones have passed, and each refusal returns false, which keeps
// runLiveTest from opening a browser.
bool GenerationController::runGeneration(bool liveTest)
{
    // The check reads the pictures the run names.
    if (const std::optional<QString> failure = m_drawPicturesFirst()) {
        m_services.messageBox(m_mainWindow, *failure, MessageButtons::Ok);
        return false;
    }
    // The live test never asks: its page shows the findings.
    if (!liveTest && !m_checkBeforeWriting(m_pagesStyle))
        return false;

    // A live test writes its entry page as "~index.htm", so the question about index.htm does not
    // concern it.
    if (!liveTest && FileExists(QString(), QStringLiteral("Index.htm"))) {
        const MessageAnswer answer =
            m_services.messageBox(m_mainWindow, QString::fromUtf8(OverwriteQuestion), MessageButtons::YesNo,
                                  QString::fromUtf8(OverwriteTitle));
        if (answer != MessageAnswer::Yes)
            return false;
    }

    QString refusal;
    // The folder is claimed before writing, so a live test writes no pages where another process
    // holds the scratch pages. A normal run has no scratch and leaves the pointer null.
    ScratchPages *scratch = liveTest ? scratchPagesIn(QDir::currentPath(), &refusal) : nullptr;
    if (liveTest && !scratch) {
        m_services.messageBox(m_mainWindow, refusal, MessageButtons::Ok);
        return false;
    }
    const QList<PageFile> pages = generatedPages(describeMenu(m_model, m_options), liveTest, m_pagesStyle);
    const QList<PageFailure> failures = writePages(QString(), pages);

    // Recorded only when the whole list went through without a failure.
    if (scratch && failures.isEmpty())
        scratch->written(pages);

    // A live test that succeeds says nothing, as the browser opening is its sign; failures are
    // reported in both kinds of run.
    if (!failures.isEmpty())
        m_services.messageBox(m_mainWindow, failureReport(failures), MessageButtons::Ok);
    else if (!liveTest)
        m_services.messageBox(m_mainWindow, QString::fromUtf8(CompletionMessage), MessageButtons::Ok);
    return failures.isEmpty();
}

// Runs at each change of the toggle, by click or by code, and reads the style from the toggle so
// that the two agree.
void GenerationController::choosePageStyle()
{
    m_pagesStyle = m_panel.modernPagesToggle->isChecked() ? PageStyle::Modern : PageStyle::Classic;
    if (m_keepStyleChoice)
        savePageStyle(m_pagesStyle);
    // Lets an open live-test page follow the new style.
    descriptionChanged();
}

// setChecked emits toggled at once when the state changes, so choosePageStyle runs between the two
// flag lines: it takes the style but skips saving it. With Classic saved and a Modern menu, this
// run uses Modern and the setting stays Classic. If the toggle already matches, no signal comes
// and none is needed.
void GenerationController::useMenuPageStyle(PageStyle style)
{
    m_keepStyleChoice = false;
    m_panel.modernPagesToggle->setChecked(style == PageStyle::Modern);
    m_keepStyleChoice = true;
}

void GenerationController::descriptionChanged()
{
    // There is no preview before the first live test.
    if (m_livePreview)
        m_livePreview->descriptionChanged();
}

// Sends an array with one object per group, each holding its heading and a list of findings with
// "error" and "text". The server must exist by now; both callers run after liveTestAddress has
// made it.
void GenerationController::showFindings()
{
    QJsonArray groups;
    for (const FindingGroup &group : m_checkFindings(m_pagesStyle)) {
        QJsonArray findings;
        for (const ListedFinding &finding : group.findings)
            findings.append(QJsonObject{{"error", finding.error}, {"text", finding.text}});
        groups.append(QJsonObject{{"heading", group.heading}, {"findings", findings}});
    }
    m_liveTestServer->setFindings(QJsonDocument(groups).toJson(QJsonDocument::Compact));
}

// Returns the folder's existing claim or makes a new one. The pointer stays valid as the list
// grows, since the list holds unique_ptrs, but endLiveTests ends its life.
ScratchPages *GenerationController::scratchPagesIn(const QString &folder, QString *refusal)
{
    const auto known = std::find_if(
        m_liveTestPages.begin(), m_liveTestPages.end(),
        [&](const std::unique_ptr<ScratchPages> &scratch) { return scratch->folder() == folder; });
    if (known != m_liveTestPages.end())
        return known->get();
    // The signal handling is set up before the first claim, so that a claim does not exist without
    // it.
    if (!m_stopSignals) {
        m_stopSignals = new StopSignals(this);
        connect(m_stopSignals, &StopSignals::received, this, [this](int signal) {
            // The removal has to come first, as the process is not expected to go on after dieOf.
            endLiveTests();
            StopSignals::dieOf(signal);
        });
    }
    auto claimed = std::make_unique<ScratchPages>(folder);
    // A failed claim is dropped and not listed, so the next call tries again. Callers that pass no
    // refusal just get null.
    if (!claimed->isClaimed()) {
        if (refusal)
            *refusal = scratchPagesHeldMessage(*claimed);
        return nullptr;
    }
    return m_liveTestPages.emplace_back(std::move(claimed)).get();
}

void GenerationController::runLiveTest()
{
    // After a failed write the browser would show an old page, or none.
    if (runGeneration(true))
        m_services.openInDefaultApplication(m_mainWindow, liveTestAddress(), QString());
}

// The server, the preview and their connections are made once, at the first live test; what
// follows that block runs each time, because the server may have been stopped or the current
// folder may have changed since.
QString GenerationController::liveTestAddress()
{
    if (!m_liveTestServer) {
        m_liveTestServer = new LiveTestServer(this);
        // Shared by both lambdas, which outlive this call: the first stores the pages it hands
        // over, and the second records them once they are written.
        auto latest = std::make_shared<QList<PageFile>>();
        const auto pages = [this, latest]() -> std::optional<LivePages> {
            // A page that names a picture it lacks shows a hole: the run goes on, the
            // findings tell of it.
            m_drawPicturesFirst();
            // After the drawing, so that the findings reflect the pictures as they are now.
            showFindings();
            // No pages are handed over while another process holds the folder.
            if (!scratchPagesIn(QDir::currentPath()))
                return std::nullopt;
            *latest = generatedPages(describeMenu(m_model, m_options), true, m_pagesStyle);
            return LivePages{QDir::currentPath(), *latest};
        };
        m_livePreview = new LivePreview(*m_liveTestServer, pages, LivePreview::When::WhileAPageFollows,
                                        LivePreview::TypingQuiet, systemClock(), this);
        connect(m_livePreview, &LivePreview::updated, this,
                [this, latest](const QString &folder, const QList<PageFailure> &failures) {
                    // The folder comes with the signal, since the current folder may have moved on
                    // after the pages were made.
                    if (ScratchPages *scratch = scratchPagesIn(folder); scratch && failures.isEmpty())
                        scratch->written(*latest);
                });
    }
    // start() returns true at once when already listening. If it fails, the bare name "~index.htm"
    // is returned, and the page opens as a file.
    if (!m_liveTestServer->start())
        return entryPageName(true);
    m_liveTestServer->serveFolder(QDir::currentPath());
    showFindings();
    const QString opening = m_liveTestServer->openingPage(entryPageName(true));
    // The forwarding page holds the secret address: one left by a kill goes with the others.
    if (ScratchPages *scratch = scratchPagesIn(QDir::currentPath()))
        scratch->writtenFile(QString::fromLatin1(ForwardingPageName));
    return opening;
}
