#pragma once

#include <QLineEdit>

// The colour window's hex text box. Typing stops at seven characters, but the program may
// set a longer text (the leading "#" makes a pasted seven characters eight); the limit comes
// back once the text is short enough again.
class HexCodeEdit : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int TypingLimit = 7;

    explicit HexCodeEdit(QWidget *parent = nullptr);

    void setTextFromCode(const QString &text);

signals:
    // held: which of Shift, Ctrl and Alt are still down once the key is up.
    void keyReleased(int key, Qt::KeyboardModifiers held);

protected:
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void restoreTypingLimit();
};
