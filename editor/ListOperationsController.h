#pragma once

#include "editor/EditorPanel.h"

#include <QObject>

class DesktopServices;
class ImageDialogsController;
class MenuModel;
class QMenu;

// The list operations: add, duplicate, rename, delete and the moves, each through the model,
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
    void renameButton();
    // Moves the entry at k to other, and selects it there.
    void moveButton(int k, int other);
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
