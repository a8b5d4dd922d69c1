// Field editing and selection: the fields always belong to the selected slot.
#include "editor/JSRoll.h"

#include "model/MenuModel.h"

#include "widgets/FieldEdit.h"
#include "widgets/Look.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
const QColor SwitchedOffCaption(0x76, 0x2C, 0x00);
} // namespace

// The controls must exist by now, and this may run only once: a second call would make each
// reaction run twice.
void JSRoll::connectEditing()
{
    connect(m_model, &MenuModel::selected, this, &JSRoll::List_buttons_Click);

    // Btn_Bg is not in this table because the background image is no ButtonField: it belongs to
    // the page, not to a slot.
    const std::pair<FieldEdit *, void (JSRoll::*)()> changes[] = {
        {Normal_Button, &JSRoll::Normal_Button_Change},
        {Mouse_Over, &JSRoll::Mouse_Over_Change},
        {On_Click, &JSRoll::On_Click_Change},
        {HighLight, &JSRoll::HighLight_Change},
        {Link_To, &JSRoll::Link_To_Change},
        {Status_Bar_Text, &JSRoll::Status_Bar_Text_Change},
        {Img_Width, &JSRoll::Img_Width_Change},
        {Img_Height, &JSRoll::Img_Height_Change},
    };
    // Unlike textEdited, textChanged also fires for setText, so a name that a file dialog puts in
    // a field is stored as if typed.
    for (const auto &[field, reaction] : changes)
        connect(field, &QLineEdit::textChanged, this, reaction);

    struct FieldReactions {
        FieldEdit *field;
        void (JSRoll::*gotFocus)();
        void (JSRoll::*keyPress)();
    };
    const FieldReactions reactions[] = {
        {Normal_Button, &JSRoll::Normal_Button_GotFocus, &JSRoll::Normal_Button_KeyPress},
        {Mouse_Over, &JSRoll::Mouse_Over_GotFocus, &JSRoll::Mouse_Over_KeyPress},
        {On_Click, &JSRoll::On_Click_GotFocus, &JSRoll::On_Click_KeyPress},
        {HighLight, &JSRoll::HighLight_GotFocus, &JSRoll::HighLight_KeyPress},
        {Link_To, &JSRoll::Link_To_GotFocus, &JSRoll::Link_To_KeyPress},
        {Btn_Bg, &JSRoll::Btn_Bg_GotFocus, &JSRoll::Btn_Bg_KeyPress},
        {Status_Bar_Text, &JSRoll::Status_Bar_Text_GotFocus, &JSRoll::Status_Bar_Text_KeyPress},
        {Img_Width, &JSRoll::Img_Width_GotFocus, &JSRoll::Img_Width_KeyPress},
        {Img_Height, &JSRoll::Img_Height_GotFocus, &JSRoll::Img_Height_KeyPress},
    };
    for (const FieldReactions &field : reactions) {
        connect(field.field, &FieldEdit::gotFocus, this, field.gotFocus);
        connect(field.field, &FieldEdit::enterPressed, this, field.keyPress);
    }

    // Reacts to toggled, not clicked, so a setChecked from code counts too: browseInto locks the
    // size this way after a normal picture is chosen.
    connect(No_Highlight, &QPushButton::toggled, this, &JSRoll::No_Highlight_Click);
    connect(No_On_Click, &QPushButton::toggled, this, &JSRoll::No_On_Click_Click);
    connect(No_Status_Bar, &QPushButton::toggled, this, &JSRoll::No_Status_Bar_Click);
    connect(Lock_Height_Width, &QPushButton::toggled, this, &JSRoll::Lock_Height_Width_Click);

    connectList();
    connectImages();
}

// The order must match the values of ButtonField, since List_buttons_Click and showField use them
// as indexes into this array.
std::array<FieldEdit *, 8> JSRoll::buttonFields() const
{
    return {Normal_Button, Mouse_Over, On_Click, HighLight, Link_To, Status_Bar_Text, Img_Width, Img_Height};
}

void JSRoll::List_buttons_Click()
{
    const int selected = m_model->selectedRow();
    // With no slot selected, the fields keep their text.
    if (ButtonTable::hasSlot(selected)) {
        const std::array<FieldEdit *, 8> fields = buttonFields();
        // Each setText that changes the text comes back through storeField, which writes to the
        // model's selected row. That row must therefore already be the new one when the signal
        // arrives, or the fields would overwrite the button just left. An empty value clears its
        // field and stores nothing.
        for (ButtonField field : AllButtonFields)
            fields[std::size_t(field)]->setText(m_model->value(selected, field));
    }
    // Before the window is shown, a selection such as the first one leaves the focus alone.
    if (isVisible())
        Normal_Button->setFocus(Qt::OtherFocusReason);
}

// An emptied field keeps the slot's old value: the add relies on it to empty the fields
// without losing the button it just stored.
void JSRoll::storeField(const FieldEdit *field, ButtonField value)
{
    // With "over.jpg" stored, a setText(QString()) ends here and the slot still holds "over.jpg".
    if (!field->text().isEmpty())
        m_model->setValue(m_model->selectedRow(), value, field->text());
}

void JSRoll::Normal_Button_Change()
{
    storeField(Normal_Button, ButtonField::Normal_Button);
}

void JSRoll::Mouse_Over_Change()
{
    storeField(Mouse_Over, ButtonField::Mouse_Over);
}

void JSRoll::On_Click_Change()
{
    storeField(On_Click, ButtonField::On_Click);
}

void JSRoll::HighLight_Change()
{
    storeField(HighLight, ButtonField::HighLight);
}

void JSRoll::Link_To_Change()
{
    storeField(Link_To, ButtonField::Link_To);
}

void JSRoll::Status_Bar_Text_Change()
{
    storeField(Status_Bar_Text, ButtonField::Status_Bar_Text);
}

void JSRoll::Img_Width_Change()
{
    storeField(Img_Width, ButtonField::Img_Width);
}

void JSRoll::Img_Height_Change()
{
    storeField(Img_Height, ButtonField::Img_Height);
}

// The next key typed replaces the whole text.
void JSRoll::selectAll(FieldEdit *field)
{
    // The length only has to exceed any text: a line edit holds 32767 characters by default, and
    // the selection stops at the text's end.
    field->setSelection(0, 65535);
}

void JSRoll::Normal_Button_GotFocus()
{
    selectAll(Normal_Button);
    previewField(Normal_Button);
}

void JSRoll::Mouse_Over_GotFocus()
{
    selectAll(Mouse_Over);
    previewField(Mouse_Over);
}

void JSRoll::On_Click_GotFocus()
{
    selectAll(On_Click);
    previewField(On_Click);
}

void JSRoll::HighLight_GotFocus()
{
    selectAll(HighLight);
    previewField(HighLight);
}

void JSRoll::Btn_Bg_GotFocus()
{
    selectAll(Btn_Bg);
    previewField(Btn_Bg);
}

// No preview from here on: a link, a status text and a size do not name a picture.
void JSRoll::Link_To_GotFocus()
{
    selectAll(Link_To);
}

void JSRoll::Status_Bar_Text_GotFocus()
{
    selectAll(Status_Bar_Text);
}

void JSRoll::Img_Width_GotFocus()
{
    selectAll(Img_Width);
}

void JSRoll::Img_Height_GotFocus()
{
    selectAll(Img_Height);
}

// A real Tab keystroke, so the focus walks the window's Tab order past disabled and hidden
// controls exactly as the user's Tab would.
void JSRoll::sendTab(QWidget *from)
{
    // sendEvent delivers before it returns, so the event can live on the stack. With On_Click
    // switched off, Enter in Mouse_Over lands in HighLight, the next enabled field in the Tab
    // order.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(from, &tab);
}

void JSRoll::Normal_Button_KeyPress()
{
    sendTab(Normal_Button);
}

void JSRoll::Mouse_Over_KeyPress()
{
    sendTab(Mouse_Over);
}

void JSRoll::On_Click_KeyPress()
{
    sendTab(On_Click);
}

void JSRoll::HighLight_KeyPress()
{
    sendTab(HighLight);
}

void JSRoll::Link_To_KeyPress()
{
    sendTab(Link_To);
}

void JSRoll::Btn_Bg_KeyPress()
{
    sendTab(Btn_Bg);
}

void JSRoll::Status_Bar_Text_KeyPress()
{
    sendTab(Status_Bar_Text);
}

void JSRoll::Img_Width_KeyPress()
{
    sendTab(Img_Width);
}

// The last field leads back to the first.
void JSRoll::Img_Height_KeyPress()
{
    // A Tab from here would go on to List_buttons, so the focus is set directly.
    Normal_Button->setFocus(Qt::OtherFocusReason);
}

// Switched on, the field empties without touching the slot and its "DISABLE" label shows;
// switched off, the field stays empty until the next selection fills it.
void JSRoll::switchField(QPushButton *toggle, FieldEdit *field, QLabel *caption)
{
    if (toggle->isChecked()) {
        field->setEnabled(false);
        field->setText(QString());
        // Hiding the field is what uncovers the label lying beneath it; the label itself is never
        // shown or hidden.
        field->hide();
        Look::colour(caption, QPalette::WindowText, SwitchedOffCaption);
    } else {
        field->setEnabled(true);
        field->show();
        Look::colour(caption, QPalette::WindowText, Qt::white);
    }
}

void JSRoll::No_Highlight_Click()
{
    switchField(No_Highlight, HighLight, Highl_Label);
}

void JSRoll::No_On_Click_Click()
{
    switchField(No_On_Click, On_Click, On_Clck_Lab);
}

void JSRoll::No_Status_Bar_Click()
{
    switchField(No_Status_Bar, Status_Bar_Text, Stat_bar_Label);
}

// No aspect ratio and no rounding: the lock only stops typing.
void JSRoll::Lock_Height_Width_Click()
{
    const bool locked = Lock_Height_Width->isChecked();
    // A disabled field still accepts setText, so selecting another button goes on filling in its
    // size. browseInto therefore asks the lock itself before it writes a picture's size.
    Img_Width->setEnabled(!locked);
    Img_Height->setEnabled(!locked);
}
