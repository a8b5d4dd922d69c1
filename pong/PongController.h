#pragma once

#include <QObject>
#include <QPointer>

class ClickablePicture;
class Pong_Game;
class QWidget;

// The hidden way into the game: a double-click on the main window's "Image Preview" label opens
// the game window. It owns that window: closing ends the game, and the main window's end ends
// it too.
class PongController : public QObject
{
    Q_OBJECT
public:
    PongController(ClickablePicture *Label9, QObject *mainWindow);
    ~PongController() override;

public slots:
    void Label9_DblClick();

private:
    QPointer<Pong_Game> m_game;
};
