#pragma once

#include "pong/PongModel.h"

#include <QWidget>

class QLabel;
class QTimer;

// The hidden Pong game's window: it draws the game, hands it the arrow keys and the mouse,
// and ticks it about 60 times a second. Closing the window ends the game.
class PongWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PongWindow(QWidget *parent = nullptr);

    const PongModel &game() const { return m_game; }

    QLabel *yourScoreLabel;
    QLabel *computerScoreLabel;
    QTimer *gameClock;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *createScoreLabel(const char *name, int left, const QString &spokenName);
    void startGame();
    void advance();
    void showScores();
    void fitOuterSizeAndCentre(QMargins frame);

    PongModel m_game;
    bool m_placedOnScreen = false;
};
