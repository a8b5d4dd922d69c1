/*
 * Builds the buttons, pictures and shapes of a window. Each is created and placed first, then
 * given its colours, artwork or tooltip; a toggle is a button made checkable afterwards.
 */
#include "widgets/MainWindowControls.h"

#include "data/Artwork.h"
#include "widgets/ClickablePicture.h"
#include "widgets/Look.h"
#include "widgets/PlacedControl.h"

#include <QFrame>
#include <QPushButton>

namespace MainWindowControls {
QPushButton *button(QWidget *window, const QString &name, TwipsPlace place, const QString &caption,
                    const QColor &background, const QString &tooltip, const QColor &text)
{
    auto *push = placedControl<QPushButton>(window, name, place, caption);
    Look::button(push, background, text);
    push->setToolTip(tooltip);
    // Reached with Tab only: a click on the button leaves the keyboard focus where it was.
    push->setFocusPolicy(Qt::TabFocus);
    return push;
}

QPushButton *toggle(QWidget *window, const QString &name, TwipsPlace place, const QString &caption,
                    const QColor &background, const QString &tooltip, const QColor &text)
{
    QPushButton *push = button(window, name, place, caption, background, tooltip, text);
    push->setCheckable(true);
    return push;
}

ClickablePicture *picture(QWidget *window, const QString &name, TwipsPlace place, const QString &artwork,
                          const QString &tooltip)
{
    auto *picture = placedControl<ClickablePicture>(window, name, place);
    // The artwork is requested at the size the control already has, so placing must come first.
    picture->setPixmap(Artwork::picture(artwork, picture->size(), window->devicePixelRatioF()));
    picture->setToolTip(tooltip);
    return picture;
}

// An invalid colour means none: without a fill the background is left alone, and without a border
// no frame is drawn.
QFrame *shape(QWidget *window, const QString &name, TwipsPlace place, const QColor &fill,
              const QColor &border)
{
    auto *frame = placedControl<QFrame>(window, name, place);
    if (fill.isValid())
        Look::fill(frame, fill);
    if (border.isValid()) {
        // A plain box is drawn in the WindowText colour, so the border colour goes into that role.
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        Look::colour(frame, QPalette::WindowText, border);
    }
    // Clicks and moves over the shape go to what lies beneath it.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}
} // namespace MainWindowControls
