// The credit logo, the e-mail picture, the help pictures and the hidden way into the game.
#include "desktop/DesktopServices.h"
#include "editor/JSRoll.h"
#include "pong/Pong_Game.h"
#include "shell/OutsideLinks.h"

namespace {
// Where the opened application starts: a drive root, which this platform reads as the current
// folder, the current folder itself, or the application's own choice.
const QString DriveRoot = QStringLiteral("c:\\");
const QString CurrentFolder = QStringLiteral(".");
} // namespace

void JSRoll::openOutside(const QString &item, const QString &workingFolder)
{
    services().openInDefaultApplication(this, item, workingFolder);
}

void JSRoll::AnimatedGIF_Click(int index)
{
    openOutside(OutsideLinks::bannerSite(index), DriveRoot);
}

void JSRoll::Tovrak_Click()
{
    openOutside(OutsideLinks::makerSite(), DriveRoot);
}

void JSRoll::Tovrak2_Click()
{
    openOutside(OutsideLinks::makerSite(), DriveRoot);
}

void JSRoll::Email_Address_Click()
{
    openOutside(OutsideLinks::mailToMaker(), DriveRoot);
}

void JSRoll::Email_Address2_Click()
{
    openOutside(OutsideLinks::mailToMaker(), CurrentFolder);
}

void JSRoll::Btn_Help_Click()
{
    openOutside(OutsideLinks::helpStartPage(AppFolder), CurrentFolder);
}

void JSRoll::Btn_Help2_Click()
{
    openOutside(OutsideLinks::onlineHelpPage(AppFolder), QString());
}

void JSRoll::Label9_DblClick()
{
    // A game still open is only brought forward.
    if (!m_pongGame) {
        m_pongGame = new Pong_Game;
        // Closing ends the game, so the next opening starts a new one.
        m_pongGame->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_pongGame->show();
    m_pongGame->raise();
    m_pongGame->activateWindow();
}
