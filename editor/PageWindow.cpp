/*
 * A window of its own for the page's title, language, direction and description. A user's edit
 * goes through change, which copies the options' settings, alters one field and hands the copy
 * back; changes from elsewhere come in through whenChanged and are shown by showSettings. The flag
 * m_editing is raised in both directions so that neither sets off the other. A language is passed
 * on only when it is empty or a valid tag, and a refused one stays in its field with a message.
 */
#include "editor/PageWindow.h"

#include "editor/PageOptionControls.h"
#include "model/LanguageTag.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// The list of the language field; any other tag may be typed.
constexpr const char *CommonLanguageTags[] = {
    "en",    "en-GB", "en-US", "fr",    "fr-CA", "de",    "es",      "es-419",  "it", "pt", "pt-BR",
    "nl",    "sv",    "da",    "nb",    "fi",    "pl",    "cs",      "hu",      "ro", "el", "tr",
    "ru",    "uk",    "ar",    "he",    "fa",    "hi",    "zh-Hans", "zh-Hant", "ja", "ko",
};

// The enum value is stored with each entry, so the order here may change without harm to the
// choice.
const std::pair<TextDirection, const char *> Directions[] = {
    {TextDirection::Auto, "Automatic (auto)"},
    {TextDirection::LeftToRight, "Left to right (ltr)"},
    {TextDirection::RightToLeft, "Right to left (rtl)"},
};
} // namespace

// The fields are filled before they are connected, so the first showing cannot come back as an
// edit.
PageWindow::PageWindow(PageOptionControls &options, QWidget *parent)
    : QWidget(parent, Qt::Window), m_options(options)
{
    setObjectName(QStringLiteral("PageWindow"));
    setWindowTitle(QStringLiteral("Page"));
    createControls();
    showSettings();
    connectControls();
}

void PageWindow::createControls()
{
    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("Page_Title"));
    m_title->setAccessibleName(QStringLiteral("Title"));
    m_title->setToolTip(QStringLiteral("The page's title, which browsers show in their tabs."));

    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("Page_Language"));
    m_language->setAccessibleName(QStringLiteral("Language"));
    m_language->setEditable(true);
    // Typed tags are used but do not join the list.
    m_language->setInsertPolicy(QComboBox::NoInsert);
    for (const char *tag : CommonLanguageTags) {
        m_language->addItem(QLatin1String(tag));
        const QLocale locale{QLatin1String(tag)};
        // The tip names the language alone, so fr and fr-CA both say French.
        m_language->setItemData(m_language->count() - 1, QLocale::languageToString(locale.language()),
                                Qt::ToolTipRole);
    }
    m_language->setToolTip(QStringLiteral("The page's language as a BCP 47 tag: one of the list or any other "
                                          "(empty: English)."));

    m_languageProblem = new QLabel(this);
    m_languageProblem->setObjectName(QStringLiteral("Page_Language_Problem"));
    // Read with its text, which changes.
    m_languageProblem->setAccessibleName(QStringLiteral("Language problem"));
    m_languageProblem->setWordWrap(true);
    m_languageProblem->setStyleSheet(QStringLiteral("color: #B00000;"));
    m_languageProblem->hide();

    m_direction = new QComboBox(this);
    m_direction->setObjectName(QStringLiteral("Page_Direction"));
    m_direction->setAccessibleName(QStringLiteral("Direction"));
    for (const auto &[direction, caption] : Directions)
        m_direction->addItem(QLatin1String(caption), int(direction));
    m_direction->setToolTip(QStringLiteral("The direction of the page's text."));

    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QStringLiteral("Page_Description"));
    m_description->setAccessibleName(QStringLiteral("Description"));
    // Tab moves on to the next control instead of typing a tab into the text.
    m_description->setTabChangesFocus(true);
    m_description->setToolTip(QStringLiteral("What the page is about, for search engines' results."));
    // Four lines, the frame above and below, and 8 pixels to spare: a line spacing of 16 and a
    // frame of 1 give 64 + 2 + 8 = 74.
    m_description->setFixedHeight(m_description->fontMetrics().lineSpacing() * 4 +
                                   2 * m_description->frameWidth() + 8);

    auto *form = new QFormLayout;
    const auto row = [form, this](const char *caption, QWidget *field) {
        auto *label = new QLabel(QLatin1String(caption), this);
        // The buddy makes the caption's underlined letter put the focus into the field.
        // Description uses S, as D belongs to Direction.
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row("&Title:", m_title);
    row("&Language:", m_language);
    form->addRow(QString(), m_languageProblem);
    row("&Direction:", m_direction);
    row("De&scription:", m_description);

    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Page_Close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}

void PageWindow::connectControls()
{
    // textEdited comes from typing only and not from setText, so no guard is needed; the same goes
    // for activated on the direction box.
    connect(m_title, &QLineEdit::textEdited, this,
            [this](const QString &text) { change([&text](MenuDescription &page) { page.title = text; }); });
    connect(m_language, &QComboBox::editTextChanged, this, &PageWindow::languageEdited);
    connect(m_direction, &QComboBox::activated, this, [this](int index) {
        const auto direction = TextDirection(m_direction->itemData(index).toInt());
        change([direction](MenuDescription &page) { page.direction = direction; });
    });
    // textChanged also comes from setPlainText, hence the guard. The comparison keeps a signal
    // without a new text from being stored as an edit.
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] {
        if (m_editing)
            return;
        const QString text = m_description->toPlainText();
        if (text != m_options.pageSettings().description)
            change([&text](MenuDescription &page) { page.description = text; });
    });
    // Called for every page-wide choice, a frame layout too; showSettings then finds its own
    // fields equal and leaves their text alone. Changes made by this window are passed over.
    m_options.whenChanged(this, [this] {
        if (!m_editing)
            showSettings();
    });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

QList<QWidget *> PageWindow::typingFields() const
{
    // The box has the focus, and gives its keys to its text.
    return {m_title, m_language, m_description};
}

void PageWindow::change(const std::function<void(MenuDescription &)> &edit)
{
    // A copy, since pageSettings gives a reference to the stored settings. edit runs before this
    // method returns, which is why callers may capture their text by reference. The flag covers
    // the whole call, as the watchers run inside setPageSettings.
    MenuDescription page = m_options.pageSettings();
    edit(page);
    m_editing = true;
    m_options.setPageSettings(page);
    m_editing = false;
}

void PageWindow::languageEdited(const QString &text)
{
    // editTextChanged also comes from setEditText in showSettings, which must not count as typing.
    if (m_editing)
        return;
    // An empty text passes, as the page may go without a tag. While fr is being extended to fr-CA,
    // a halfway text that is refused leaves fr stored.
    if (!text.isEmpty() && !isLanguageTag(text)) {
        m_languageProblem->setText(
            QStringLiteral("\u201C%1\u201D is not a BCP 47 language tag such as en, fr-CA or zh-Hant: the page keeps "
                           "its language.")
                .arg(text));
        showLanguageProblem(true);
        return;
    }
    showLanguageProblem(false);
    // Noted as shown, so a later showSettings rewrites the field only when the options hold
    // another language.
    m_shownLanguage = text;
    if (text != m_options.pageSettings().language)
        change([&text](MenuDescription &page) { page.language = text; });
}

// The window takes the height that the problem's lines need, and gives it back.
void PageWindow::showLanguageProblem(bool shown)
{
    // Takes the label's text, which must therefore be set before this is called with true.
    m_language->setAccessibleDescription(shown ? m_languageProblem->text() : QString());
    m_languageProblem->setAccessibleDescription(m_language->accessibleDescription());
    // isVisibleTo answers for the label itself even while the window is hidden. When the state
    // stays the same, only the descriptions change and the height is kept.
    if (m_languageProblem->isVisibleTo(this) == shown)
        return;
    m_languageProblem->setVisible(shown);
    // The message wraps, so the height depends on the width; where the layout gives no such
    // height, the size hint serves.
    if (isVisible())
        resize(width(), heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
}

// Only the fields that differ, so a field being typed in keeps its cursor.
void PageWindow::showSettings()
{
    const MenuDescription &page = m_options.pageSettings();
    // The combo box and the description signal changes made by code as well, so the flag has to be
    // up before the first field is set.
    m_editing = true;
    if (m_title->text() != page.title)
        m_title->setText(page.title);
    // A language refused stays in its field until the options' own changes.
    if (m_shownLanguage != page.language) {
        // Reached only when the options' language is not the one last shown; the message about a
        // refused text then goes with that text.
        m_shownLanguage = page.language;
        m_language->setEditText(page.language);
        showLanguageProblem(false);
    }
    // Choosing by code sends no activated signal, so this is not taken for a user's choice.
    m_direction->setCurrentIndex(m_direction->findData(int(page.direction)));
    if (m_description->toPlainText() != page.description)
        m_description->setPlainText(page.description);
    m_editing = false;
}
