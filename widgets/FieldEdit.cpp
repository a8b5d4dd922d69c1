#include "widgets/FieldEdit.h"

#include "widgets/FocusRing.h"
#include "widgets/SingleLine.h"

#include <QKeyEvent>

#include <limits>

FieldEdit::FieldEdit(QWidget *parent) : QLineEdit(parent)
{
    // A value may be of any length: the usual cap of 32767 would cut a long one as it is shown,
    // and the change handling would store it cut.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new SingleLineValidator(this));
    setStyle(FocusRingStyle::shared());
}

void FieldEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The window coming back to the front, after a dialog say, gives no field the focus anew.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit gotFocus();
}

void FieldEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FieldEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}
