// Run under a real X server with the desktop's accessibility bus: the windows as a screen reader
// reads and presses them.
#include "BuildSettings.h"
#include "colour/ColourController.h"
#include "colour/ColourWindow.h"
#include "colour/ScreenPickCover.h"
#include "desktop/FindingsDialog.h"
#include "editor/MainWindow.h"
#include "pong/PongWindow.h"
#include "shell/OutsideLinks.h"
#include "tests/support/ScreenReaderBus.h"
#include "tests/support/TimerTick.h"
#include "tests/support/WindowInFolderFixture.h"
#include "widgets/ClickablePicture.h"
#include "widgets/TipLines.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {
// What a screen reader can do with an object, as the tables expect it and as actionOf reads it. It
// takes one value, so an object offering several actions is recorded by the first that actionOf
// recognises.
enum class Action { None, Press, Toggle };

// One object of a window's tree, in the order the controls stack.
struct Spoken {
    QString control; // object name; empty for a caption, which has none
    QAccessible::Role role;
    QString name;
    Action action;

    // Compares all four members. Comparing two lists of rows therefore also compares their order
    // and length, so a control restacked among its siblings fails the tree tests even when its
    // name and role are right.
    bool operator==(const Spoken &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Spoken.
// Role and action are printed as numbers: the row of Btn_Help reads {Btn_Help, 43, "Open the
// help", 1}, where 43 is the value of QAccessible::Button and 1 is Press.
void PrintTo(const Spoken &row, std::ostream *out)
{
    *out << '{' << row.control.toStdString() << ", " << int(row.role) << ", \"" << row.name.toStdString()
         << "\", " << int(row.action) << '}';
}

using enum QAccessible::Role;

// The main window at its start, all it shows and nothing else.
const QList<Spoken> MainWindowTree{
    {"Background", Client, "Background", Action::None},
    {"Shape1", Border, "Shape1", Action::None},
    {"Sh_Action", Border, "Sh_Action", Action::None},
    {"Lbl_Explain", StaticText, "Explanation", Action::None},
    {"Btn_Help", Button, "Open the help", Action::Press},
    {"AnimatedGIF(0)", Button, "Banner: The home site of ZELKOR", Action::Press},
    {"Tovrak", Button, "Visit our site.", Action::Press},
    {"Email_Address", Button, "Send an email.", Action::Press},
    {"Shape2", Border, "Shape2", Action::None},
    {"", StaticText, "Normal Button", Action::None},
    {"", StaticText, "Mouse Over", Action::None},
    {"On_Clck_Lab", StaticText, "On Click", Action::None},
    {"Highl_Label", StaticText, "Highlight Image", Action::None},
    {"", StaticText, "Link to", Action::None},
    {"", StaticText, "Frames", Action::None},
    {"", StaticText, "BG Image", Action::None},
    {"", StaticText, "BG Color", Action::None},
    {"Stat_bar_Label", StaticText, "Status Bar Text", Action::None},
    {"", StaticText, "Width", Action::None},
    {"", StaticText, "Height", Action::None},
    {"Normal_Button", EditableText, "Normal Button", Action::None},
    {"Mouse_Over", EditableText, "Mouse Over", Action::None},
    {"On_Click", EditableText, "On Click", Action::None},
    {"HighLight", EditableText, "Highlight Image", Action::None},
    {"Link_To", EditableText, "Link to", Action::None},
    {"Btn_Bg", EditableText, "BG Image", Action::None},
    {"Status_Bar_Text", EditableText, "Status Bar Text", Action::None},
    {"Img_Width", EditableText, "Width", Action::None},
    {"Img_Height", EditableText, "Height", Action::None},
    {"Frm_Frames(0)", RadioButton, "Two frames", Action::Toggle},
    {"Frm_Frames(1)", RadioButton, "Three frames", Action::Toggle},
    {"Frm_Frames(2)", RadioButton, "Four frames", Action::Toggle},
    {"Frm_Frames(3)", RadioButton, "No frames", Action::Toggle},
    {"Vert_Hor", CheckBox, "Vertical Button's Position", Action::Toggle},
    {"Btn_NormBtn_Browse", Button, "Browse for the normal picture", Action::Press},
    {"Btn_MouseOver_Browse", Button, "Browse for the mouse-over picture", Action::Press},
    {"Btn_OnClick_Browse", Button, "Browse for the on-click picture", Action::Press},
    {"Btn_Highlight_Browse", Button, "Browse for the highlight picture", Action::Press},
    {"Btn_LinkTo_Browse", Button, "Browse for the linked page", Action::Press},
    {"Btn_Bg_Image", Button, "Browse for the background picture", Action::Press},
    {"No_On_Click", CheckBox, "No on-click pictures", Action::Toggle},
    {"No_Highlight", CheckBox, "No highlight pictures", Action::Toggle},
    {"No_Status_Bar", CheckBox, "No status texts", Action::Toggle},
    {"Lock_Height_Width", CheckBox, "Lock", Action::Toggle},
    {"Label9", StaticText, "Image Preview", Action::None},
    {"Image_Preview", Graphic, "Preview the image of the button here (automatic)", Action::None},
    {"List_buttons", List, "Buttons", Action::None},
    {"Img_Arrow_Up", Button, "Move button up", Action::Press},
    {"Btn_Add", Button, "Add button", Action::Press},
    {"Img_Edit", Button, "Rename button", Action::Press},
    {"Btn_Delete", Button, "Delete button", Action::Press},
    {"Img_Arrow_Down", Button, "Move button down", Action::Press},
    {"Colourpreview", Graphic, "Background colour", Action::None},
    {"Colours_Dialog", Button, "Colors", Action::Press},
    {"Btn_WriteCode", Button, "Write the pages", Action::Press},
    {"Img_Clipboard", Button, "Run the live test", Action::Press},
    {"Modern_Pages", CheckBox, "Modern", Action::Toggle},
    {"Img_SaveScheme", Button, "Save the scheme", Action::Press},
    {"Img_OpenScheme", Button, "Load a scheme", Action::Press},
    {"Btn_Look", Button, "Look of the drawn pictures", Action::Press},
    {"Page_Settings", Button, "Page settings", Action::Press},
};

// The tree expected once the hex code is #000000; the three labels carry the number in their
// names, so another colour would change those rows.
const QList<Spoken> ColourWindowTree{
    {"", Graphic, "", Action::None}, // the window's background picture
    {"Text_hexcode", EditableText, "Hex code", Action::None},
    {"Check_websafecolors", CheckBox, "Web-safe colours only", Action::Toggle},
    {"Check_Hex_To_Clipboard", Button, "Copy the hex code", Action::Press},
    {"Command_colorpicker", Button, "Choose in the colour dialog", Action::Press},
    {"command_pickColorfromWindows", Button, "Pick a colour from the screen", Action::Press},
    {"Shape_color", Graphic, "Colour", Action::None},
    {"Lbl_Explain", StaticText, "Explanation", Action::None},
    {"Lbl_red", StaticText, "Red 0", Action::None},
    {"Lbl_Green", StaticText, "Green 0", Action::None},
    {"Lbl_Blue", StaticText, "Blue 0", Action::None},
};

// The accessible interface of an object. Qt caches and owns it, so callers must not delete it. The
// result can be null for an object without one, and the helpers below use it unchecked: pass them
// widgets that have a face.
QAccessibleInterface *faceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Reduces the actions an interface offers to the one value that a table row holds.
Action actionOf(QAccessibleInterface *face)
{
    // actionInterface() is null for objects that offer no actions, such as captions; the empty
    // list then leads to Action::None.
    const QStringList actions =
        face->actionInterface() ? face->actionInterface()->actionNames() : QStringList();
    // Press is tested before toggle, so an object that offers both counts as Press.
    if (actions.contains(QAccessibleActionInterface::pressAction()))
        return Action::Press;
    if (actions.contains(QAccessibleActionInterface::toggleAction()))
        return Action::Toggle;
    return Action::None;
}

// The direct children in index order, which is the order the tree tests compare. What lies deeper
// is left out; repeatedRoleAndName calls this again at each level.
QList<QAccessibleInterface *> childrenOf(QAccessibleInterface *face)
{
    QList<QAccessibleInterface *> children;
    for (int i = 0; i < face->childCount(); ++i)
        children << face->child(i);
    return children;
}

// Describes one level below the window, one row for each child. Each child must stand for a
// QObject, because its object name is read without a check. Nested objects, such as the one inside
// the colour preview, need checks of their own.
QList<Spoken> treeOf(QWidget *window)
{
    QList<Spoken> tree;
    for (QAccessibleInterface *child : childrenOf(faceOf(window)))
        tree << Spoken{child->object()->objectName(), child->role(), child->text(QAccessible::Name),
                       actionOf(child)};
    return tree;
}

// The objects a screen reader finds below the window, its controls and what they hold, each
// as "role name" where the same role and name come twice.
QStringList repeatedRoleAndName(QWidget *window)
{
    // One set serves the whole walk, so two equal pairs are found even under different parents.
    // Role and name together form the key: a caption "Width" and the field "Width" differ by role
    // and do not clash.
    std::set<std::pair<int, QString>> seen;
    QStringList repeated;
    // A std::function, because the lambda has to call itself by name; it captures by reference and
    // is used only while this method runs.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *face) {
        for (QAccessibleInterface *child : childrenOf(face)) {
            // Skipping here also skips everything below the invisible object, since walk is not
            // called for it.
            if (child->state().invisible)
                continue;
            // insert() reports false when the pair is already there. The first occurrence is not
            // listed but each later one is, so three equal objects give two entries.
            if (!seen.insert({child->role(), child->text(QAccessible::Name)}).second)
                repeated << QString::number(child->role()) + u' ' + child->text(QAccessible::Name);
            walk(child);
        }
    };
    // The window's own role and name are not entered in the set; the walk starts with its
    // children.
    walk(faceOf(window));
    return repeated;
}

// An object on the accessibility bus, as AT-SPI names it: the connection serving it and its path.
struct AtSpiObject {
    // The unique or well-known bus name of the connection; together with the path it is what every
    // call needs as its target.
    QString service;
    QDBusObjectPath path;
};

// Writes the pair as one D-Bus structure of a string and an object path. The order of the members
// is part of the wire format and must match the reading operator below.
QDBusArgument &operator<<(QDBusArgument &argument, const AtSpiObject &object)
{
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

// Reads the same structure back. beginStructure() and endStructure() must enclose the two reads,
// otherwise the next element of a list would be read from the wrong place.
const QDBusArgument &operator>>(const QDBusArgument &argument, AtSpiObject &object)
{
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}
} // namespace

// The macro specialises a Qt template, which has to happen in the global namespace; hence the
// unnamed namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(AtSpiObject)

namespace {
// A screen reader's side of the accessibility bus. This process answers the calls to its own
// objects, so every call waits for its answer while the events are handled.
class AtSpiReader
{
public:
    // Finds the accessibility bus, which is separate from the session bus: the session bus is
    // asked for its address, then a connection of the reader's own is opened to that address.
    AtSpiReader()
    {
        // Tells Qt D-Bus to use the two operators above for the pair, and below for a list of
        // pairs, the form in which GetChildren answers.
        qDBusRegisterMetaType<AtSpiObject>();
        qDBusRegisterMetaType<QList<AtSpiObject>>();
        // A blocking call is possible here because another process answers it. Calls to this
        // process's own objects go through call() instead.
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
        // Connection names are shared by the whole process, and connecting under a name in use
        // returns the existing connection. Keep one reader alive at a time, or the first to go
        // takes the name from the other. The pointer lets the connection be made here, once the
        // address is known.
        m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address.value(), "reader"));
    }
    // Removes the name from Qt's table, so that the next test's reader opens a fresh connection.
    // The connection itself closes when m_bus, destroyed after this body, drops its reference.
    ~AtSpiReader() { QDBusConnection::disconnectFromBus("reader"); }

    // The object's children as service and path pairs. A reply without arguments gives an invalid
    // value and so an empty list, which looks the same as an object with no children.
    QList<AtSpiObject> children(const AtSpiObject &object) const
    {
        return qdbus_cast<QList<AtSpiObject>>(
            call(object, "org.a11y.atspi.Accessible", "GetChildren").arguments().value(0));
    }
    QString name(const AtSpiObject &object) const
    {
        // Name is a property, not a method, so it is read through the standard properties
        // interface. The answer is a variant inside the reply, which is why it is unwrapped before
        // it becomes a string.
        const QDBusMessage reply =
            call(object, "org.freedesktop.DBus.Properties", "Get", {"org.a11y.atspi.Accessible", "Name"});
        return qdbus_cast<QDBusVariant>(reply.arguments().value(0)).variant().toString();
    }
    // The role as text, such as "push button", which can be compared without knowing the numbers
    // used on the bus.
    QString roleName(const AtSpiObject &object) const
    {
        return call(object, "org.a11y.atspi.Accessible", "GetRoleName").arguments().value(0).toString();
    }
    // Runs the action at that position in the object's list of actions, counted from 0. The result
    // is false when the object refuses or the reply carries nothing.
    bool doAction(const AtSpiObject &object, int index) const
    {
        return call(object, "org.a11y.atspi.Action", "DoAction", {index}).arguments().value(0).toBool();
    }

    // This process's window of that title, once the registry knows the process.
    std::optional<AtSpiObject> window(const QString &title) const
    {
        // The predicate below assigns to this on every try, so it holds the result of the last
        // one.
        std::optional<AtSpiObject> found;
        // The process registers on the bus while events are handled, so the search is repeated for
        // up to ten seconds. A title that no window has costs the whole wait and ends in an empty
        // optional.
        QTest::qWaitFor([&] { return (found = ownWindow(title)).has_value(); }, 10000);
        return found;
    }

private:
    // One pass from the registry's root through the applications to their windows. The title alone
    // would not do, since another running program could have a window of the same title.
    std::optional<AtSpiObject> ownWindow(const QString &title) const
    {
        const AtSpiObject desktop{"org.a11y.atspi.Registry",
                                  QDBusObjectPath("/org/a11y/atspi/accessible/root")};
        for (const AtSpiObject &application : children(desktop)) {
            // The bus daemon answers this, not the application, so it may block even when the
            // service belongs to this process. A failed lookup yields 0, which matches no process
            // of ours.
            const QDBusReply<uint> process = m_bus->interface()->servicePid(application.service);
            if (process.value() != uint(QCoreApplication::applicationPid()))
                continue;
            for (const AtSpiObject &window : children(application)) {
                if (name(window) == title)
                    return window;
            }
        }
        // Reached both when the process is not yet registered and when it is but its window is not
        // there; window() tries again in either case.
        return std::nullopt;
    }

    // Sends one method call and handles events until the reply is there. A blocking call would
    // deadlock: the objects called live in this thread, which must be free to answer.
    QDBusMessage call(const AtSpiObject &object, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(object.service, object.path.path(), interface, method);
        message.setArguments(arguments);
        // The call gives up after five seconds and then counts as finished, with an error as its
        // reply. The wait on the next line is a second longer, so that this timeout comes first.
        QDBusPendingCall pending = m_bus->asyncCall(message, 5000);
        QTest::qWaitFor([&pending] { return pending.isFinished(); }, 6000);
        return pending.reply();
    }

    std::unique_ptr<QDBusConnection> m_bus;
};

class ScreenReaderTree : public WindowInFolderFixture
{
protected:
    void SetUp() override { showToScreenReader(window); }

    // The shown object of the main window a screen reader finds by that role and name.
    QAccessibleInterface *spoken(QAccessible::Role role, const QString &name) const
    {
        // The const_cast is needed because faceOf takes a non-const object; the search itself
        // reads. It looks at direct children and returns the first match in stacking order.
        for (QAccessibleInterface *child : childrenOf(faceOf(const_cast<MainWindow *>(&window)))) {
            if (child->role() == role && child->text(QAccessible::Name) == name)
                return child;
        }
        // No match is a valid answer: one test uses it to show that a banner has gone.
        return nullptr;
    }

    // A move delivered at once: the pointer of the X server stays away from the window.
    static void moveOver(QWidget *control)
    {
        // The event carries the same centre twice, in the control's own and in global coordinates.
        // sendEvent() handles it before returning, so the hover's effect can be checked on the
        // next line.
        const QPoint centre = control->rect().center();
        QMouseEvent move(QEvent::MouseMove, centre, control->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(control, &move);
    }

    QStringList listed() const
    {
        // Reads the texts from the model, so the result does not depend on selection or scrolling.
        const QAbstractItemModel *list = findControl<QAbstractItemView>(&window, "List_buttons")->model();
        QStringList names;
        for (int row = 0; row < list->rowCount(); ++row)
            names << list->index(row, 0).data().toString();
        return names;
    }

    // Opens the window from the keyboard, as Space presses a focused button. The focus is set
    // first for that reason. The result may be null, so tests assert on it.
    ColourWindow *openColourWindow()
    {
        findControl<QWidget>(&window, "Colours_Dialog")->setFocus();
        QTest::keyClick(control("Colours_Dialog"), Qt::Key_Space);
        return findPart<ColourController>(&window).colourWindow();
    }
};
} // namespace

// Every control the main window shows is in its tree with the role, name and action it must have,
// in the order the controls stack; the hidden twins, the banners beneath the top one and the
// captions' shadows are not.
TEST_F(ScreenReaderTree, MainWindowNamesEveryControlByWhatItIs)
{
    EXPECT_EQ(treeOf(&window), MainWindowTree);
    // The tree table has no column for values, and it stops at the first level. The preview's
    // value and the single object inside it are therefore checked here.
    QAccessibleInterface *colour = spoken(Graphic, "Background colour");
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->text(QAccessible::Value), "#000000");
    ASSERT_EQ(colour->childCount(), 1);
    EXPECT_EQ(colour->child(0)->text(QAccessible::Name), "Background colour");
    EXPECT_EQ(colour->child(0)->text(QAccessible::Value), "#000000");
}

// Through the accessibility bus a screen reader reads the same tree: the same names in the same
// order, the picture buttons as push buttons.
TEST_F(ScreenReaderTree, TheBusCarriesTheSameTree)
{
    const AtSpiReader reader;
    const std::optional<AtSpiObject> onBus = reader.window(window.windowTitle());
    ASSERT_TRUE(onBus);
    const QList<AtSpiObject> children = reader.children(*onBus);
    // An assertion rather than an expectation, because the loop uses one index for both lists and
    // would run past the end of the table if the bus had more children.
    ASSERT_EQ(children.size(), MainWindowTree.size());
    for (qsizetype i = 0; i < children.size(); ++i) {
        const Spoken &row = MainWindowTree[i];
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(reader.name(children[i]), row.name);
        // Role names are compared for buttons alone; for the other rows the name and the position
        // have to match.
        if (row.role == Button)
            EXPECT_EQ(reader.roleName(children[i]), "push button");
    }
}

// A field's caption names it and is its label; its tooltip describes it.
TEST_F(ScreenReaderTree, FieldsAreLabelledByTheirCaptions)
{
    // Three fields stand for the rest. For Img_Height the label found must be named "Height", the
    // same as the field, though that caption has no object name.
    for (const char *field : {"Normal_Button", "HighLight", "Img_Height"}) {
        SCOPED_TRACE(field);
        QAccessibleInterface *face = faceOf(control(field));
        const auto labels = face->relations(QAccessible::Label);
        // The relation is read by index next, so its presence must be certain first; exactly one
        // also means that no second caption claims the field.
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), face->text(QAccessible::Name));
        EXPECT_EQ(face->text(QAccessible::Description), control(field)->toolTip());
    }
}

// A picture button's description is its tip: the tooltip and the key that presses it.
TEST_F(ScreenReaderTree, PictureButtonsTellTheirTipsAndKeys)
{
    const struct {
        const char *name;
        const char *key;
    } rows[] = {
        {"Add button", "Shortcut: Insert"},
        {"Delete button", "Shortcut: Alt+Delete"},
        {"Rename button", "Shortcut: F2"},
        {"Move button up", "Shortcut: Alt+Up"},
        {"Move button down", "Shortcut: Alt+Down"},
        {"Write the pages", "Shortcut: Ctrl+Enter"},
        {"Run the live test", "Shortcut: F5"},
        {"Save the scheme", "Shortcut: Ctrl+S"},
        {"Load a scheme", "Shortcut: Ctrl+O"},
        {"Open the help", "Shortcut: F1"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface *button = spoken(Button, row.name);
        ASSERT_NE(button, nullptr);
        const QString description = button->text(QAccessible::Description);
        // The whole description must equal the tip. The two checks after it look at its parts: the
        // tooltip comes first and the key follows somewhere, so an empty tip on both sides could
        // not pass.
        EXPECT_EQ(description, shownTip(static_cast<QWidget *>(button->object())));
        EXPECT_TRUE(description.startsWith(static_cast<QWidget *>(button->object())->toolTip()));
        EXPECT_TRUE(description.contains(row.key)) << description.toStdString();
    }
}

// Whatever the mouse has shown or a tick has hidden, no two showing objects share a role and a
// name, and the object a screen reader finds is the one on top.
TEST_F(ScreenReaderTree, NoTwoShowingObjectsShareRoleAndName)
{
    // The steps run in this order on one window and nothing is reset between them, so each is
    // checked with what the earlier ones left behind.
    const struct {
        const char *step;
        std::function<void()> act;
        const char *spokenName; // the object of that name shown now
        // The object expected to carry the name; null means that no button of that name may be
        // found any more, as after the banner tick.
        const char *control;
    } steps[] = {
        {"at the start", [] {}, "Write the pages", "Btn_WriteCode"},
        {"over write code", [this] { moveOver(control("Btn_WriteCode")); }, "Write the pages",
         "Btn_WriteCode2"},
        {"over help", [this] { moveOver(control("Btn_Help")); }, "Open the help", "Btn_Help2"},
        {"over the credit", [this] { moveOver(control("Tovrak")); }, "Visit our site.", "Tovrak2"},
        {"over the e-mail picture", [this] { moveOver(control("Email_Address")); }, "Send an email.",
         "Email_Address2"},
        {"a banner tick", [this] { tick(findControl<QTimer>(&window, "Next_Banner")); },
         "Banner: The home site of ZELKOR", nullptr},
        {"no on-click pictures", [this] { static_cast<QAbstractButton *>(control("No_On_Click"))->click(); },
         "DISABLE", "Label2"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(repeatedRoleAndName(&window), QStringList());
        // Label2 is the one row looked up as static text, the others are buttons. QByteArray makes
        // the comparison one of contents; two char pointers would compare addresses.
        QAccessibleInterface *shown = spoken(
            step.control && QByteArray(step.control) == "Label2" ? StaticText : Button, step.spokenName);
        if (step.control) {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->object()->objectName(), step.control);
        } else {
            EXPECT_EQ(shown, nullptr);
        }
    }
    // Completes the banner step: banner 0 was no longer found after the tick, and banner 1 must
    // now be the one spoken.
    EXPECT_NE(spoken(Button, "Banner: " + OutsideLinks::bannerExplanation(1)), nullptr);
}

// Pressing a picture button through its action on the accessibility bus runs what a click runs.
TEST_F(ScreenReaderTree, PressingAPictureButtonRunsItsReaction)
{
    using Kind = DesktopCall::Kind;
    const QString appFolder = TestFolders::binaryDir() + "/";
    // The rows build on each other: the list starts with one button, and adding, renaming, moving
    // up, moving down and deleting each start from the list the row before left. Reordering them
    // breaks the expected lists.
    const struct {
        const char *button;
        // Runs before the press, because the answer must be waiting when the reaction asks for it.
        std::function<void()> script;
        std::function<void()> check;
    } presses[] = {
        {"Save the scheme", [this] { services.answerFile(std::nullopt); },
         [this] { EXPECT_EQ(services.callsOf(Kind::SaveFile).size(), 1); }},
        {"Load a scheme", [this] { services.answerFile(std::nullopt); },
         [this] { EXPECT_EQ(services.callsOf(Kind::OpenFile).size(), 1); }},
        {"Add button", [] {},
         [this] {
             EXPECT_EQ(listed(), QStringList({"New Button", "New Button"}));
         }},
        {"Rename button", [this] { services.answerInput("Second"); },
         [this] {
             // The second entry is renamed, so the button just added is the selected one; the
             // moves and the delete that follow act on it too.
             EXPECT_EQ(listed(), QStringList({"New Button", "Second"}));
         }},
        {"Move button up", [] {},
         [this] {
             // The selected "Second" changes places with the entry above it; the next row moves it
             // back.
             EXPECT_EQ(listed(), QStringList({"Second", "New Button"}));
         }},
        {"Move button down", [] {},
         [this] {
             EXPECT_EQ(listed(), QStringList({"New Button", "Second"}));
         }},
        {"Delete button", [] {}, [this] { EXPECT_EQ(listed(), QStringList({"New Button"})); }},
        {"Write the pages", [this] { services.answerFindings({}); },
         [this] { EXPECT_EQ(services.callsOf(Kind::Findings).size(), 1); }},
        // The live test asks nothing of its findings: it opens its page.
        {"Run the live test", [] {},
         [this] {
             EXPECT_TRUE(services.callsOf(Kind::Findings).isEmpty());
             EXPECT_EQ(services.openedItems().size(), 1);
         }},
        {"Open the help", [] {},
         [this, appFolder] { EXPECT_EQ(services.openedItems(), QStringList{appFolder + "web/index.htm"}); }},
        {"Visit our site.", [] {},
         [this] { EXPECT_EQ(services.openedItems(), QStringList{BuildSettings::MakerUrl}); }},
        {"Send an email.", [] {},
         [this] {
             EXPECT_TRUE(services.openedItems().value(0).startsWith("mailto:"))
                 << services.openedItems().value(0).toStdString();
         }},
        {"Banner: The home site of ZELKOR", [] {},
         [this] { EXPECT_EQ(services.openedItems(), QStringList{BuildSettings::BannerUrls[0]}); }},
    };
    const AtSpiReader reader;
    const std::optional<AtSpiObject> onBus = reader.window(window.windowTitle());
    ASSERT_TRUE(onBus);
    // The names are read once and the bus objects reused for all presses. Where a caption and a
    // field share a name the later child replaces the earlier, which does no harm here: the names
    // pressed occur once each in the window's table.
    QHash<QString, AtSpiObject> byName;
    for (const AtSpiObject &child : reader.children(*onBus))
        byName.insert(reader.name(child), child);
    for (const auto &press : presses) {
        SCOPED_TRACE(press.button);
        // Forgets the calls of the previous press, so that a check expecting one call counts its
        // own.
        services.clear();
        press.script();
        // Looked up first because operator[] on a missing name would insert an empty object and
        // send the call to nowhere.
        ASSERT_TRUE(byName.contains(press.button));
        // A picture button's one action is its press.
        EXPECT_TRUE(reader.doAction(byName[press.button], 0));
        press.check();
        // An answer left over would mean that the press never asked its question.
        EXPECT_TRUE(services.allAnswersUsed());
    }
}

// The Tab chain is the fields', the list's and the push buttons' it always was; the picture
// buttons are reached by their keys and a screen reader's own navigation, never by Tab.
TEST_F(ScreenReaderTree, TabChainLeavesThePictureButtonsOut)
{
    const QStringList chain{"Normal_Button",
                            "Mouse_Over",
                            "On_Click",
                            "HighLight",
                            "Link_To",
                            "Btn_Bg",
                            "Status_Bar_Text",
                            "Img_Width",
                            "Img_Height",
                            "List_buttons",
                            "Btn_NormBtn_Browse",
                            "Btn_MouseOver_Browse",
                            "Btn_OnClick_Browse",
                            "Btn_Highlight_Browse",
                            "Btn_LinkTo_Browse",
                            "Frm_Frames(3)",
                            "Frm_Frames(0)",
                            "Frm_Frames(1)",
                            "Frm_Frames(2)",
                            "Modern_Pages",
                            "Btn_Bg_Image",
                            "Colours_Dialog",
                            "No_On_Click",
                            "No_Highlight",
                            "No_Status_Bar",
                            "Lock_Height_Width",
                            "Btn_Look",
                            "Vert_Hor",
                            "Page_Settings"};
    QStringList tabbed;
    QWidget *next = control("Normal_Button");
    // The focus chain is a ring through all the window's widgets, so the walk starts at the first
    // field and ends when it comes round to it again.
    do {
        // TabFocus is one bit, also set in StrongFocus and WheelFocus, hence the mask instead of
        // an equality. Hidden widgets are in the chain as well but Tab passes them by.
        if (next->focusPolicy() & Qt::TabFocus && next->isVisible())
            tabbed << next->objectName();
        // The size in the loop condition is a second stop: with 29 names expected, the walk ends
        // once 30 are collected, which is enough to make the comparison fail.
        next = next->nextInFocusChain();
    } while (next != control("Normal_Button") && tabbed.size() <= chain.size());
    EXPECT_EQ(tabbed, chain);
    // Role and action are tested before the lookup, so captions with an empty object name are not
    // searched for. The cast then passes over ordinary push buttons such as Colours_Dialog, which
    // belong in the Tab chain.
    for (const Spoken &row : MainWindowTree) {
        if (row.role == Button && row.action == Action::Press &&
            qobject_cast<ClickablePicture *>(control(row.control)))
            EXPECT_EQ(control(row.control)->focusPolicy(), Qt::NoFocus) << row.control.toStdString();
    }
}

// The colour window's controls are named by what they are, its picture buttons press, and
// nothing is read twice.
TEST_F(ScreenReaderTree, ColourWindowNamesEveryControl)
{
    ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    // Sets a known colour before the tree is read, as both the table and the value check below
    // depend on it.
    colour->setHexText("#000000");
    EXPECT_EQ(treeOf(colour), ColourWindowTree);
    EXPECT_EQ(repeatedRoleAndName(colour), QStringList());
    EXPECT_EQ(faceOf(findControl<QWidget>(colour, "Shape_color"))->text(QAccessible::Value), "#000000");
    EXPECT_TRUE(faceOf(colour->screenPickButton)->text(QAccessible::Description).contains("Escape"));

    // Queued before the press, so that the colour dialog's question finds an answer waiting.
    services.answerColour(std::nullopt);
    QAccessibleInterface *dialogButton = faceOf(colour->colourDialogButton);
    // Goes through the interface in this process and not over the bus, so no reader is needed.
    dialogButton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A push button's press is an animated click, which ends a moment later.
    EXPECT_TRUE(QTest::qWaitFor([this] { return services.callsOf(DesktopCall::Kind::Colour).size() == 1; }));
}

// The game's two scores are told apart by their names, the score as their value.
TEST_F(ScreenReaderTree, GameScoresAreNamed)
{
    PongWindow game;
    showToScreenReader(game);
    // Both scores can show the same number, so without distinct names they would appear here as a
    // repeated pair.
    EXPECT_EQ(repeatedRoleAndName(&game), QStringList());
    QAccessibleInterface *yours = faceOf(findControl<QWidget>(&game, "Lbl_Your_Score"));
    EXPECT_EQ(yours->text(QAccessible::Name), "Your score");
    EXPECT_EQ(yours->text(QAccessible::Value), "0");
}

// The colour under the pointer is told as the pick moves, at most once per interval, and the last
// colour of a run always.
TEST_F(ScreenReaderTree, ScreenPickTellsTheColourAtAPace)
{
    ColourWindow *colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    // Web-safe colours are built from multiples of 0x33, and 0x11 or 0x22 is none. With the toggle
    // off the exact pixel colours can be expected.
    colour->webSafeToggle->setChecked(false);
    // Three pixels in a row, each of its own colour, so the description told shows which position
    // it came from.
    QImage screen(3, 1, QImage::Format_RGB32);
    screen.setPixel(0, 0, qRgb(0x11, 0x22, 0x33));
    screen.setPixel(1, 0, qRgb(0x44, 0x55, 0x66));
    screen.setPixel(2, 0, qRgb(0x77, 0x88, 0x99));
    // The image takes the place of a real screen, which makes the picked colours independent of
    // the desktop the test runs on.
    colour->startPick(screen);
    ScreenPickCover *cover = colour->cover();
    ASSERT_NE(cover, nullptr);
    QWidget *picture = findControl<QWidget>(cover, "Picture1");
    QAccessibleInterface *face = faceOf(picture);
    EXPECT_EQ(face->text(QAccessible::Name), "Colour under the pointer");
    // The pacing timer is fetched so that the steps can tick it by hand instead of waiting for the
    // interval.
    QTimer *pace = findControl<QTimer>(cover, "descriptionPace");

    // The first move is told at once. The moves to #445566 and #778899 fall within the interval
    // and leave #112233 standing; the tick then tells the latest, #778899, and #445566 is skipped.
    // A further tick changes nothing.
    const struct {
        const char *step;
        std::function<void()> act;
        const char *told;
    } steps[] = {
        {"first move",
         [cover] {
             cover->pickAt({0, 0});
         },
         "#112233"},
        {"a move within the interval",
         [cover] {
             cover->pickAt({1, 0});
         },
         "#112233"},
        {"another one",
         [cover] {
             cover->pickAt({2, 0});
         },
         "#112233"},
        {"the interval ends", [pace] { tick(pace); }, "#778899"},
        {"the next ends with nothing new", [pace] { tick(pace); }, "#778899"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(face->text(QAccessible::Description), step.told);
    }
    cover->close();
}

// The findings are a list named "Findings" that the summary describes.
TEST(ScreenReaderFindings, TheListIsNamedAndDescribed)
{
    // One button with one finding is enough to fill the list. The dialog is not shown: its names
    // and descriptions are read directly from its objects.
    FindingsDialog dialog({{"New Button", {{true, "the normal picture is missing"}}}}, nullptr);
    QAccessibleInterface *list = faceOf(findControl<QWidget>(&dialog, "findingsList"));
    EXPECT_EQ(list->text(QAccessible::Name), "Findings");
    // Compared with the label's current text, not a fixed string, so the wording of the summary
    // can change without touching this test.
    EXPECT_EQ(list->text(QAccessible::Description), findControl<QLabel>(&dialog, "findingsSummary")->text());
}
