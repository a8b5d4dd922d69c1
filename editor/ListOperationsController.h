#pragma once

#include "editor/EditorPanel.h"

#include <QObject>

class DesktopServices;
class ImageDialogsController;
class MenuModel;

// The list operations: add, delete, move and rename, each through the model, which keeps
// positions, names and slots in step.
class ListOperationsController : public QObject
{
    Q_OBJECT
public:
    ListOperationsController(const EditorPanel &panel, MenuModel &model, ImageDialogsController &images,
                             DesktopServices &services, QWidget *mainWindow);

public slots:
    void Btn_Add_Click();
    void Btn_Delete_Click();
    void Img_Arrow_Up_Click();
    void Img_Arrow_Down_Click();
    void Img_Edit_Click();
    void List_buttons_DblClick();

private:
    // Moves the entry at k to other, and selects it there.
    void moveButton(int k, int other);

    EditorPanel m_panel;
    MenuModel &m_model;
    ImageDialogsController &m_images;
    DesktopServices &m_services;
    QWidget *m_mainWindow;
};
