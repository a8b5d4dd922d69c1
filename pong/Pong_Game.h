#pragma once

#include "pong/PongModel.h"

#include <QWidget>

class QLabel;
class QTimer;

// The hidden Pong game's window: it draws the game, hands it the arrow keys and the mouse,
// and ticks it about 60 times a second. Closing the window ends the game.
class Pong_Game : public QWidget
{
    Q_OBJECT
public:
    explicit Pong_Game(QWidget *parent = nullptr);

    const PongModel &game() const { return m_game; }

    QLabel *Lbl_Your_Score;
    QLabel *Lbl_Computer_Score;
    QTimer *Timer1;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *createScoreLabel(const char *name, int left);
    void Form_Load();
    void Timer1_Timer();
    void showScores();
    void fitOuterSizeAndCentre(QMargins frame);

    PongModel m_game;
    bool m_placedOnScreen = false;
};
