#pragma once

#include "colour/ColourDestination.h"

#include <QPointer>
#include <QWidget>

class ColourWindow;
class DesktopServices;
class QLabel;
class QLineEdit;
class QPushButton;

// A look's colour as hex text ("#RRGGBB", "#RRGGBBAA" with alpha), its swatch, and a button
// that opens the colour window on it: the hex code, the colour dialog, web-safe snapping and the
// screen pick. The colour window's colour comes back with the field's alpha.
class LookColourField : public QWidget, private ColourDestination
{
    Q_OBJECT
public:
    // The text field takes name as its object name, the button name + "_tools"; empty, it shows
    // what the look does without the colour (placeholder).
    LookColourField(const QString &name, const QString &placeholder, DesktopServices &services,
                    QWidget *parent = nullptr);
    ~LookColourField() override;

    QString text() const;
    // Without textEdited.
    void setText(const QString &text);
    QLineEdit *edit() const { return m_edit; }
    QPushButton *toolsButton() const { return m_tools; }

signals:
    void textEdited(const QString &text);

private:
    void openColourWindow();
    void showSwatch();
    QString colourText() const override;
    void takeColour(ColorValue colour, const QString &text) override;
    void hideMainWindow() override {}

    DesktopServices &m_services;
    QLineEdit *m_edit;
    QLabel *m_swatch;
    QPushButton *m_tools;
    QPointer<ColourWindow> m_window;
};
