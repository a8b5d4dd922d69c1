#include "pong/PongWindow.h"

#include "pong/PongPainting.h"
#include "widgets/AccessibleNames.h"
#include "widgets/Look.h"
#include "widgets/ScreenReaderFaces.h"
#include "widgets/Twips.h"
#include "widgets/WindowManagerFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {
constexpr int TickMilliseconds = 16;
const QSize OuterSize(twipsToPixels(int(PongModel::WindowOuterWidth)),
                      twipsToPixels(int(PongModel::WindowOuterHeight)));
} // namespace

PongWindow::PongWindow(QWidget *parent) : QWidget(parent, Qt::Window), gameClock(new QTimer(this))
{
    setObjectName(QStringLiteral("Pong_Game"));
    setWindowTitle(QStringLiteral("Pong Game - RELAX!"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    Look::fill(this, Qt::black);
    resize(OuterSize);

    yourScoreLabel = createScoreLabel("Lbl_Your_Score", 240, QStringLiteral("Your score"));
    computerScoreLabel = createScoreLabel("Lbl_Computer_Score", 9240, QStringLiteral("Computer's score"));

    gameClock->setObjectName(QStringLiteral("Timer1"));
    gameClock->setTimerType(Qt::PreciseTimer);
    gameClock->setInterval(TickMilliseconds);
    connect(gameClock, &QTimer::timeout, this, &PongWindow::advance);

    // A window manager frames the window only once it is on the screen.
    connect(new WindowManagerFrame(this), &WindowManagerFrame::changed, this,
            &PongWindow::fitOuterSizeAndCentre);

    startGame();
    gameClock->start();
    nameControlsForAccessibility(this);
}

QLabel *PongWindow::createScoreLabel(const char *name, int left, const QString &spokenName)
{
    auto *label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    // Read as its name with the score as value: two labels that both read "0" would be one.
    ScreenReaderFaces::nameWithValue(label, spokenName, [label] { return label->text(); });
    placeInTwips(label, left, 6120, 615, 375);
    label->setAlignment(Qt::AlignCenter);
    Look::fill(label, QColor(0xC0, 0x00, 0x00));
    Look::colour(label, QPalette::WindowText, QColor(0xFF, 0xFF, 0x00));
    Look::bold(label, 18);
    return label;
}

void PongWindow::startGame()
{
    m_game.newGame();
    showScores();
}

void PongWindow::advance()
{
    const QRegion before = PongPainting::movingParts(m_game);
    m_game.OuterWidth = float(frameGeometry().width() * TwipsPerPixel);
    const PongTick tick = m_game.step();
    if (tick.beep)
        QApplication::beep();
    if (tick.scored)
        showScores();
    update(before + PongPainting::movingParts(m_game));
}

void PongWindow::showScores()
{
    yourScoreLabel->setText(QString::number(int(m_game.YourScore)));
    computerScoreLabel->setText(QString::number(int(m_game.ComputerScore)));
}

void PongWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PongPainting::paint(painter, m_game);
}

void PongWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up)
        m_game.pressKey(PongModel::KeyUpArrow);
    else if (event->key() == Qt::Key_Down)
        m_game.pressKey(PongModel::KeyDownArrow);
    else
        QWidget::keyPressEvent(event);
}

void PongWindow::keyReleaseEvent(QKeyEvent *event)
{
    // A held key repeats as release and press pairs on some desktops; only the real release stops
    // the paddle.
    if (!event->isAutoRepeat())
        m_game.releaseKey();
    QWidget::keyReleaseEvent(event);
}

void PongWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QRegion before = PongPainting::movingParts(m_game);
    m_game.movePaddleTo(float(event->position().y() * TwipsPerPixel));
    update(before + PongPainting::movingParts(m_game));
}

void PongWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_placedOnScreen) {
        m_placedOnScreen = true;
        fitOuterSizeAndCentre(windowHandle()->frameMargins());
    }
}

// The window is 10215 x 6660 twips from the outside, its frame and inner area together, centred;
// but never so small inside that the field, down to the bottom wall's foot, is cut off: a frame
// taller than the room below the wall makes the window taller.
void PongWindow::fitOuterSizeAndCentre(QMargins frame)
{
    QRect outer(QPoint(), OuterSize);
    const QSize field(twipsToPixels(int(m_game.bottomWall.width)),
                      twipsToPixels(int(m_game.bottomWall.bottom())));
    outer.setSize(outer.size().expandedTo(field.grownBy(frame)));
    if (const QScreen *screen = this->screen())
        outer.moveCenter(screen->availableGeometry().center());
    setGeometry(outer.marginsRemoved(frame));
}
