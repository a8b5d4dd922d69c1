// Field editing and selection: the fields always belong to the selected slot.
#include "editor/JSRoll.h"

#include "editor/FieldEdit.h"

#include <QListWidget>

void JSRoll::connectEditing() {}

void JSRoll::List_buttons_Click()
{
    const int selected = List_buttons->currentRow();
    if (ButtonTable::hasSlot(selected)) {
        Normal_Button->setText(Table.value(selected, ButtonField::Normal_Button));
        Mouse_Over->setText(Table.value(selected, ButtonField::Mouse_Over));
        On_Click->setText(Table.value(selected, ButtonField::On_Click));
        HighLight->setText(Table.value(selected, ButtonField::HighLight));
        Link_To->setText(Table.value(selected, ButtonField::Link_To));
        Status_Bar_Text->setText(Table.value(selected, ButtonField::Status_Bar_Text));
        Img_Width->setText(Table.value(selected, ButtonField::Img_Width));
        Img_Height->setText(Table.value(selected, ButtonField::Img_Height));
    }
    if (isVisible())
        Normal_Button->setFocus(Qt::OtherFocusReason);
}
