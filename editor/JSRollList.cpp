// The list operations: add, delete, move and rename, each keeping list positions and slots in step.
#include "editor/JSRoll.h"

#include "desktop/DesktopServices.h"
#include "model/MenuModel.h"
#include "widgets/ClickablePicture.h"
#include "widgets/FieldEdit.h"
#include "widgets/SingleLine.h"

#include <QListWidget>
#include <QPushButton>

void JSRoll::connectList()
{
    connect(Btn_Add, &ClickablePicture::clicked, this, &JSRoll::Btn_Add_Click);
    connect(Btn_Delete, &ClickablePicture::clicked, this, &JSRoll::Btn_Delete_Click);
    connect(Img_Arrow_Up, &ClickablePicture::clicked, this, &JSRoll::Img_Arrow_Up_Click);
    connect(Img_Arrow_Down, &ClickablePicture::clicked, this, &JSRoll::Img_Arrow_Down_Click);
    connect(Img_Edit, &ClickablePicture::clicked, this, &JSRoll::Img_Edit_Click);
    connect(List_buttons, &QListWidget::doubleClicked, this, &JSRoll::List_buttons_DblClick);
}

void JSRoll::Btn_Add_Click()
{
    // A 52nd button would have no slot, and everything typed for it would be lost.
    if (m_model->count() >= ButtonTable::SlotCount) {
        m_services.messageBox(this, QStringLiteral("A menu holds at most 51 buttons."), MessageButtons::Ok);
        return;
    }
    const int k = m_model->selectedRow();
    const std::array<FieldEdit *, 8> fields = buttonFields();
    // Empty texts too: an emptied field overwrites the older value here.
    ButtonEntry current;
    for (ButtonField field : AllButtonFields)
        current[field] = fields[std::size_t(field)]->text();
    m_model->setEntry(k, current);

    m_model->appendButton(QStringLiteral("New Button"));
    const int added = m_model->count() - 1;
    // Still on slot k: the change handling stores nothing for these empty texts.
    for (FieldEdit *field : fields)
        field->clear();
    showDefaultPreview();
    Lock_Height_Width->setChecked(false);
    // A slot past the list's end may hold what a scheme load left there.
    m_model->clearSlot(added);
    m_model->select(added);
}

void JSRoll::Btn_Delete_Click()
{
    const int k = m_model->selectedRow();
    if (m_model->count() < 2 || k < 0)
        return;
    m_model->removeButton(k);
    m_model->select(k - 1 == -1 ? 0 : k - 1);
}

void JSRoll::moveButton(int k, int other)
{
    m_model->swapButtons(k, other);
    m_model->select(other);
}

void JSRoll::Img_Arrow_Down_Click()
{
    const int k = m_model->selectedRow();
    if (k < 0 || k >= m_model->count() - 1)
        return;
    moveButton(k, k + 1);
}

void JSRoll::Img_Arrow_Up_Click()
{
    const int k = m_model->selectedRow();
    if (k <= 0)
        return;
    moveButton(k, k - 1);
}

// An empty answer is Cancel: a name is never emptied.
void JSRoll::Img_Edit_Click()
{
    const int k = m_model->selectedRow();
    const QString name = joinedLines(m_services.inputBox(this, QStringLiteral("New button's name?"),
                                                         QStringLiteral("Change button's name"), QString()));
    if (!name.isEmpty())
        m_model->renameButton(k, name);
    m_model->select(k);
}

// The click before it has selected the entry already.
void JSRoll::List_buttons_DblClick()
{
    Img_Edit_Click();
}
