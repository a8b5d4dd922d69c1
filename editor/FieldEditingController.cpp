#include "editor/FieldEditingController.h"

#include "editor/ImageDialogsController.h"
#include "model/MenuModel.h"
#include "widgets/FieldEdit.h"
#include "widgets/Look.h"
#include "widgets/PreviewBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// Brown for the caption of a field that is switched off; switchField goes back to white when the
// field returns.
const QColor SwitchedOffCaption(0x76, 0x2C, 0x00);
} // namespace

FieldEditingController::FieldEditingController(const EditorPanel &panel, MenuModel &model,
                                               ImageDialogsController &images, QObject *parent)
    : QObject(parent), m_panel(panel), m_model(model),
      m_images(images), m_fields{
                            {m_panel.normalField, ButtonField::Normal_Button, true},
                            {m_panel.overField, ButtonField::Mouse_Over, true},
                            {m_panel.clickField, ButtonField::On_Click, true},
                            {m_panel.highlightField, ButtonField::HighLight, true},
                            {m_panel.linkField, ButtonField::Link_To, false},
                            {m_panel.backgroundField, std::nullopt, true},
                            {m_panel.statusField, ButtonField::Status_Bar_Text, false},
                            {m_panel.widthField, ButtonField::Img_Width, false},
                            {m_panel.heightField, ButtonField::Img_Height, false},
                        }
{
    connect(&m_model, &MenuModel::selected, this, &FieldEditingController::showSelectedButton);
    for (const FieldRow &row : m_fields) {
        if (row.value)
            connect(row.field, &QLineEdit::textChanged, this, [this, row] { storeField(row); });
        connect(row.field, &FieldEdit::gotFocus, this, [this, row] { fieldFocused(row); });
        connect(row.field, &FieldEdit::enterPressed, this, [this, row] { enterPressed(row); });
    }

    const struct {
        QPushButton *toggle;
        FieldEdit *field;
        QLabel *caption;
    } switches[] = {
        {m_panel.noHighlight, m_panel.highlightField, m_panel.highlightCaption},
        {m_panel.noOnClick, m_panel.clickField, m_panel.onClickCaption},
        {m_panel.noStatusBar, m_panel.statusField, m_panel.statusBarCaption},
    };
    for (const auto &row : switches)
        connect(row.toggle, &QPushButton::toggled, this,
                [this, row] { switchField(row.toggle, row.field, row.caption); });
    connect(m_panel.sizeLock, &QPushButton::toggled, this, &FieldEditingController::lockSize);
}

void FieldEditingController::showButtonValues()
{
    const int selected = m_model.selectedRow();
    if (!ButtonTable::hasSlot(selected))
        return;
    const std::array<FieldEdit *, 8> fields = m_panel.buttonFields();
    // A field that already shows its value keeps its cursor and selection.
    for (ButtonField field : AllButtonFields) {
        FieldEdit *edit = fields[std::size_t(field)];
        if (const QString value = m_model.value(selected, field); edit->text() != value)
            edit->setText(value);
    }
}

FieldEditingController::View FieldEditingController::view() const
{
    View seen;
    seen.selected = m_model.selectedRow();
    const std::array<FieldEdit *, 8> fields = m_panel.buttonFields();
    for (std::size_t k = 0; k < fields.size(); ++k)
        seen.texts[k] = fields[k]->text();
    seen.preview = m_panel.preview->pixmap();
    seen.previewSize = m_panel.preview->size();
    seen.focus = QApplication::focusWidget();
    if (const auto *field = qobject_cast<const QLineEdit *>(seen.focus.data())) {
        seen.cursor = field->cursorPosition();
        seen.selectionStart = field->selectionStart();
        seen.selectionLength = int(field->selectedText().size());
    }
    return seen;
}

// The field that gets the focus back previews its picture as it does, so the preview comes back
// after it.
void FieldEditingController::showView(const View &seen)
{
    m_model.select(seen.selected);
    const std::array<FieldEdit *, 8> fields = m_panel.buttonFields();
    for (std::size_t k = 0; k < fields.size(); ++k)
        fields[k]->setText(seen.texts[k]);
    if (seen.focus && seen.focus != QApplication::focusWidget())
        seen.focus->setFocus(Qt::OtherFocusReason);
    m_panel.preview->setPixmap(seen.preview);
    m_panel.preview->resize(seen.previewSize);
    if (auto *field = qobject_cast<QLineEdit *>(seen.focus.data())) {
        if (seen.selectionStart >= 0)
            field->setSelection(seen.selectionStart, seen.selectionLength);
        else
            field->setCursorPosition(seen.cursor);
    }
}

void FieldEditingController::showSelectedButton()
{
    showButtonValues();
    if (!m_panel.normalField->window()->isVisible())
        return;
    // A focus that is there already does not arrive again: the newly selected button is
    // previewed as its arrival would.
    if (m_panel.normalField->hasFocus())
        fieldFocused(FieldRow{m_panel.normalField, ButtonField::Normal_Button, true});
    else
        m_panel.normalField->setFocus(Qt::OtherFocusReason);
}

// An emptied field keeps the slot's old value: the add relies on it to empty the fields
// without losing the button it just stored.
void FieldEditingController::storeField(const FieldRow &row)
{
    if (!row.field->text().isEmpty())
        m_model.setValue(m_model.selectedRow(), *row.value, row.field->text());
}

// The next key typed replaces the whole text.
void FieldEditingController::fieldFocused(const FieldRow &row)
{
    row.field->setSelection(0, 65535);
    if (row.previews)
        m_images.previewField(row.field);
}

// A real Tab keystroke, so the focus walks the window's Tab order past disabled and hidden
// controls exactly as the user's Tab would; the last field leads back to the first.
void FieldEditingController::enterPressed(const FieldRow &row)
{
    if (row.field == m_panel.heightField) {
        m_panel.normalField->setFocus(Qt::OtherFocusReason);
        return;
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(row.field, &tab);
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

// No aspect ratio and no rounding: the lock only stops typing.
void FieldEditingController::lockSize()
{
    const bool locked = m_panel.sizeLock->isChecked();
    m_panel.widthField->setEnabled(!locked);
    m_panel.heightField->setEnabled(!locked);
}
