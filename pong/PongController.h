#pragma once

#include <QObject>
#include <QPointer>

class ClickablePicture;
class PongWindow;
class QWidget;

// The hidden way into the game: a double-click on the main window's "Image Preview" label opens
// the game window. It owns that window: closing ends the game, and the main window's end ends
// it too.
class PongController : public QObject
{
    Q_OBJECT
public:
    PongController(ClickablePicture *opener, QObject *mainWindow);
    ~PongController() override;

public slots:
    void openGame();

private:
    QPointer<PongWindow> m_game;
};
