#pragma once

#include "editor/EditorPanel.h"
#include "model/ButtonTable.h"

#include <QObject>

class ImageDialogsController;
class MenuModel;

// Field editing and selection: the fields always show the selected button's slot, and what is
// typed into one reaches the slot through the model.
class FieldEditingController : public QObject
{
    Q_OBJECT
public:
    FieldEditingController(const EditorPanel &panel, MenuModel &model, ImageDialogsController &images,
                           QObject *parent);

public slots:
    void List_buttons_Click();
    void Normal_Button_Change();
    void Mouse_Over_Change();
    void On_Click_Change();
    void HighLight_Change();
    void Link_To_Change();
    void Status_Bar_Text_Change();
    void Img_Width_Change();
    void Img_Height_Change();
    void Normal_Button_GotFocus();
    void Mouse_Over_GotFocus();
    void On_Click_GotFocus();
    void HighLight_GotFocus();
    void Link_To_GotFocus();
    void Btn_Bg_GotFocus();
    void Status_Bar_Text_GotFocus();
    void Img_Width_GotFocus();
    void Img_Height_GotFocus();
    // The KeyPress reactions see only Enter: every other key types as usual.
    void Normal_Button_KeyPress();
    void Mouse_Over_KeyPress();
    void On_Click_KeyPress();
    void HighLight_KeyPress();
    void Link_To_KeyPress();
    void Btn_Bg_KeyPress();
    void Status_Bar_Text_KeyPress();
    void Img_Width_KeyPress();
    void Img_Height_KeyPress();
    void No_Highlight_Click();
    void No_On_Click_Click();
    void No_Status_Bar_Click();
    void Lock_Height_Width_Click();

private:
    void storeField(const FieldEdit *field, ButtonField value);
    void selectAll(FieldEdit *field);
    void sendTab(QWidget *from);
    void switchField(QPushButton *toggle, FieldEdit *field, QLabel *caption);

    EditorPanel m_panel;
    MenuModel &m_model;
    ImageDialogsController &m_images;
};
