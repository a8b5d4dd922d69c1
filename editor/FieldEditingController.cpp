/*
 * Keeps the button editor's fields and the selected slot of the model in step. A selection in the
 * model fills the fields from its slot, and a change of a field's text, typed or set by code, is
 * written back to the row selected at that moment. Taking the focus selects a field's text and,
 * for the picture fields, shows the picture it names; Enter moves on as Tab does. The switches
 * hide or disable fields without touching the slot. The constructor wires all of this, so the
 * other methods run as reactions to signals.
 */
#include "editor/FieldEditingController.h"

#include "editor/ImageDialogsController.h"
#include "model/MenuModel.h"
#include "widgets/FieldEdit.h"
#include "widgets/Look.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// Brown for the caption of a field that is switched off; switchField goes back to white when the
// field returns.
const QColor SwitchedOffCaption(0x76, 0x2C, 0x00);
} // namespace

// The panel is copied, which copies its pointers, so they must be set before this runs. The model
// and the image dialogs are held by reference and must outlive the controller.
FieldEditingController::FieldEditingController(const EditorPanel &panel, MenuModel &model,
                                               ImageDialogsController &images, QObject *parent)
    : QObject(parent), m_panel(panel), m_model(model), m_images(images)
{
    connect(&m_model, &MenuModel::selected, this, &FieldEditingController::List_buttons_Click);

    // Btn_Bg has no entry here, so its text reaches no slot through this class.
    const std::pair<FieldEdit *, void (FieldEditingController::*)()> changes[] = {
        {m_panel.Normal_Button, &FieldEditingController::Normal_Button_Change},
        {m_panel.Mouse_Over, &FieldEditingController::Mouse_Over_Change},
        {m_panel.On_Click, &FieldEditingController::On_Click_Change},
        {m_panel.HighLight, &FieldEditingController::HighLight_Change},
        {m_panel.Link_To, &FieldEditingController::Link_To_Change},
        {m_panel.Status_Bar_Text, &FieldEditingController::Status_Bar_Text_Change},
        {m_panel.Img_Width, &FieldEditingController::Img_Width_Change},
        {m_panel.Img_Height, &FieldEditingController::Img_Height_Change},
    };
    // textChanged also fires for setText, where textEdited would not. The image dialogs depend on
    // this: they only set a field's text, and the store follows from here.
    for (const auto &[field, reaction] : changes)
        connect(field, &QLineEdit::textChanged, this, reaction);

    struct FieldReactions {
        FieldEdit *field;
        void (FieldEditingController::*gotFocus)();
        void (FieldEditingController::*keyPress)();
    };
    // Unlike the table above, this one includes Btn_Bg, which takes part in focus and Enter like
    // the others.
    const FieldReactions reactions[] = {
        {m_panel.Normal_Button, &FieldEditingController::Normal_Button_GotFocus,
         &FieldEditingController::Normal_Button_KeyPress},
        {m_panel.Mouse_Over, &FieldEditingController::Mouse_Over_GotFocus,
         &FieldEditingController::Mouse_Over_KeyPress},
        {m_panel.On_Click, &FieldEditingController::On_Click_GotFocus,
         &FieldEditingController::On_Click_KeyPress},
        {m_panel.HighLight, &FieldEditingController::HighLight_GotFocus,
         &FieldEditingController::HighLight_KeyPress},
        {m_panel.Link_To, &FieldEditingController::Link_To_GotFocus,
         &FieldEditingController::Link_To_KeyPress},
        {m_panel.Btn_Bg, &FieldEditingController::Btn_Bg_GotFocus, &FieldEditingController::Btn_Bg_KeyPress},
        {m_panel.Status_Bar_Text, &FieldEditingController::Status_Bar_Text_GotFocus,
         &FieldEditingController::Status_Bar_Text_KeyPress},
        {m_panel.Img_Width, &FieldEditingController::Img_Width_GotFocus,
         &FieldEditingController::Img_Width_KeyPress},
        {m_panel.Img_Height, &FieldEditingController::Img_Height_GotFocus,
         &FieldEditingController::Img_Height_KeyPress},
    };
    for (const FieldReactions &field : reactions) {
        connect(field.field, &FieldEdit::gotFocus, this, field.gotFocus);
        connect(field.field, &FieldEdit::enterPressed, this, field.keyPress);
    }

    // toggled fires for setChecked as well as for a click, but only when the state really changes.
    // The image dialogs use this to lock the size fields by checking Lock_Height_Width from code.
    connect(m_panel.No_Highlight, &QPushButton::toggled, this, &FieldEditingController::No_Highlight_Click);
    connect(m_panel.No_On_Click, &QPushButton::toggled, this, &FieldEditingController::No_On_Click_Click);
    connect(m_panel.No_Status_Bar, &QPushButton::toggled, this, &FieldEditingController::No_Status_Bar_Click);
    connect(m_panel.Lock_Height_Width, &QPushButton::toggled, this,
            &FieldEditingController::Lock_Height_Width_Click);
}

void FieldEditingController::List_buttons_Click()
{
    // The model must already hold the new row when it emits selected, because the row is read back
    // here. A row without a slot leaves the fields as they were.
    const int selected = m_model.selectedRow();
    if (ButtonTable::hasSlot(selected)) {
        const std::array<FieldEdit *, 8> fields = m_panel.buttonFields();
        // The enum value is the index into the array, so buttonFields() must keep the order of
        // ButtonField. Each setText that changes a text runs the field's Change reaction, which
        // writes the value just read back into the same slot.
        for (ButtonField field : AllButtonFields)
            fields[std::size_t(field)]->setText(m_model.value(selected, field));
    }
    // While the window is hidden a selection only fills the fields. The focus reason matters:
    // FieldEdit stays silent for the window and popup reasons, while this one lets gotFocus select
    // the text and show the picture.
    if (m_panel.Normal_Button->window()->isVisible())
        m_panel.Normal_Button->setFocus(Qt::OtherFocusReason);
}

// An emptied field keeps the slot's old value: the add relies on it to empty the fields
// without losing the button it just stored.
void FieldEditingController::storeField(const FieldEdit *field, ButtonField value)
{
    // With "ab" in field and slot, replacing the text by "c" stores "c", while clearing it at one
    // stroke leaves "ab" in the slot, which comes back at the next selection.
    if (!field->text().isEmpty())
        m_model.setValue(m_model.selectedRow(), value, field->text());
}

void FieldEditingController::Normal_Button_Change()
{
    storeField(m_panel.Normal_Button, ButtonField::Normal_Button);
}

void FieldEditingController::Mouse_Over_Change()
{
    storeField(m_panel.Mouse_Over, ButtonField::Mouse_Over);
}

void FieldEditingController::On_Click_Change()
{
    storeField(m_panel.On_Click, ButtonField::On_Click);
}

void FieldEditingController::HighLight_Change()
{
    storeField(m_panel.HighLight, ButtonField::HighLight);
}

void FieldEditingController::Link_To_Change()
{
    storeField(m_panel.Link_To, ButtonField::Link_To);
}

void FieldEditingController::Status_Bar_Text_Change()
{
    storeField(m_panel.Status_Bar_Text, ButtonField::Status_Bar_Text);
}

// Runs for typed sizes and also for those the image dialogs set. The text is stored as it stands,
// with no check that it is a number.
void FieldEditingController::Img_Width_Change()
{
    storeField(m_panel.Img_Width, ButtonField::Img_Width);
}

void FieldEditingController::Img_Height_Change()
{
    storeField(m_panel.Img_Height, ButtonField::Img_Height);
}

// The next key typed replaces the whole text.
void FieldEditingController::selectAll(FieldEdit *field)
{
    // QLineEdit cuts the length off at the end of the text, and 65535 is above its default limit
    // of 32767 characters, so the whole text is covered without asking for its length.
    field->setSelection(0, 65535);
}

// The picture fields also show what they name, so the preview follows the focus from one to the
// next.
void FieldEditingController::Normal_Button_GotFocus()
{
    selectAll(m_panel.Normal_Button);
    m_images.previewField(m_panel.Normal_Button);
}

void FieldEditingController::Mouse_Over_GotFocus()
{
    selectAll(m_panel.Mouse_Over);
    m_images.previewField(m_panel.Mouse_Over);
}

void FieldEditingController::On_Click_GotFocus()
{
    selectAll(m_panel.On_Click);
    m_images.previewField(m_panel.On_Click);
}

void FieldEditingController::HighLight_GotFocus()
{
    selectAll(m_panel.HighLight);
    m_images.previewField(m_panel.HighLight);
}

void FieldEditingController::Btn_Bg_GotFocus()
{
    selectAll(m_panel.Btn_Bg);
    m_images.previewField(m_panel.Btn_Bg);
}

// A page is no picture, so the preview is left alone here, as it is for the status text and the
// two sizes.
void FieldEditingController::Link_To_GotFocus()
{
    selectAll(m_panel.Link_To);
}

void FieldEditingController::Status_Bar_Text_GotFocus()
{
    selectAll(m_panel.Status_Bar_Text);
}

void FieldEditingController::Img_Width_GotFocus()
{
    selectAll(m_panel.Img_Width);
}

void FieldEditingController::Img_Height_GotFocus()
{
    selectAll(m_panel.Img_Height);
}

// A real Tab keystroke, so the focus walks the window's Tab order past disabled and hidden
// controls exactly as the user's Tab would.
void FieldEditingController::sendTab(QWidget *from)
{
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack; postEvent would need it on the heap.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(from, &tab);
}

void FieldEditingController::Normal_Button_KeyPress()
{
    sendTab(m_panel.Normal_Button);
}

void FieldEditingController::Mouse_Over_KeyPress()
{
    sendTab(m_panel.Mouse_Over);
}

void FieldEditingController::On_Click_KeyPress()
{
    sendTab(m_panel.On_Click);
}

void FieldEditingController::HighLight_KeyPress()
{
    sendTab(m_panel.HighLight);
}

void FieldEditingController::Link_To_KeyPress()
{
    sendTab(m_panel.Link_To);
}

void FieldEditingController::Btn_Bg_KeyPress()
{
    sendTab(m_panel.Btn_Bg);
}

void FieldEditingController::Status_Bar_Text_KeyPress()
{
    sendTab(m_panel.Status_Bar_Text);
}

void FieldEditingController::Img_Width_KeyPress()
{
    sendTab(m_panel.Img_Width);
}

// The last field leads back to the first.
void FieldEditingController::Img_Height_KeyPress()
{
    m_panel.Normal_Button->setFocus(Qt::OtherFocusReason);
}

// Switched on, the field empties without touching the slot and its "DISABLE" label shows;
// switched off, the field stays empty until the next selection fills it.
void FieldEditingController::switchField(QPushButton *toggle, FieldEdit *field, QLabel *caption)
{
    // The slot takes no argument, so the state is read from the button, which has already changed
    // when toggled is emitted.
    if (toggle->isChecked()) {
        field->setEnabled(false);
        // This does run the field's Change reaction, but storeField passes over an empty text, and
        // that alone keeps the slot's value.
        field->setText(QString());
        field->hide();
        Look::colour(caption, QPalette::WindowText, SwitchedOffCaption);
    } else {
        field->setEnabled(true);
        field->show();
        Look::colour(caption, QPalette::WindowText, Qt::white);
    }
}

void FieldEditingController::No_Highlight_Click()
{
    switchField(m_panel.No_Highlight, m_panel.HighLight, m_panel.Highl_Label);
}

void FieldEditingController::No_On_Click_Click()
{
    switchField(m_panel.No_On_Click, m_panel.On_Click, m_panel.On_Clck_Lab);
}

void FieldEditingController::No_Status_Bar_Click()
{
    switchField(m_panel.No_Status_Bar, m_panel.Status_Bar_Text, m_panel.Stat_bar_Label);
}

// No aspect ratio and no rounding: the lock only stops typing.
void FieldEditingController::Lock_Height_Width_Click()
{
    // Disabled fields still take setText, so a selection goes on filling them and storing works as
    // before. Tab passes over them while they are locked.
    const bool locked = m_panel.Lock_Height_Width->isChecked();
    m_panel.Img_Width->setEnabled(!locked);
    m_panel.Img_Height->setEnabled(!locked);
}
