#include "pong/PongController.h"

#include "pong/PongWindow.h"
#include "widgets/ClickablePicture.h"

PongController::PongController(ClickablePicture *opener, QObject *mainWindow) : QObject(mainWindow)
{
    connect(opener, &ClickablePicture::doubleClicked, this, &PongController::openGame);
}

// A window of its own with no parent, so nothing else deletes it.
PongController::~PongController()
{
    delete m_game.data();
}

void PongController::openGame()
{
    // A game still open is only brought forward.
    if (!m_game) {
        m_game = new PongWindow;
        // Closing ends the game, so the next opening starts a new one.
        m_game->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_game->show();
    m_game->raise();
    m_game->activateWindow();
}
