#include "editor/ListOperationsController.h"

#include "desktop/DesktopServices.h"
#include "editor/ImageDialogsController.h"
#include "model/MenuModel.h"
#include "model/Submenus.h"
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
        {"makeSubButton", "Make sub-button", &ListOperationsController::makeSubButton, nullptr},
        {"makeTopButton", "Make top button", &ListOperationsController::makeTopButton, nullptr},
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
    ButtonEntry current = m_model.table().entry(k);
    for (ButtonField field : AllButtonFields)
        current[field] = fields[std::size_t(field)]->text();
    m_model.setEntry(k, current);

    // A sub-button selected: the new one ends its submenu.
    const bool sub = isSubButton(k);
    const int added = sub ? branchEnd(m_model.table(), m_model.count(), k) : m_model.count();
    ButtonEntry fresh;
    fresh.sub = sub;
    // Empty, although a slot past the list's end may hold what a scheme load left there.
    m_model.insertButton(added, QStringLiteral("New Button"), fresh);
    // Still on slot k: the change handling stores nothing for these empty texts.
    for (FieldEdit *field : fields)
        field->clear();
    m_images.showDefaultPreview();
    m_panel.sizeLock->setChecked(false);
    m_model.select(added);
}

// The copy takes the button's values as the table holds them, after the button and its
// sub-buttons, at its level.
void ListOperationsController::duplicateButton()
{
    const int k = m_model.selectedRow();
    if (k < 0 || !roomForAnother())
        return;
    const int copy = isSubButton(k) ? k + 1 : branchEnd(m_model.table(), m_model.count(), k);
    m_model.insertButton(copy, m_model.name(k) + QStringLiteral(" copy"), m_model.table().entry(k));
    m_model.select(copy);
}

// The sub-buttons of a deleted top button stay, as top buttons.
void ListOperationsController::deleteButton()
{
    const int k = m_model.selectedRow();
    if (m_model.count() < 2 || k < 0)
        return;
    for (int sub : subButtonPositions(m_model.table(), m_model.count(), k))
        m_model.setSubButton(sub, false);
    m_model.removeButton(k);
    m_model.select(k - 1 == -1 ? 0 : k - 1);
}

bool ListOperationsController::isSubButton(int k) const
{
    return parentPosition(m_model.table(), m_model.count(), k) >= 0;
}

void ListOperationsController::moveButton(int step)
{
    const int k = m_model.selectedRow();
    if (k < 0)
        return;
    const ButtonTable &table = m_model.table();
    const int count = m_model.count();
    if (isSubButton(k)) {
        const int other = k + step;
        if (other > parentPosition(table, count, k) && other < branchEnd(table, count, k)) {
            m_model.swapButtons(k, other);
            m_model.select(other);
        }
        return;
    }
    const int end = branchEnd(table, count, k);
    if (step < 0 && k > 0) {
        const int before = topPositionOf(table, count, k - 1);
        m_model.moveButtons(k, end - k, before);
        m_model.select(before);
    } else if (step > 0 && end < count) {
        const int after = branchEnd(table, count, end);
        m_model.moveButtons(end, after - end, k);
        m_model.select(k + after - end);
    }
}

void ListOperationsController::moveButtonDown()
{
    moveButton(1);
}

void ListOperationsController::moveButtonUp()
{
    moveButton(-1);
}

// The button opens under the top button before it, and so do its own sub-buttons.
void ListOperationsController::makeSubButton()
{
    const int k = m_model.selectedRow();
    if (k <= 0 || isSubButton(k))
        return;
    m_model.setSubButton(k, true);
    m_model.select(k);
}

// The button and the sub-buttons after it in its submenu become a top button and its submenu.
void ListOperationsController::makeTopButton()
{
    const int k = m_model.selectedRow();
    if (!isSubButton(k))
        return;
    m_model.setSubButton(k, false);
    m_model.select(k);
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
