#pragma once

#include "editor/LookParameters.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QWidget>

class DesktopServices;
class LookColourField;
class QAbstractSlider;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The Look window: the selected button's four pictures at 1x and 2x as they will be written,
// the presets as a gallery, a control for every parameter of the look, whether a change goes to
// every button or to this one alone, and undo. It shows what it is given and tells what the user
// changed; LookController does the rest.
class LookWindow : public QWidget
{
    Q_OBJECT
public:
    explicit LookWindow(DesktopServices &services, QWidget *parent = nullptr);

    // The controls show look without telling of it.
    void showLook(const Look &look);
    void showButton(const QString &name, const QString &label, bool hasOwnLook);
    // Normal, over, click, highlight at 1x, then the same at 2x.
    void showPictures(const QList<QImage> &pictures);
    void showPresetPictures(const QList<QImage> &pictures);
    bool ownLookChosen() const;
    // Without targetChosen.
    void chooseOwnLook(bool own);
    // The parameter whose slider is held, or null: its value shows, and is stored when let go.
    const LookParameter *parameterHeld() const { return m_held; }

    QPushButton *undoButton;
    QPushButton *redoButton;

signals:
    void parameterChanged(const LookParameter &parameter, const QString &text);
    // While a slider is held: redraw with this value, store nothing yet.
    void parameterMoving(const LookParameter &parameter, const QString &text);
    void labelChanged(const QString &label);
    void presetChosen(int index);
    void targetChosen();
    void ownLookCleared();

private:
    QWidget *createPictures();
    QWidget *createPresets();
    QWidget *createParameters(DesktopServices &services);
    QWidget *parameterControl(const LookParameter &parameter, DesktopServices &services);
    QWidget *numberControl(const LookParameter &parameter);
    QWidget *textControl(const LookParameter &parameter, DesktopServices &services);

    QLabel *m_buttonName;
    QLineEdit *m_label;
    QRadioButton *m_allButtons;
    QRadioButton *m_thisButton;
    QPushButton *m_clearOwnLook;
    QList<QLabel *> m_pictures;
    QList<QToolButton *> m_presets;
    // Each parameter's way to show a value, by key.
    QHash<QString, std::function<void(const QString &)>> m_show;
    const LookParameter *m_held = nullptr;
};
