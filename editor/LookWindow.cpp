/*
 * Lays out the Look window and links its controls to the list from lookParameters. The window
 * keeps no look of its own: an edit goes out as a signal carrying the parameter and its new text,
 * and the show methods put values back into the controls. While a control is built, it registers a
 * function in m_show under the parameter's key, and showLook later calls it with the text from
 * get. Showing a value must not count as an edit, so signals are blocked on the way in.
 */
#include "editor/LookWindow.h"

#include "desktop/DesktopServices.h"
#include "editor/LookColourField.h"
#include "look/LookPresets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
const char *const StateCaptions[] = {"Normal", "Pointer over", "Click", "Highlight"};
// Runs in step with StateCaptions: the same index gives a state's row, caption and object name,
// and it has to follow the order in which buttonPictures draws the states.
const char *const StateNames[] = {"normal", "over", "click", "highlight"};

QString groupCaption(const QString &group)
{
    static const QHash<QString, QString> captions = {
        {QStringLiteral("over"), QStringLiteral("Over")},
        {QStringLiteral("click"), QStringLiteral("Click")},
        {QStringLiteral("highlight"), QStringLiteral("Highlight")},
    };
    // A group without an entry here is its own caption, so the other groups need no line in the
    // table.
    return captions.value(group, group);
}

QString presetObjectName(const LookPreset &preset)
{
    // replace() changes the string in place, so it works on a copy of the id.
    return QStringLiteral("Look_Preset_") + QString(preset.id).replace(u'-', u'_');
}
} // namespace

LookWindow::LookWindow(DesktopServices &services, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Look_Window"));
    setWindowTitle(QStringLiteral("Look"));
    // Closing destroys the window, so a pointer kept to it is no longer valid after that.
    setAttribute(Qt::WA_DeleteOnClose);

    m_buttonName = new QLabel(this);
    m_buttonName->setObjectName(QStringLiteral("Look_Button"));
    m_label = new QLineEdit(this);
    m_label->setObjectName(QStringLiteral("Look_Label"));
    m_label->setToolTip(QStringLiteral("The text the pictures show; empty: the button's name"));
    m_allButtons = new QRadioButton(QStringLiteral("&All buttons"), this);
    m_allButtons->setObjectName(QStringLiteral("Look_AllButtons"));
    // Set before the connections below are made, so that building the window does not emit
    // targetChosen.
    m_allButtons->setChecked(true);
    m_thisButton = new QRadioButton(QStringLiteral("&This button only"), this);
    m_thisButton->setObjectName(QStringLiteral("Look_ThisButton"));
    m_clearOwnLook = new QPushButton(QStringLiteral("&Follow all buttons again"), this);
    m_clearOwnLook->setObjectName(QStringLiteral("Look_FollowAll"));
    m_clearOwnLook->setToolTip(QStringLiteral("Drops this button's own look: it looks like the others"));
    undoButton = new QPushButton(QStringLiteral("&Undo"), this);
    undoButton->setObjectName(QStringLiteral("Look_Undo"));
    redoButton = new QPushButton(QStringLiteral("&Redo"), this);
    redoButton->setObjectName(QStringLiteral("Look_Redo"));

    auto *button = new QFormLayout;
    button->addRow(QStringLiteral("Button:"), m_buttonName);
    button->addRow(QStringLiteral("&Label:"), m_label);
    auto *target = new QHBoxLayout;
    target->addWidget(new QLabel(QStringLiteral("Changes go to:"), this));
    target->addWidget(m_allButtons);
    target->addWidget(m_thisButton);
    target->addWidget(m_clearOwnLook);
    target->addStretch();
    target->addWidget(undoButton);
    target->addWidget(redoButton);

    auto *left = new QVBoxLayout;
    left->addLayout(button);
    left->addWidget(createPictures());
    left->addWidget(createPresets());
    left->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(createParameters(services), 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(target);
    layout->addLayout(columns, 1);

    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    // textEdited fires for the user's typing but not for setText, so showButton can fill the field
    // without reporting a change.
    connect(m_label, &QLineEdit::textEdited, this, &LookWindow::labelChanged);
    // The two radio buttons share a parent and exclude each other, so a switch toggles both.
    // Connecting one of them reports the switch once.
    connect(m_allButtons, &QRadioButton::toggled, this, &LookWindow::targetChosen);
    connect(m_clearOwnLook, &QPushButton::clicked, this, &LookWindow::ownLookCleared);
}

QWidget *LookWindow::createPictures()
{
    auto *box = new QGroupBox(QStringLiteral("As the pictures will be written"), this);
    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("1x"), box), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("2x"), box), 0, 2);
    // The ratio doubles as the grid column. With it as the outer loop, m_pictures holds the four
    // states at 1x and then the four at 2x, the order in which showPictures receives them.
    for (int ratio : {1, 2}) {
        for (int state = 0; state < 4; ++state) {
            // The row captions are added in the first pass only, or they would be stacked twice in
            // column 0.
            if (ratio == 1)
                grid->addWidget(new QLabel(QString::fromLatin1(StateCaptions[state]), box), state + 1, 0);
            auto *picture = new QLabel(box);
            picture->setObjectName(QStringLiteral("Look_Picture_%1_%2x").arg(QLatin1String(StateNames[state])).arg(ratio));
            picture->setAccessibleName(QStringLiteral("%1 at %2x").arg(QLatin1String(StateCaptions[state])).arg(ratio));
            grid->addWidget(picture, state + 1, ratio);
            m_pictures << picture;
        }
    }
    // An empty column takes the spare width and keeps the pictures together on the left.
    grid->setColumnStretch(3, 1);
    auto *written = new QLabel(QStringLiteral("Drawn into buttons/ when the pages are written or tested live."), box);
    written->setWordWrap(true);
    grid->addWidget(written, 5, 0, 1, 4);
    return box;
}

QWidget *LookWindow::createPresets()
{
    auto *box = new QGroupBox(QStringLiteral("Presets (a click applies one)"), this);
    auto *grid = new QGridLayout(box);
    const QList<LookPreset> &presets = lookPresets();
    // k is a preset's place in lookPresets(), and presetChosen carries it. m_presets is filled in
    // the same order for showPresetPictures. Rows hold four buttons: k = 5 lands in row 1, column
    // 1.
    for (int k = 0; k < presets.size(); ++k) {
        auto *preset = new QToolButton(box);
        preset->setObjectName(presetObjectName(presets[k]));
        preset->setText(presets[k].name);
        preset->setToolTip(QStringLiteral("Apply the preset %1").arg(presets[k].name));
        preset->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        preset->setAutoRaise(true);
        grid->addWidget(preset, k / 4, k % 4);
        connect(preset, &QToolButton::clicked, this, [this, k] { emit presetChosen(k); });
        m_presets << preset;
    }
    return box;
}

QWidget *LookWindow::createParameters(DesktopServices &services)
{
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("Look_Parameters"));
    // Every group's tab in sight.
    tabs->setUsesScrollButtons(false);
    QHash<QString, QFormLayout *> forms;
    for (const LookParameter &parameter : lookParameters()) {
        // A reference into the hash, null when the group is new, so assigning form below also
        // stores it. Nothing may be inserted into forms while it is in use.
        QFormLayout *&form = forms[parameter.group];
        if (!form) {
            auto *page = new QWidget(tabs);
            form = new QFormLayout(page);
            tabs->addTab(page, groupCaption(parameter.group));
        }
        QWidget *control = parameterControl(parameter, services);
        form->addRow(parameter.caption + u':', control);
    }
    return tabs;
}

// Builds the control for one entry and registers its show function. Each kind has to register one,
// since showLook calls the function for a key without checking that it exists. The lambdas keep a
// reference to parameter, so it must come from the lasting list of lookParameters().
QWidget *LookWindow::parameterControl(const LookParameter &parameter, DesktopServices &services)
{
    const QString name = lookParameterObjectName(parameter.key);
    switch (parameter.kind) {
    case LookParameter::Kind::Whole:
    case LookParameter::Kind::Number: return numberControl(parameter);
    case LookParameter::Kind::Switch: {
        auto *box = new QCheckBox(this);
        box->setObjectName(name);
        box->setAccessibleName(parameter.caption);
        // setChecked does emit toggled when the state changes, and the lambda below then runs.
        // During showLook the window's own signals are blocked, so parameterChanged does not get
        // out.
        m_show.insert(parameter.key, [box](const QString &text) { box->setChecked(text == QLatin1String("true")); });
        connect(box, &QCheckBox::toggled, this, [this, &parameter](bool on) {
            emit parameterChanged(parameter, on ? QStringLiteral("true") : QStringLiteral("false"));
        });
        return box;
    }
    case LookParameter::Kind::Choice: {
        auto *box = new QComboBox(this);
        box->setObjectName(name);
        box->setAccessibleName(parameter.caption);
        box->addItems(parameter.choices);
        m_show.insert(parameter.key, [box](const QString &text) { box->setCurrentText(text); });
        // textActivated comes from a choice by the user, not from setCurrentText, so showing a
        // value does not report it back.
        connect(box, &QComboBox::textActivated, this,
                [this, &parameter](const QString &text) { emit parameterChanged(parameter, text); });
        return box;
    }
    case LookParameter::Kind::Colour: {
        // A state's colour left out is derived from the normal look; a fill's later colour is none.
        const QString placeholder = !parameter.optional             ? QString()
                                    : parameter.key.contains(u'.') ? QStringLiteral("derived")
                                                                   : QStringLiteral("none");
        auto *field = new LookColourField(name, placeholder, services, this);
        field->edit()->setAccessibleName(parameter.caption);
        m_show.insert(parameter.key, [field](const QString &text) { field->setText(text); });
        connect(field, &LookColourField::textEdited, this, [this, &parameter](const QString &text) {
            // Text that is neither empty nor a colour, as when half typed, stays in the field
            // without being sent. Empty text is sent on, and the parameter's setter decides what
            // it means.
            if (text.isEmpty() || parseLookColour(text))
                emit parameterChanged(parameter, text);
        });
        return field;
    }
    // Text leaves the switch and is built by textControl below.
    case LookParameter::Kind::Text: break;
    }
    return textControl(parameter, services);
}

// A text, with a Browse button where it names a file.
QWidget *LookWindow::textControl(const LookParameter &parameter, DesktopServices &services)
{
    const QString name = lookParameterObjectName(parameter.key);
    auto *edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setAccessibleName(parameter.caption);
    m_show.insert(parameter.key, [edit](const QString &text) {
        // setText moves the cursor to the end, so it is skipped when the text is already right;
        // otherwise the cursor would jump while the user types in the middle.
        if (edit->text() != text)
            edit->setText(text);
    });
    connect(edit, &QLineEdit::textEdited, this,
            [this, &parameter](const QString &text) { emit parameterChanged(parameter, text); });
    if (parameter.fileFilter.isEmpty())
        return edit;
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit, 1);
    auto *browse = new QPushButton(QStringLiteral("Browse…"), row);
    browse->setObjectName(name + QStringLiteral("_browse"));
    browse->setAccessibleName(QStringLiteral("Browse for the ") + parameter.caption.toLower());
    layout->addWidget(browse);
    // services is held by reference, so it has to outlive the window.
    connect(browse, &QPushButton::clicked, this, [this, edit, &services, &parameter] {
        FileDialogSettings settings;
        settings.title = parameter.caption;
        settings.filter = parameter.fileFilter;
        settings.fileName = edit->text();
        const std::optional<QString> chosen = services.openFileDialog(this, settings);
        if (!chosen)
            return;
        // Named from the pages' folder, where the pictures are drawn, when it lies inside.
        const QString relative = QDir::current().relativeFilePath(*chosen);
        // With /site as the current folder, /site/icons/a.svg becomes icons/a.svg, while
        // /other/a.svg would become ../other/a.svg and so keeps its full path. setText does not
        // emit textEdited, so the change is sent by hand below.
        edit->setText(relative.startsWith(QLatin1String("..")) ? *chosen : relative);
        emit parameterChanged(parameter, edit->text());
    });
    return row;
}

// A spin box for the exact value and, where the value has a range to move through, a slider
// that redraws while it is dragged and stores the value once let go.
QWidget *LookWindow::numberControl(const LookParameter &parameter)
{
    const QString name = lookParameterObjectName(parameter.key);
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // One step below the range stands for an unset value: -51 for an offset from -50 to 50. The
    // spin box includes it only for optional parameters and shows "derived" there, as special text
    // appears at the minimum.
    const double derived = parameter.min - 1;
    auto *spin = new QDoubleSpinBox(row);
    spin->setObjectName(name);
    spin->setAccessibleName(parameter.caption);
    // A scale of 1, 10 or 100 gives 0, 1 or 2 decimals. Rounding guards against a logarithm that
    // falls just short of a whole number.
    spin->setDecimals(int(std::lround(std::log10(parameter.scale))));
    spin->setSingleStep(1.0 / parameter.scale);
    spin->setRange(parameter.optional ? derived : parameter.min, parameter.max);
    if (parameter.optional)
        spin->setSpecialValueText(QStringLiteral("derived"));
    layout->addWidget(spin);
    // Turns a spin box value into the text that set expects. The derived position becomes empty
    // text, which unsets the value, and a Whole is written as an integer because its setter reads
    // with toInt.
    const auto textOf = [derived, &parameter](double value) {
        if (parameter.optional && value <= derived)
            return QString();
        return parameter.kind == LookParameter::Kind::Whole ? QString::number(std::lround(value))
                                                            : QString::number(value);
    };
    QSlider *slider = nullptr;
    if (!parameter.optional) {
        slider = new QSlider(Qt::Horizontal, row);
        slider->setObjectName(name + QStringLiteral("_slider"));
        slider->setAccessibleName(parameter.caption);
        // A slider knows integers only, so its positions are the values times scale. Letter
        // spacing from -20 to 100 at scale 10 runs from -200 to 1000, and position 15 means 1.5.
        slider->setRange(int(parameter.min * parameter.scale), int(parameter.max * parameter.scale));
        layout->addWidget(slider, 1);
        // While the slider is held, showLook passes over this parameter, so a look shown during
        // the drag does not move it under the pointer.
        connect(slider, &QSlider::sliderPressed, this, [this, &parameter] { m_held = &parameter; });
        connect(slider, &QSlider::valueChanged, this, [this, spin, slider, textOf, &parameter](int value) {
            const double shown = double(value) / parameter.scale;
            {
                // Without the blocker the spin box would answer with its own parameterChanged, and
                // a drag would store each step.
                const QSignalBlocker blocker(spin);
                spin->setValue(shown);
            }
            // Keys and the wheel move the slider without it being down, so those changes are
            // stored at once and not as a move.
            if (slider->isSliderDown())
                emit parameterMoving(parameter, textOf(shown));
            else
                emit parameterChanged(parameter, textOf(shown));
        });
        connect(slider, &QSlider::sliderReleased, this, [this, spin, textOf, &parameter] {
            // Cleared before the signal, so that a showLook made in answer to it updates this
            // control again.
            m_held = nullptr;
            emit parameterChanged(parameter, textOf(spin->value()));
        });
    }
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this, slider, textOf, &parameter](double value) {
        if (slider) {
            const QSignalBlocker blocker(slider);
            // Rounded, not cut off: 0.29 * 100 comes out just under 29 in floating point, and a
            // plain cast would put the slider at 28. The blocker keeps the slider from sending the
            // change a second time.
            slider->setValue(int(std::lround(value * parameter.scale)));
        }
        emit parameterChanged(parameter, textOf(value));
    });
    m_show.insert(parameter.key, [spin, slider, derived, &parameter](const QString &text) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        const QSignalBlocker spinBlocker(spin);
        // Empty text does not read as a number, so an unset value moves the spin box to the
        // derived position.
        spin->setValue(ok ? value : derived);
        if (slider && !slider->isSliderDown()) {
            const QSignalBlocker sliderBlocker(slider);
            // Taken from the spin box and not from the text, so the slider follows the value after
            // it was limited to the range and rounded to the decimals.
            slider->setValue(int(std::lround(spin->value() * parameter.scale)));
        }
    });
    return row;
}

void LookWindow::showLook(const Look &look)
{
    // Blocks the window's own signals, not those of its controls: their lambdas may still run, but
    // a parameterChanged they emit goes nowhere. Without this, showing a look would report it back
    // as edits.
    const QSignalBlocker blocker(this);
    for (const LookParameter &parameter : lookParameters()) {
        if (&parameter != m_held)
            m_show.value(parameter.key)(parameter.get(look));
    }
}

// An empty name means that no button is selected, which turns off the label and the choice of this
// button alone.
void LookWindow::showButton(const QString &name, const QString &label, bool hasOwnLook)
{
    m_buttonName->setText(name.isEmpty() ? QStringLiteral("(none selected)") : name);
    // Leaves equal text alone, so the cursor stays in place when the label being typed comes back
    // through here.
    if (m_label->text() != label)
        m_label->setText(label);
    m_label->setPlaceholderText(name);
    m_clearOwnLook->setEnabled(hasOwnLook);
    m_thisButton->setEnabled(!name.isEmpty());
    m_label->setEnabled(!name.isEmpty());
}

void LookWindow::showPictures(const QList<QImage> &pictures)
{
    const qreal screenRatio = devicePixelRatioF();
    for (qsizetype k = 0; k < m_pictures.size(); ++k) {
        // value(k) gives a null image past the end of the list, so a shorter or empty list clears
        // the remaining labels.
        QPixmap pixmap = QPixmap::fromImage(pictures.value(k));
        // Pixel for pixel, as the page's file holds them.
        pixmap.setDevicePixelRatio(screenRatio);
        m_pictures[k]->setPixmap(pixmap);
    }
}

void LookWindow::showPresetPictures(const QList<QImage> &pictures)
{
    for (qsizetype k = 0; k < m_presets.size(); ++k) {
        const QImage picture = pictures.value(k);
        m_presets[k]->setIcon(QIcon(QPixmap::fromImage(picture)));
        // The size in logical pixels: a picture 200 pixels wide with a device pixel ratio of 2
        // gets an icon 100 wide.
        m_presets[k]->setIconSize(picture.deviceIndependentSize().toSize());
    }
}

bool LookWindow::ownLookChosen() const
{
    return m_thisButton->isChecked();
}

void LookWindow::chooseOwnLook(bool own)
{
    // Keeps the switch from being reported as targetChosen. Checking one button unchecks the
    // other; unchecking the active one would do nothing, as an exclusive group keeps one checked.
    const QSignalBlocker blocker(this);
    (own ? m_thisButton : m_allButtons)->setChecked(true);
}
