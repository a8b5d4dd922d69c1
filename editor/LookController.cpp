/*
 * Connects the Look window with the menu in a loop. The window's signals change a copy of the
 * menu's description, store writes what differs into the model or the page settings, and their
 * change notices bring showSelected back to refresh the window. Undo, redo and another selection
 * reach the window by the same notices. A value that is still moving skips the store and only
 * redraws the pictures.
 */
#include "editor/LookController.h"

#include "editor/LookWindow.h"
#include "editor/PageOptionControls.h"
#include "look/ButtonGeometry.h"
#include "look/ButtonPainter.h"
#include "look/LookPresets.h"
#include "model/MenuModel.h"

#include <QDir>
#include <QPoint>
#include <QScreen>
#include <QPushButton>
#include <QUndoStack>

LookController::LookController(MenuModel &model, PageOptionControls &options, QUndoStack &history,
                               DesktopServices &services, QWidget *mainWindow)
    : QObject(mainWindow), m_model(model), m_options(options), m_history(history), m_services(services),
      m_mainWindow(mainWindow)
{
    // The notices arrive whether or not the window is open, and showSelected uses the window
    // without checking, so the check belongs here.
    const auto shown = [this] {
        if (m_window)
            showSelected();
    };
    m_model.whenChanged(this, shown);
    connect(&m_model, &MenuModel::selected, this, shown);
    m_options.whenChanged(this, shown);
}

// The window has no parent to delete it when nobody closes it.
LookController::~LookController()
{
    delete m_window.data();
}

LookWindow *LookController::lookWindow() const
{
    return m_window;
}

void LookController::openLookWindow()
{
    if (!m_window) {
        m_window = new LookWindow(m_services);
        // Both remembered values describe the previous window. Row -2 matches no selection, not
        // even an empty one, so the first showSelected sets the new window's target; the reset
        // label makes it draw the presets again.
        m_shownButton = -2;
        m_presetsLabel.reset();
        connect(m_window, &LookWindow::parameterChanged, this,
                [this](const LookParameter &parameter, const QString &text) { changeParameter(parameter, text, false); });
        connect(m_window, &LookWindow::parameterMoving, this,
                [this](const LookParameter &parameter, const QString &text) { changeParameter(parameter, text, true); });
        connect(m_window, &LookWindow::labelChanged, this, &LookController::changeLabel);
        connect(m_window, &LookWindow::presetChosen, this, &LookController::applyPreset);
        connect(m_window, &LookWindow::targetChosen, this, &LookController::showSelected);
        connect(m_window, &LookWindow::ownLookCleared, this, &LookController::followAllButtons);
        connect(m_window->undoButton, &QPushButton::clicked, &m_history, &QUndoStack::undo);
        connect(m_window->redoButton, &QPushButton::clicked, &m_history, &QUndoStack::redo);
        connect(&m_history, &QUndoStack::canUndoChanged, m_window->undoButton, &QPushButton::setEnabled);
        connect(&m_history, &QUndoStack::canRedoChanged, m_window->redoButton, &QPushButton::setEnabled);
        // The history signals only changes, so the buttons need its present state once by hand.
        m_window->undoButton->setEnabled(m_history.canUndo());
        m_window->redoButton->setEnabled(m_history.canRedo());
        // The contents come before adjustSize, so that the size tested against the screen allows
        // for them.
        showSelected();
        // Beside the main window, whose list picks the button it shows, where the screen has room.
        m_window->adjustSize();
        const QPoint beside = m_mainWindow->frameGeometry().topRight() + QPoint(8, 0);
        if (const QScreen *screen = m_mainWindow->screen();
            screen && screen->availableGeometry().contains(QRect(beside, m_window->frameGeometry().size())))
            m_window->move(beside);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

LookTarget LookController::target() const
{
    const int selected = m_model.selectedRow();
    // A button's own look is the target only with a row selected and that choice made in the
    // window; otherwise changes go to the menu's look.
    return {selected, selected >= 0 && m_window && m_window->ownLookChosen()};
}

MenuDescription LookController::menu() const
{
    return describeMenu(m_model, m_options);
}

void LookController::showSelected()
{
    const MenuDescription current = menu();
    const int selected = m_model.selectedRow();
    const ButtonEntry &entry = current.table.entry(selected);
    // Only another row resets the choice between own look and menu's look, so a refresh after a
    // change keeps what the user chose. It comes before target() below, which reads the choice
    // from the window.
    if (selected != m_shownButton)
        m_window->chooseOwnLook(!entry.look.isEmpty());
    m_shownButton = selected;
    m_window->showButton(m_model.name(selected), entry.label, !entry.look.isEmpty());
    m_window->showLook(targetLook(current, target()));
    showPictures(current);
    showPresets(entry.label.isEmpty() ? m_model.name(selected) : entry.label);
}

// Drawn again only for another label: a parameter's change leaves the presets as they are.
void LookController::showPresets(const QString &label)
{
    // An unset label differs from an empty one, so a new window gets its presets even when the
    // label is empty.
    if (m_presetsLabel == label)
        return;
    m_presetsLabel = label;
    // Sharp on a screen of twice the pixels.
    const int ratio = m_window->devicePixelRatioF() > 1 ? 2 : 1;
    // The pictures follow the order of lookPresets(), and applyPreset takes its index as a
    // position in that same list.
    QList<QImage> presets;
    for (const LookPreset &preset : lookPresets()) {
        const Look look = presetLook(preset);
        const QString shown = label.isEmpty() ? preset.name : label;
        presets << ButtonDrawing(look, shown, pictureSize(look, shown)).picture(ButtonState::Normal, ratio);
    }
    m_window->showPresetPictures(presets);
}

// The description is passed in, not read from the model, so that a moving value can be drawn
// before it is stored.
void LookController::showPictures(const MenuDescription &menu)
{
    if (m_model.selectedRow() < 0) {
        m_window->showPictures({});
        return;
    }
    m_window->showPictures(buttonPictures(menu, m_model.selectedRow(), QDir::currentPath()));
}

// A button's own look and label are the model's; the menu's look is the page's.
void LookController::store(const MenuDescription &changed)
{
    const int selected = m_model.selectedRow();
    // Each half is written only if it differs, so a change to a button's own look leaves the page
    // settings alone, and the other way round.
    if (selected >= 0 && changed.table.entry(selected) != m_model.table().entry(selected))
        m_model.setEntry(selected, changed.table.entry(selected));
    if (changed.look != m_options.pageSettings().look) {
        // Starts from the page's own settings and takes over the look alone, so nothing else in
        // the changed copy gets into them.
        MenuDescription settings = m_options.pageSettings();
        settings.look = changed.look;
        m_options.setPageSettings(settings);
    }
}

void LookController::changeParameter(const LookParameter &parameter, const QString &text, bool moving)
{
    MenuDescription changed = menu();
    Look look = targetLook(changed, target());
    parameter.set(look, text);
    storeTargetLook(changed, target(), look);
    // While the value moves, the change lives only in this copy: the model, the page settings and
    // the undo history see nothing of it.
    if (moving)
        showPictures(changed);
    else
        store(changed);
}

void LookController::changeLabel(const QString &label)
{
    // The label belongs to the button whichever look is the target, so it goes straight to the
    // model.
    const int selected = m_model.selectedRow();
    if (selected < 0)
        return;
    ButtonEntry entry = m_model.table().entry(selected);
    entry.label = label;
    m_model.setEntry(selected, entry);
}

void LookController::applyPreset(int index)
{
    MenuDescription changed = menu();
    storeTargetLook(changed, target(), presetLook(lookPresets()[index]));
    store(changed);
}

void LookController::followAllButtons()
{
    const int selected = m_model.selectedRow();
    ButtonEntry entry = m_model.table().entry(selected);
    // An empty look means that the button has none of its own; its label and other values stay.
    entry.look.clear();
    m_model.setEntry(selected, entry);
}
