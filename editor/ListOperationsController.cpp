#include "editor/ListOperationsController.h"

#include "desktop/DesktopServices.h"
#include "editor/ImageDialogsController.h"
#include "model/MenuModel.h"
#include "widgets/ClickablePicture.h"
#include "widgets/FieldEdit.h"
#include "widgets/SingleLine.h"

#include <QAction>
#include <QListView>
#include <QMenu>
#include <QPushButton>

ListOperationsController::ListOperationsController(const EditorPanel &panel, MenuModel &model,
                                                   ImageDialogsController &images, DesktopServices &services,
                                                   QWidget *mainWindow)
    : QObject(mainWindow), m_panel(panel), m_model(model), m_images(images), m_services(services),
      m_mainWindow(mainWindow), m_contextMenu(new QMenu(mainWindow))
{
    m_contextMenu->setObjectName(QStringLiteral("List_buttons_menu"));
    const struct {
        const char *name;
        const char *text;
        void (ListOperationsController::*operation)();
        ClickablePicture *picture;
    } operations[] = {
        {"addButton", "Add", &ListOperationsController::addButton, m_panel.addPicture},
        {"duplicateButton", "Duplicate", &ListOperationsController::duplicateButton, nullptr},
        {"renameButton", "Rename", &ListOperationsController::renameButton, m_panel.renamePicture},
        {"deleteButton", "Delete", &ListOperationsController::deleteButton, m_panel.deletePicture},
        {"moveButtonUp", "Move up", &ListOperationsController::moveButtonUp, m_panel.moveUpPicture},
        {"moveButtonDown", "Move down", &ListOperationsController::moveButtonDown, m_panel.moveDownPicture},
    };
    for (const auto &row : operations) {
        // The window's, so that its keys work wherever the focus is.
        auto *action = new QAction(QLatin1String(row.text), mainWindow);
        action->setObjectName(QLatin1String(row.name));
        action->setShortcutContext(Qt::WindowShortcut);
        mainWindow->addAction(action);
        m_contextMenu->addAction(action);
        connect(action, &QAction::triggered, this, row.operation);
        if (row.picture)
            connect(row.picture, &ClickablePicture::clicked, this, row.operation);
    }
    connect(m_panel.buttonList, &QListView::doubleClicked, this, &ListOperationsController::renameButton);
    m_panel.buttonList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_panel.buttonList, &QWidget::customContextMenuRequested, this,
            &ListOperationsController::showContextMenu);
}

void ListOperationsController::showContextMenu(const QPoint &at)
{
    m_contextMenu->popup(m_panel.buttonList->viewport()->mapToGlobal(at));
}

// A 52nd button would have no slot, and everything typed for it would be lost.
bool ListOperationsController::roomForAnother()
{
    if (m_model.count() < ButtonTable::SlotCount)
        return true;
    m_services.messageBox(m_mainWindow, QStringLiteral("A menu holds at most 51 buttons."),
                          MessageButtons::Ok);
    return false;
}

void ListOperationsController::addButton()
{
    if (!roomForAnother())
        return;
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
    m_panel.sizeLock->setChecked(false);
    // A slot past the list's end may hold what a scheme load left there.
    m_model.clearSlot(added);
    m_model.select(added);
}

// The copy takes the button's values as the table holds them, right after it.
void ListOperationsController::duplicateButton()
{
    const int k = m_model.selectedRow();
    if (k < 0 || !roomForAnother())
        return;
    m_model.insertButton(k + 1, m_model.name(k) + QStringLiteral(" copy"), m_model.table().entry(k));
    m_model.select(k + 1);
}

void ListOperationsController::deleteButton()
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

void ListOperationsController::moveButtonDown()
{
    const int k = m_model.selectedRow();
    if (k < 0 || k >= m_model.count() - 1)
        return;
    moveButton(k, k + 1);
}

void ListOperationsController::moveButtonUp()
{
    const int k = m_model.selectedRow();
    if (k <= 0)
        return;
    moveButton(k, k - 1);
}

// An empty answer is Cancel: a name is never emptied. A double-click on an entry renames it too:
// the click before it has selected the entry already.
void ListOperationsController::renameButton()
{
    const int k = m_model.selectedRow();
    const QString name = joinedLines(m_services.inputBox(m_mainWindow, QStringLiteral("New button's name?"),
                                                         QStringLiteral("Change button's name"), QString()));
    if (!name.isEmpty())
        m_model.renameButton(k, name);
    m_model.select(k);
}
