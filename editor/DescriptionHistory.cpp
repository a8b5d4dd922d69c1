#include "editor/DescriptionHistory.h"

#include "colour/ColourText.h"
#include "editor/PageOptionControls.h"
#include "model/MenuModel.h"
#include "widgets/FieldEdit.h"

#include <QAction>
#include <QKeyEvent>

#include <optional>

namespace {
// A text typing changes: one of a button's values, its label (no field), or one of the page's own
// texts (no button).
struct TypedText {
    int slot = -1;
    std::optional<ButtonField> field;
    int pageText = -1; // its place in PageTexts
    bool operator==(const TypedText &) const = default;
};
constexpr std::array<QString MenuDescription::*, 3> PageTexts{&MenuDescription::title, &MenuDescription::language,
                                                               &MenuDescription::description};

// The one text that differs, when nothing else does.
std::optional<TypedText> onlyTextChanged(const MenuDescription &before, const MenuDescription &after)
{
    MenuDescription same = after;
    same.table = before.table;
    for (QString MenuDescription::*text : PageTexts)
        same.*text = before.*text;
    if (!(same == before))
        return std::nullopt;
    std::optional<TypedText> found;
    const auto differs = [&found](TypedText text) {
        const bool first = !found;
        found = text;
        return first;
    };
    for (std::size_t text = 0; text < PageTexts.size(); ++text) {
        if (before.*PageTexts[text] != after.*PageTexts[text] && !differs({-1, std::nullopt, int(text)}))
            return std::nullopt;
    }
    for (int slot = 0; slot < ButtonTable::SlotCount; ++slot) {
        const ButtonEntry &was = before.table.entry(slot);
        ButtonEntry is = after.table.entry(slot);
        for (ButtonField field : AllButtonFields) {
            if (was[field] != is[field] && !differs({slot, field}))
                return std::nullopt;
        }
        if (was.label != is.label && !differs({slot, std::nullopt}))
            return std::nullopt;
        is.values = was.values;
        is.label = was.label;
        if (!(is == was))
            return std::nullopt;
    }
    return found;
}
} // namespace

class DescriptionHistory::Step : public QUndoCommand
{
public:
    Step(DescriptionHistory &history, State before, State after)
        : m_history(history), m_before(std::move(before)), m_after(std::move(after)),
          m_typed(onlyTextChanged(m_before.menu, m_after.menu)), m_typingRun(history.m_typingRun)
    {}

    // Typing is one step while it stays in one text; the other steps never merge.
    int id() const override { return m_typed ? 1 : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const Step *>(other);
        if (!next->m_typed || *next->m_typed != *m_typed || next->m_typingRun != m_typingRun)
            return false;
        m_after = next->m_after;
        setObsolete(m_before.menu == m_after.menu);
        return true;
    }

    // The first redo is the change itself, made already.
    void redo() override
    {
        if (m_done)
            m_history.show(m_after);
        m_done = true;
    }

    void undo() override
    {
        State back = m_before;
        back.selected = m_after.selected;
        // The button the change was made on, where it still stands; else the one selected before.
        if (back.selected >= back.menu.buttonCount() || m_before.menu.names != m_after.menu.names)
            back.selected = m_before.selected;
        m_history.show(back);
    }

private:
    DescriptionHistory &m_history;
    State m_before;
    State m_after;
    std::optional<TypedText> m_typed;
    int m_typingRun;
    bool m_done = false;
};

DescriptionHistory::DescriptionHistory(MenuModel &model, PageOptionControls &options,
                                       const QList<FieldEdit *> &fields, std::function<void()> showFields,
                                       QWidget *window)
    : QObject(window), m_model(model), m_options(options), m_showFields(std::move(showFields)), m_stack(this),
      m_last(current())
{
    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &DescriptionHistory::takeStep);
    const auto changed = [this] {
        if (!m_showing)
            m_pending.start();
    };
    model.whenChanged(this, changed);
    options.whenChanged(this, changed);
    for (const auto &[name, text, step] : {std::tuple{"undo", "Undo", &DescriptionHistory::undo},
                                           std::tuple{"redo", "Redo", &DescriptionHistory::redo}}) {
        auto *action = new QAction(QLatin1String(text), window);
        action->setObjectName(QLatin1String(name));
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        m_actions << action;
        connect(action, &QAction::triggered, this, step);
    }
    for (FieldEdit *field : fields) {
        field->installEventFilter(this);
        connect(field, &FieldEdit::gotFocus, this, &DescriptionHistory::breakTyping);
    }
    connect(&model, &MenuModel::selected, this, [this](int position) {
        if (m_showing)
            return;
        breakTyping();
        // A step's button is the one selected when it began, unless the change itself selects.
        if (!m_pending.isActive())
            m_last.selected = position;
    });
}

void DescriptionHistory::followTyping(QWidget *otherWindow, const QList<QWidget *> &fields)
{
    otherWindow->addActions(m_actions);
    for (QWidget *field : fields) {
        field->installEventFilter(this);
        m_otherFields.insert(field);
    }
}

// A field's own undo would keep its text's history apart from the description's: its keys go to
// the window's actions.
bool DescriptionHistory::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && m_otherFields.contains(watched))
        breakTyping();
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

DescriptionHistory::State DescriptionHistory::current() const
{
    return {describeMenu(m_model, m_options), m_model.selectedRow()};
}

void DescriptionHistory::forget()
{
    m_pending.stop();
    m_stack.clear();
    m_last = current();
}

void DescriptionHistory::takeStep()
{
    m_pending.stop();
    State now = current();
    if (now.menu == m_last.menu) {
        m_last.selected = now.selected;
        return;
    }
    State before = std::exchange(m_last, now);
    m_stack.push(new Step(*this, std::move(before), std::move(now)));
}

void DescriptionHistory::undo()
{
    takeStep();
    m_stack.undo();
}

void DescriptionHistory::redo()
{
    takeStep();
    m_stack.redo();
}

// Through the model and the controls' own reactions, as the user's changes went; the fields show
// the selected button again, and the focus moves only when the selection does.
void DescriptionHistory::show(const State &state)
{
    m_showing = true;
    const MenuDescription &menu = state.menu;
    if (m_model.names() != menu.names) {
        m_model.resetButtons(menu.names, menu.table);
    } else {
        for (int slot = 0; slot < ButtonTable::SlotCount; ++slot)
            if (!(m_model.table().entry(slot) == menu.table.entry(slot)))
                m_model.setEntry(slot, menu.table.entry(slot));
    }
    m_options.setFrameLayout(menu.layout);
    m_options.setSwitch(PageOptions::Switch::Vertical, menu.vertical);
    m_options.setSwitch(PageOptions::Switch::NoHighlight, menu.noHighlight);
    m_options.setSwitch(PageOptions::Switch::NoOnClick, menu.noOnClick);
    m_options.setSwitch(PageOptions::Switch::NoStatusBar, menu.noStatusBar);
    m_options.setBackgroundImage(menu.backgroundImage);
    m_options.setColour(menu.colour, colourOfHexPairs(menu.colour));
    // The menu's look and the page's own settings, which no control holds.
    m_options.setPageSettings(menu);
    if (m_model.selectedRow() != state.selected)
        m_model.select(state.selected);
    else
        m_showFields();
    m_last = current();
    m_showing = false;
}
