/*
 * Decides what screen readers are told of marked pictures, controls with a value and the program's
 * windows. The functions at the end mark a control, by a dynamic property or an entry in a shared
 * table, and drop the face it may already have. When Qt next asks, faceFor reads the marks and
 * makes the matching face, or leaves the object to the other factories. A control is therefore
 * marked first, then loses its old face, and is named last.
 */
#include "widgets/ScreenReaderFaces.h"

#include "widgets/ClickablePicture.h"
#include "widgets/TipLines.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>

namespace {
const char *const PictureButtonMark = "screenReaderPictureButton";

QHash<const QObject *, std::function<QString()>> &values()
{
    static QHash<const QObject *, std::function<QString()>> byControl;
    return byControl;
}

class PictureButtonFace : public QAccessibleWidget
{
public:
    explicit PictureButtonFace(QWidget *picture) : QAccessibleWidget(picture, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return shownTip(widget());
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // The cast holds because faceFor gives this face only to a ClickablePicture; other action
        // names are ignored.
        if (action == pressAction())
            static_cast<ClickablePicture *>(widget())->click();
    }
};

class ValueFace : public QAccessibleWidget
{
public:
    ValueFace(QWidget *control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    QString text(QAccessible::Text kind) const override
    {
        // faceFor makes this face only for a control with an entry in values(), whose function is
        // called anew at each question.
        if (kind == QAccessible::Value)
            return values().value(object())();
        return QAccessibleWidget::text(kind);
    }
};

bool isShownControl(const QObject *child)
{
    // isHidden asks for the control's own state: one shown in a window that is not yet on screen
    // still counts, where isVisible would drop it. A child that is a window stands by itself.
    const auto *widget = qobject_cast<const QWidget *>(child);
    return widget && !widget->isWindow() && !widget->isHidden();
}

bool repeats(QAccessibleInterface *above, QAccessibleInterface *below)
{
    return above && below && above->role() == below->role() &&
           above->text(QAccessible::Name) == below->text(QAccessible::Name);
}

// A window whose children are those the user sees, in the order they stack.
class ShownChildrenFace : public QAccessibleWidget
{
public:
    explicit ShownChildrenFace(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    // The list is worked out at each call, so an index holds only until a control is shown,
    // hidden, moved or restacked.
    int childCount() const override { return int(seen().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = seen();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index])
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(seen().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> seen() const
    {
        QList<QWidget *> shown;
        for (QObject *child : widget()->children()) {
            if (isShownControl(child))
                shown << static_cast<QWidget *>(child);
        }
        QList<QWidget *> seen;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QRect place = shown[i]->geometry();
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(shown[i]);
            bool hidden = false;
            // children() runs from the bottom of the stack to the top, so only later entries can
            // cover this one. An 80x16 caption at (10,10) with its twin at (11,11) is overlapped
            // but not contained: the same role and name leave it out, another name would keep
            // both.
            for (qsizetype above = i + 1; above < shown.size() && !hidden; ++above) {
                const QRect over = shown[above]->geometry();
                hidden = over.contains(place) ||
                         (over.intersects(place) &&
                          repeats(QAccessible::queryAccessibleInterface(shown[above]), face));
            }
            if (!hidden)
                seen << shown[i];
        }
        return seen;
    }
};

// The program's own windows are plain widgets; dialogs and Qt's own windows keep Qt's faces.
bool isOwnWindow(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return false;
    const auto *widget = static_cast<QWidget *>(object);
    // Qt asks with the object's own class name first, then with its bases' names; only the first
    // can match here. A class derived directly from QWidget passes, a subclass of QDialog does
    // not.
    return widget->isWindow() && className == QLatin1String(object->metaObject()->className()) &&
           object->metaObject()->superClass() == &QWidget::staticMetaObject;
}

QAccessibleInterface *faceFor(const QString &className, QObject *object)
{
    if (isOwnWindow(className, object))
        return new ShownChildrenFace(static_cast<QWidget *>(object));
    if (object->property(PictureButtonMark).toBool() && qobject_cast<ClickablePicture *>(object))
        return new PictureButtonFace(static_cast<QWidget *>(object));
    if (values().contains(object)) {
        auto *control = static_cast<QWidget *>(object);
        return new ValueFace(control, qobject_cast<QLabel *>(control) ? QAccessible::StaticText
                                                                      : QAccessible::Graphic);
    }
    return nullptr;
}

void installFaces()
{
    QAccessible::installFactory(faceFor);
}
// Before any window asks for its face: a face once made is kept.
Q_CONSTRUCTOR_FUNCTION(installFaces)

// The factory installed last is asked first; the application installs Qt's own, which knows
// labels and frames, after the program's start.
void askedBeforeQtsFaces()
{
    static bool reinstalled = false;
    if (reinstalled)
        return;
    reinstalled = true;
    // Installing a factory that is already listed would not move it, so it is removed first to
    // land at the end.
    QAccessible::removeFactory(faceFor);
    QAccessible::installFactory(faceFor);
}

// A face made before the control was marked is made again at the next question.
void forgetFace(QWidget *control)
{
    askedBeforeQtsFaces();
    if (QAccessible::isActive())
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control)));
}
} // namespace

namespace ScreenReaderFaces {

void pictureButton(ClickablePicture *picture, const QString &name)
{
    picture->setProperty(PictureButtonMark, true);
    forgetFace(picture);
    picture->setAccessibleName(name);
}

void nameByCaption(QWidget *field, QLabel *caption)
{
    caption->setBuddy(field);
    // The text is taken once: a caption changed later needs this call again.
    field->setAccessibleName(caption->text());
}

void nameWithValue(QWidget *control, const QString &name, std::function<QString()> value)
{
    values().insert(control, std::move(value));
    // Without this, a later object at the same address would be taken for a control with a value.
    // The pointer serves only as a key, as the widget is already half destroyed.
    QObject::connect(control, &QObject::destroyed, [](QObject *gone) { values().remove(gone); });
    forgetFace(control);
    control->setAccessibleName(name);
}

} // namespace ScreenReaderFaces
