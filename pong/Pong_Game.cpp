/*
 * Connects Qt's events to the game model, which holds the whole state of play. A timer ticks the
 * model, and keys and mouse moves are passed on to it in its own codes and units. Each handler
 * that moves shapes collects their area before and after the change and repaints only that. The
 * window is sized and centred when first shown, and again when its frame changes.
 */
#include "pong/Pong_Game.h"

#include "pong/PongPainting.h"
#include "widgets/AccessibleNames.h"
#include "widgets/Look.h"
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
// Speeds are per tick, so this interval sets the pace: 16 ms is 62.5 ticks a second, and a ball at
// 150 twips a tick crosses 9375 twips in a second.
constexpr int TickMilliseconds = 16;
const QSize OuterSize(twipsToPixels(int(PongModel::WindowOuterWidth)),
                      twipsToPixels(int(PongModel::WindowOuterHeight)));
} // namespace

Pong_Game::Pong_Game(QWidget *parent) : QWidget(parent, Qt::Window), Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("Pong_Game"));
    setWindowTitle(QStringLiteral("Pong Game - RELAX!"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, Qt reports mouse moves only while a button is held down.
    setMouseTracking(true);
    Look::fill(this, Qt::black);
    resize(OuterSize);

    Lbl_Your_Score = createScoreLabel("Lbl_Your_Score", 240);
    Lbl_Computer_Score = createScoreLabel("Lbl_Computer_Score", 9240);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Qt's default coarse timer may be about 5% off, which would show as uneven motion.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(TickMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &Pong_Game::Timer1_Timer);

    // A window manager frames the window only once it is on the screen.
    connect(new WindowManagerFrame(this), &WindowManagerFrame::changed, this,
            &Pong_Game::fitOuterSizeAndCentre);

    // Needs both score labels, as it writes to them, and has to come before the first tick, which
    // relies on the places Load records.
    Form_Load();
    Timer1->start();
    nameControlsForAccessibility(this);
}

QLabel *Pong_Game::createScoreLabel(const char *name, int left)
{
    auto *label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    placeInTwips(label, left, 6120, 615, 375);
    label->setAlignment(Qt::AlignCenter);
    Look::fill(label, QColor(0xC0, 0x00, 0x00));
    Look::colour(label, QPalette::WindowText, QColor(0xFF, 0xFF, 0x00));
    Look::bold(label, 18);
    return label;
}

void Pong_Game::Form_Load()
{
    m_game.Load();
    showScores();
}

void Pong_Game::Timer1_Timer()
{
    // Taken before the tick, because afterwards the old places are gone and the shapes would leave
    // traces there.
    const QRegion before = PongPainting::movingParts(m_game);
    // Read anew at each tick, so the line the ball must pass on the right follows a resized
    // window.
    m_game.OuterWidth = float(frameGeometry().width() * TwipsPerPixel);
    const PongTick tick = m_game.Tick();
    if (tick.beep)
        QApplication::beep();
    if (tick.scored)
        showScores();
    update(before + PongPainting::movingParts(m_game));
}

void Pong_Game::showScores()
{
    Lbl_Your_Score->setText(QString::number(int(m_game.YourScore)));
    Lbl_Computer_Score->setText(QString::number(int(m_game.ComputerScore)));
}

void Pong_Game::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PongPainting::paint(painter, m_game);
}

void Pong_Game::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up)
        m_game.KeyDown(PongModel::KeyUpArrow);
    else if (event->key() == Qt::Key_Down)
        m_game.KeyDown(PongModel::KeyDownArrow);
    else
        QWidget::keyPressEvent(event);
}

void Pong_Game::keyReleaseEvent(QKeyEvent *event)
{
    // A held key repeats as release and press pairs on some desktops; only the real release stops
    // the paddle.
    if (!event->isAutoRepeat())
        m_game.KeyUp();
    QWidget::keyReleaseEvent(event);
}

void Pong_Game::mouseMoveEvent(QMouseEvent *event)
{
    const QRegion before = PongPainting::movingParts(m_game);
    // The pointer's height becomes the paddle's top at once; the next tick holds it between the
    // walls.
    m_game.MouseMove(float(event->position().y() * TwipsPerPixel));
    update(before + PongPainting::movingParts(m_game));
}

void Pong_Game::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first showing places the window, so one that is shown again stays where the user
    // has moved it.
    if (!m_placedOnScreen) {
        m_placedOnScreen = true;
        fitOuterSizeAndCentre(windowHandle()->frameMargins());
    }
}

// The window is 10215 x 6660 twips from the outside: its frame and inner area together, centred.
void Pong_Game::fitOuterSizeAndCentre(QMargins frame)
{
    QRect outer(QPoint(), OuterSize);
    if (const QScreen *screen = this->screen())
        outer.moveCenter(screen->availableGeometry().center());
    // setGeometry sets the inner area, so the frame is taken off first: with 30 pixels on top and
    // 4 on the other sides, the inner area is 8 narrower and 34 lower than the outer size. With no
    // screen the outer corner stays at 0, 0.
    setGeometry(outer.marginsRemoved(frame));
}
