#pragma once

#include <QLineEdit>

// An edit field of the main window: it reports receiving the focus from another control, Enter
// and double-clicks, which the editor turns into its focus, Enter and dialog reactions.
class FieldEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit FieldEdit(QWidget *parent = nullptr);

signals:
    void gotFocus();
    void enterPressed();
    void doubleClicked();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
