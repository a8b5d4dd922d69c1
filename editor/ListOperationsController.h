#pragma once

#include "editor/EditorPanel.h"

#include <QObject>

class DesktopServices;
class ImageDialogsController;
class MenuModel;
class QMenu;

// The list operations: add, duplicate, rename, delete, the moves and the level (a sub-button or a
// top button), each through the model,
// which keeps positions, names and slots in step. Each is an action of the main window, which the
// list's context menu shows and the window's keys trigger, and the list's pictures run it too.
class ListOperationsController : public QObject
{
    Q_OBJECT
public:
    ListOperationsController(const EditorPanel &panel, MenuModel &model, ImageDialogsController &images,
                             DesktopServices &services, QWidget *mainWindow);

private:
    void addButton();
    void duplicateButton();
    void deleteButton();
    void moveButtonUp();
    void moveButtonDown();
    void makeSubButton();
    void makeTopButton();
    void renameButton();
    // A sub-button moves within its submenu, a top button past the top button beside it, with its
    // sub-buttons; the moved button stays selected.
    void moveButton(int step);
    bool isSubButton(int k) const;
    // False, after saying so, when the menu is full.
    bool roomForAnother();
    void showContextMenu(const QPoint &at);

    EditorPanel m_panel;
    MenuModel &m_model;
    ImageDialogsController &m_images;
    DesktopServices &m_services;
    QWidget *m_mainWindow;
    QMenu *m_contextMenu;
};
