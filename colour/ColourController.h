#pragma once

#include "colour/ColourDestination.h"
#include "colour/ColourPanel.h"

#include <QObject>
#include <QPointer>

class DesktopServices;
class ColourWindow;

// The background colour on the main window: the Colour caption on its swatch, and the colour
// window that Colours_Dialog opens, which it owns.
class ColourController : public QObject, private ColourDestination
{
    Q_OBJECT
public:
    ColourController(const ColourPanel &panel, DesktopServices &services, QWidget *mainWindow);
    ~ColourController() override;

    QString colourText() const override;
    // A change of the caption runs hideColourWindow, then tells captionChanged.
    void setColourCaption(const QString &text);
    void setColourPreview(ColorValue colour);
    // The colour window while it exists (closing deletes it), else null.
    ColourWindow *colourWindow() const;

public slots:
    void openColourWindow();
    void hideColourWindow();

signals:
    void captionChanged();

private:
    bool captionIsColour() const;
    void showWhetherCaptionIsColour();
    void takeColour(ColorValue colour, const QString &text) override;
    void hideMainWindow() override;

    ColourPanel m_panel;
    DesktopServices &m_services;
    QWidget *m_mainWindow;
    QPointer<ColourWindow> m_colourWindow;
};
