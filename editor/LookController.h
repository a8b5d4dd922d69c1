#pragma once

#include "editor/LookTarget.h"

#include <QObject>
#include <QPointer>

#include <optional>

class DesktopServices;
struct LookParameter;
class LookWindow;
class MenuModel;
class PageOptionControls;
class QUndoStack;

// The Look window's side of the menu: it opens the window on the selected button, shows the
// button's look and pictures, and puts each change into the model (a button's label and own
// look) or the page settings (the menu's look), where undo and the live preview take it up.
class LookController : public QObject
{
    Q_OBJECT
public:
    LookController(MenuModel &model, PageOptionControls &options, QUndoStack &history, DesktopServices &services,
                   QWidget *mainWindow);
    ~LookController() override;

    // The window while it is open, else null.
    LookWindow *lookWindow() const;

public slots:
    void openLookWindow();

private:
    LookTarget target() const;
    MenuDescription menu() const;
    // Shows the selected button: its look in the controls, its pictures, the presets in its label.
    void showSelected();
    void showPictures(const MenuDescription &menu);
    void showPresets(const QString &label);
    void store(const MenuDescription &changed);
    void changeParameter(const LookParameter &parameter, const QString &text, bool moving);
    void changeLabel(const QString &label);
    void applyPreset(int index);
    void followAllButtons();

    MenuModel &m_model;
    PageOptionControls &m_options;
    QUndoStack &m_history;
    DesktopServices &m_services;
    QWidget *m_mainWindow;
    QPointer<LookWindow> m_window;
    // The button shown last: another one chooses its own look when it has one, the menu's else.
    int m_shownButton = -2;
    // The label the presets' pictures show.
    std::optional<QString> m_presetsLabel;
};
