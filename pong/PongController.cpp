#include "pong/PongController.h"

#include "pong/Pong_Game.h"
#include "widgets/ClickablePicture.h"

PongController::PongController(ClickablePicture *Label9, QObject *mainWindow) : QObject(mainWindow)
{
    connect(Label9, &ClickablePicture::doubleClicked, this, &PongController::Label9_DblClick);
}

// A window of its own with no parent, so nothing else deletes it.
PongController::~PongController()
{
    delete m_game.data();
}

void PongController::Label9_DblClick()
{
    // A game still open is only brought forward.
    if (!m_game) {
        m_game = new Pong_Game;
        // Closing ends the game, so the next opening starts a new one.
        m_game->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_game->show();
    m_game->raise();
    m_game->activateWindow();
}
