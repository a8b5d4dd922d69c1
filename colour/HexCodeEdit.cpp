#include "colour/HexCodeEdit.h"

#include <QKeyEvent>

namespace {
// A released modifier key is no longer held, whatever the platform reports with its release.
Qt::KeyboardModifiers heldAfter(const QKeyEvent &event)
{
    Qt::KeyboardModifiers held = event.modifiers();
    switch (event.key()) {
    case Qt::Key_Shift: held &= ~Qt::ShiftModifier; break;
    case Qt::Key_Control: held &= ~Qt::ControlModifier; break;
    case Qt::Key_Alt: held &= ~Qt::AltModifier; break;
    default: break;
    }
    return held & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}
} // namespace

HexCodeEdit::HexCodeEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(TypingLimit);
    connect(this, &QLineEdit::textChanged, this, &HexCodeEdit::restoreTypingLimit);
}

void HexCodeEdit::setTextFromCode(const QString &text)
{
    // QLineEdit cuts a text set from code to its limit, so the limit makes room first.
    if (text.size() > maxLength())
        setMaxLength(text.size());
    setText(text);
}

void HexCodeEdit::restoreTypingLimit()
{
    if (maxLength() == TypingLimit || text().size() > TypingLimit)
        return;
    // Setting the limit sets the text again, which moves the caret to the end.
    const int caret = cursorPosition();
    setMaxLength(TypingLimit);
    setCursorPosition(caret);
}

void HexCodeEdit::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        emit keyReleased(event->key(), heldAfter(*event));
}
