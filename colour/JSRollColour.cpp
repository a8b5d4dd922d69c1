// The main window's side of the colour window.
#include "editor/JSRoll.h"

#include "colour/Frmmain.h"

#include <QPushButton>

void JSRoll::connectColour()
{
    connect(Colours_Dialog, &QPushButton::clicked, this, &JSRoll::Colours_Dialog_Click);
}

Frmmain *JSRoll::colourWindow() const
{
    return m_colourWindow;
}

void JSRoll::Colours_Dialog_Click()
{
    if (!m_colourWindow)
        m_colourWindow = new Frmmain(*this);
    m_colourWindow->show();
    m_colourWindow->raise();
    m_colourWindow->activateWindow();
}

void JSRoll::Colour_Change()
{
    // Hidden, not closed: the window keeps its text and toggle for the next opening.
    if (m_colourWindow && m_colourWindow->isVisible())
        m_colourWindow->hide();
}
