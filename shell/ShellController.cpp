/*
 * Connects the banners and the credit, e-mail and help pictures to what they open, and sets up
 * hover texts and accessible names. The constructor does the wiring once; from then on clicks go
 * through openOutside() to the desktop services, and the timer drives showNextBanner(), which
 * keeps m_topBanner in step with the banners already hidden. The window's controls must exist
 * under their object names beforehand, because the tables look them up.
 */
#include "shell/ShellController.h"

#include "desktop/DesktopServices.h"
#include "shell/HoverExplainer.h"
#include "shell/OutsideLinks.h"
#include "shell/ScreenReaderTable.h"
#include "widgets/ClickablePicture.h"
#include "widgets/ExplanationLine.h"

#include <QTimer>

namespace {
// Where the opened application starts: a drive root, which this platform reads as the current
// folder, the current folder itself, or the application's own choice.
const QString DriveRoot = QStringLiteral("c:\\");
const QString CurrentFolder = QStringLiteral(".");
} // namespace

ShellController::ShellController(const ShellPanel &panel, DesktopServices &services, const QString &appFolder,
                                 QWidget *mainWindow)
    : QObject(mainWindow), m_panel(panel), m_services(services), m_appFolder(appFolder),
      m_mainWindow(mainWindow)
{
    const QList<HoverRow> rows = hoverTable(*mainWindow);
    // One size for all, at which the longest explanation still shows whole.
    m_panel.explanation->fitTexts(explanationTexts(rows));
    // The window is its parent and deletes it, so no pointer is kept here.
    new HoverExplainer(mainWindow, m_panel.explanation, rows);
    describeForScreenReaders(*mainWindow);

    connect(m_panel.bannerTimer, &QTimer::timeout, this, &ShellController::showNextBanner);
    for (std::size_t index = 0; index < m_panel.banners.size(); ++index)
        connect(m_panel.banners[index], &ClickablePicture::clicked, this,
                [this, index] { openBannerSite(int(index)); });
    for (ClickablePicture *credit : {m_panel.creditPicture, m_panel.creditHoverPicture})
        connect(credit, &ClickablePicture::clicked, this, &ShellController::openMakerSite);
    connect(m_panel.emailPicture, &ClickablePicture::clicked, this, [this] { mailMaker(DriveRoot); });
    connect(m_panel.emailHoverPicture, &ClickablePicture::clicked, this,
            [this] { mailMaker(CurrentFolder); });
    connect(m_panel.helpPicture, &ClickablePicture::clicked, this, &ShellController::openHelp);
    connect(m_panel.helpHoverPicture, &ClickablePicture::clicked, this, &ShellController::openOnlineHelp);
    // Without an argument, start() uses the interval already set on the timer.
    m_panel.bannerTimer->start();
}

// The strip of five stacked banners: the one on top shows, and every tick lifts it off.
void ShellController::showNextBanner()
{
    // The next banner is drawn before the current one is hidden, so it is ready when uncovered:
    // with m_topBanner at 1 that is banner 2, with 4 it is 5 % 5 = 0.
    m_panel.drawBanner(std::size_t(m_topBanner + 1) % m_panel.banners.size());
    m_panel.banners[std::size_t(m_topBanner)]->hide();
    ++m_topBanner;
    // Once the last banner has been hidden, all are shown again and the round restarts at banner
    // 0. This relies on BannerCount being equal to banners.size().
    if (m_topBanner == OutsideLinks::BannerCount) {
        for (ClickablePicture *banner : m_panel.banners)
            banner->show();
        m_topBanner = 0;
    }
    m_panel.explanation->explain(QString());
}

void ShellController::openOutside(const QString &item, const QString &workingFolder)
{
    m_services.openInDefaultApplication(m_mainWindow, item, workingFolder);
}

void ShellController::openBannerSite(int index)
{
    openOutside(OutsideLinks::bannerSite(index), DriveRoot);
}

void ShellController::openMakerSite()
{
    openOutside(OutsideLinks::makerSite(), DriveRoot);
}

void ShellController::mailMaker(const QString &workingFolder)
{
    openOutside(OutsideLinks::mailToMaker(), workingFolder);
}

void ShellController::openHelp()
{
    openOutside(OutsideLinks::helpStartPage(m_appFolder), CurrentFolder);
}

void ShellController::openOnlineHelp()
{
    openOutside(OutsideLinks::onlineHelpPage(m_appFolder), QString());
}
