/*
 * Gives the panel's widgets their behaviour. The constructor sets up the hover rows, connects the
 * timer and the clicks and starts the timer last; from then on the event loop calls the slots.
 * Each click slot pairs an address from OutsideLinks with a working folder and hands both to
 * openOutside, which alone calls the desktop services. The timer slot keeps BannerIndex in step
 * with the banners already hidden.
 */
#include "shell/ShellController.h"

#include "desktop/DesktopServices.h"
#include "shell/HoverExplainer.h"
#include "shell/OutsideLinks.h"
#include "widgets/ClickablePicture.h"
#include "widgets/ExplanationLine.h"
#include "widgets/FittingFont.h"

#include <QTimer>

namespace {
// Where the opened application starts: a drive root, which this platform reads as the current
// folder, the current folder itself, or the application's own choice.
const QString DriveRoot = QStringLiteral("c:\\");
const QString CurrentFolder = QStringLiteral(".");
} // namespace

// The services are kept by reference and must outlive this object, which the main window deletes
// as its QObject parent. The panel is copied, but the widgets its pointers name are shared.
ShellController::ShellController(const ShellPanel &panel, DesktopServices &services, const QString &appFolder,
                                 QWidget *mainWindow)
    : QObject(mainWindow), m_panel(panel), m_services(services), m_appFolder(appFolder),
      m_mainWindow(mainWindow)
{
    const QList<HoverRow> rows = hoverTable(*mainWindow);
    // One size for all, at which the longest explanation still shows whole.
    m_panel.Lbl_Explain->setFont(fittingFont(m_panel.Lbl_Explain, explanationTexts(rows)));
    new HoverExplainer(mainWindow, m_panel.Lbl_Explain, rows);

    connect(m_panel.Next_Banner, &QTimer::timeout, this, &ShellController::Next_Banner_Timer);
    for (std::size_t index = 0; index < m_panel.AnimatedGIF.size(); ++index)
        connect(m_panel.AnimatedGIF[index], &ClickablePicture::clicked, this,
                [this, index] { AnimatedGIF_Click(int(index)); });
    connect(m_panel.Tovrak, &ClickablePicture::clicked, this, &ShellController::Tovrak_Click);
    connect(m_panel.Tovrak2, &ClickablePicture::clicked, this, &ShellController::Tovrak2_Click);
    connect(m_panel.Email_Address, &ClickablePicture::clicked, this, &ShellController::Email_Address_Click);
    connect(m_panel.Email_Address2, &ClickablePicture::clicked, this, &ShellController::Email_Address2_Click);
    connect(m_panel.Btn_Help, &ClickablePicture::clicked, this, &ShellController::Btn_Help_Click);
    connect(m_panel.Btn_Help2, &ClickablePicture::clicked, this, &ShellController::Btn_Help2_Click);
    // The panel has set 15000 ms, so the first banner lifts after 15 seconds.
    m_panel.Next_Banner->start();
}

// The strip of five stacked banners: the one on top shows, and every tick lifts it off.
void ShellController::Next_Banner_Timer()
{
    m_panel.AnimatedGIF[std::size_t(BannerIndex)]->hide();
    ++BannerIndex;
    // Ticks at index 0 to 3 uncover the banner below. The tick at 4 hides the last one, shows all
    // five again and goes back to 0, all within one call, so the strip is not painted empty.
    if (BannerIndex == OutsideLinks::BannerCount) {
        for (ClickablePicture *banner : m_panel.AnimatedGIF)
            banner->show();
        BannerIndex = 0;
    }
    // The picture under the pointer may have just changed, so whatever text was showing is
    // replaced by an empty one.
    m_panel.Lbl_Explain->explain(QString());
}

void ShellController::openOutside(const QString &item, const QString &workingFolder)
{
    m_services.openInDefaultApplication(m_mainWindow, item, workingFolder);
}

void ShellController::AnimatedGIF_Click(int index)
{
    openOutside(OutsideLinks::bannerSite(index), DriveRoot);
}

void ShellController::Tovrak_Click()
{
    openOutside(OutsideLinks::makerSite(), DriveRoot);
}

void ShellController::Tovrak2_Click()
{
    openOutside(OutsideLinks::makerSite(), DriveRoot);
}

void ShellController::Email_Address_Click()
{
    openOutside(OutsideLinks::mailToMaker(), DriveRoot);
}

void ShellController::Email_Address2_Click()
{
    openOutside(OutsideLinks::mailToMaker(), CurrentFolder);
}

void ShellController::Btn_Help_Click()
{
    openOutside(OutsideLinks::helpStartPage(m_appFolder), CurrentFolder);
}

void ShellController::Btn_Help2_Click()
{
    openOutside(OutsideLinks::onlineHelpPage(m_appFolder), QString());
}
