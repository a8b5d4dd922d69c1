/*
 * Edits one colour as text and keeps a swatch beside it in step. Typing and a colour from the
 * colour window both end in textEdited, while setText from outside changes the field silently. The
 * colour window is made on first use and reaches the field through colourText and takeColour,
 * which leave the alpha out on the way there and put it back on return.
 */
#include "editor/LookColourField.h"

#include "colour/ColourWindow.h"
#include "look/LookColour.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LookColourField::LookColourField(const QString &name, const QString &placeholder, DesktopServices &services,
                                 QWidget *parent)
    : QWidget(parent), m_services(services), m_edit(new QLineEdit(this)), m_swatch(new QLabel(this)),
      m_tools(new QPushButton(QStringLiteral("Colours…"), this))
{
    m_edit->setObjectName(name);
    // Nine characters hold the longest form, #RRGGBBAA.
    m_edit->setMaxLength(9);
    m_edit->setPlaceholderText(placeholder);
    m_tools->setObjectName(name + QStringLiteral("_tools"));
    m_tools->setToolTip(QStringLiteral("Hex code, the colour dialog, web-safe colours and a pick from the screen"));
    m_swatch->setFixedSize(22, 18);
    m_swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_swatch->setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_swatch);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_tools);
    // QLineEdit's textEdited comes from the user's typing alone, which is what keeps setText
    // silent.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        showSwatch();
        emit textEdited(text);
    });
    connect(m_tools, &QPushButton::clicked, this, &LookColourField::openColourWindow);
    setFocusProxy(m_edit);
}

LookColourField::~LookColourField()
{
    // The colour window holds a reference to this field, so it must not outlive it. The pointer is
    // null if the window has gone already, and deleting null does nothing.
    delete m_window.data();
}

QString LookColourField::text() const
{
    return m_edit->text();
}

void LookColourField::setText(const QString &text)
{
    // Setting an equal text again would move the cursor to the end while the user types.
    if (m_edit->text() != text)
        m_edit->setText(text);
    showSwatch();
}

void LookColourField::showSwatch()
{
    const std::optional<LookColour> colour = parseLookColour(m_edit->text());
    QPalette palette = m_swatch->palette();
    // Text that does not parse, such as a half-typed code, shows the plain field background.
    palette.setColor(QPalette::Window, colour ? QColor(colour->red, colour->green, colour->blue, colour->alpha)
                                              : palette.color(QPalette::Base));
    m_swatch->setPalette(palette);
}

void LookColourField::openColourWindow()
{
    if (!m_window)
        m_window = new ColourWindow(*this, m_services);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

// The colour window speaks in #RRGGBB: the alpha stays the field's.
QString LookColourField::colourText() const
{
    const std::optional<LookColour> colour = parseLookColour(m_edit->text());
    return colour ? lookColourText({colour->red, colour->green, colour->blue, 255}) : QStringLiteral("#808080");
}

void LookColourField::takeColour(ColorValue colour, const QString &)
{
    // Read before the text is replaced: with "#11223380" in the field, a chosen 445566 becomes
    // "#44556680".
    const quint8 alpha = parseLookColour(m_edit->text()).value_or(LookColour{}).alpha;
    const QString text = lookColourText({quint8(redOf(colour)), quint8(greenOf(colour)), quint8(blueOf(colour)), alpha});
    if (text == m_edit->text())
        return;
    setText(text);
    // setText is silent, so the signal is sent here for listeners to treat the choice like typing.
    emit textEdited(text);
}
