#include "editor/ListOperationsController.h"

#include "desktop/DesktopServices.h"
#include "editor/ImageDialogsController.h"
#include "model/MenuModel.h"
#include "widgets/ClickablePicture.h"
#include "widgets/FieldEdit.h"
#include "widgets/SingleLine.h"

#include <QListView>
#include <QPushButton>

ListOperationsController::ListOperationsController(const EditorPanel &panel, MenuModel &model,
                                                   ImageDialogsController &images, DesktopServices &services,
                                                   QWidget *mainWindow)
    : QObject(mainWindow), m_panel(panel), m_model(model), m_images(images), m_services(services),
      m_mainWindow(mainWindow)
{
    connect(m_panel.Btn_Add, &ClickablePicture::clicked, this, &ListOperationsController::Btn_Add_Click);
    connect(m_panel.Btn_Delete, &ClickablePicture::clicked, this,
            &ListOperationsController::Btn_Delete_Click);
    connect(m_panel.Img_Arrow_Up, &ClickablePicture::clicked, this,
            &ListOperationsController::Img_Arrow_Up_Click);
    connect(m_panel.Img_Arrow_Down, &ClickablePicture::clicked, this,
            &ListOperationsController::Img_Arrow_Down_Click);
    connect(m_panel.Img_Edit, &ClickablePicture::clicked, this, &ListOperationsController::Img_Edit_Click);
    connect(m_panel.List_buttons, &QListView::doubleClicked, this,
            &ListOperationsController::List_buttons_DblClick);
}

void ListOperationsController::Btn_Add_Click()
{
    // A 52nd button would have no slot, and everything typed for it would be lost.
    if (m_model.count() >= ButtonTable::SlotCount) {
        m_services.messageBox(m_mainWindow, QStringLiteral("A menu holds at most 51 buttons."),
                              MessageButtons::Ok);
        return;
    }
    const int k = m_model.selectedRow();
    const std::array<FieldEdit *, 8> fields = m_panel.buttonFields();
    // Empty texts too: an emptied field overwrites the older value here.
    ButtonEntry current;
    for (ButtonField field : AllButtonFields)
        current[field] = fields[std::size_t(field)]->text();
    m_model.setEntry(k, current);

    m_model.appendButton(QStringLiteral("New Button"));
    const int added = m_model.count() - 1;
    // Still on slot k: the change handling stores nothing for these empty texts.
    for (FieldEdit *field : fields)
        field->clear();
    m_images.showDefaultPreview();
    m_panel.Lock_Height_Width->setChecked(false);
    // A slot past the list's end may hold what a scheme load left there.
    m_model.clearSlot(added);
    m_model.select(added);
}

void ListOperationsController::Btn_Delete_Click()
{
    const int k = m_model.selectedRow();
    if (m_model.count() < 2 || k < 0)
        return;
    m_model.removeButton(k);
    m_model.select(k - 1 == -1 ? 0 : k - 1);
}

void ListOperationsController::moveButton(int k, int other)
{
    m_model.swapButtons(k, other);
    m_model.select(other);
}

void ListOperationsController::Img_Arrow_Down_Click()
{
    const int k = m_model.selectedRow();
    if (k < 0 || k >= m_model.count() - 1)
        return;
    moveButton(k, k + 1);
}

void ListOperationsController::Img_Arrow_Up_Click()
{
    const int k = m_model.selectedRow();
    if (k <= 0)
        return;
    moveButton(k, k - 1);
}

// An empty answer is Cancel: a name is never emptied.
void ListOperationsController::Img_Edit_Click()
{
    const int k = m_model.selectedRow();
    const QString name = joinedLines(m_services.inputBox(m_mainWindow, QStringLiteral("New button's name?"),
                                                         QStringLiteral("Change button's name"), QString()));
    if (!name.isEmpty())
        m_model.renameButton(k, name);
    m_model.select(k);
}

// The click before it has selected the entry already.
void ListOperationsController::List_buttons_DblClick()
{
    Img_Edit_Click();
}
