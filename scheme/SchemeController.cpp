#include "scheme/SchemeController.h"

#include "colour/ColourText.h"
#include "desktop/SharedDialog.h"
#include "scheme/MenuFile.h"
#include "files/WholeFileCommit.h"
#include "model/MenuModel.h"
#include "model/PageOptions.h"
#include "scheme/SchemeFile.h"
#include "widgets/ClickablePicture.h"
#include "widgets/TipLines.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include <utility>

namespace {
const QString SchemeFilter = QStringLiteral("ZELKOR Scheme (*.zlk)|*.zlk;");
const QString DocumentFilter = QStringLiteral("ZELKOR Menu (*.zelkor)|*.zelkor;");
const QString MenuFilesFilter = QStringLiteral("ZELKOR Menus (*.zelkor *.zlk)|*.zelkor;*.zlk;|") +
                                DocumentFilter + QLatin1Char('|') + SchemeFilter;

void prepareSchemeDialog(SharedDialog &dialog, const QString &title, const QString &filter)
{
    dialog.filter = filter;
    dialog.filterIndex = 1;
    dialog.title = title;
}

QString documentPathOf(const QString &schemePath)
{
    const QFileInfo scheme(schemePath);
    return scheme.dir().filePath(scheme.completeBaseName() + QStringLiteral(".zelkor"));
}

QString lossQuestion(const QString &path, const QStringList &lost)
{
    return QStringLiteral("%1 is a scheme, which cannot hold %2. Save the menu as %3 instead, which holds "
                          "everything?")
        .arg(QFileInfo(path).fileName(), lost.join(QLatin1String(", ")), QFileInfo(documentPathOf(path)).fileName());
}

QString saveFailedMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Could not save %1: %2.").arg(path, reason);
}
} // namespace

SchemeController::SchemeController(const SchemePanel &panel, MenuModel &model, PageOptions &options,
                                   SharedDialog &dialog, DesktopServices &services, QWidget *mainWindow)
    : QObject(mainWindow), m_panel(panel), m_model(model), m_options(options), m_dialog(dialog),
      m_services(services), m_mainWindow(mainWindow),
      m_changes(services, mainWindow, [this] { return changeBytes(); })
{
    connect(m_panel.saveSchemePicture, &ClickablePicture::clicked, this, &SchemeController::saveSchemeAs);
    connect(m_panel.openSchemePicture, &ClickablePicture::clicked, this, &SchemeController::openScheme);
    m_panel.openSchemePicture->setContextMenuPolicy(Qt::CustomContextMenu);
    addTipLine(m_panel.openSchemePicture, [] { return QStringLiteral("Right-click: the recent schemes"); });
    connect(m_panel.openSchemePicture, &QWidget::customContextMenuRequested, this,
            &SchemeController::showRecentSchemes);
}

void SchemeController::showRecentSchemes(const QPoint &at)
{
    auto *menu = new QMenu(m_mainWindow);
    menu->setObjectName(QStringLiteral("recentSchemes"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    const QStringList recent = m_recent.existing();
    for (const QString &path : recent) {
        QAction *open = menu->addAction(QFileInfo(path).fileName());
        open->setToolTip(QDir::toNativeSeparators(path));
        // As if chosen in the load dialog: the question first, then the working folder moves.
        connect(open, &QAction::triggered, this,
                [this, path] { m_dialog.withOpenAnswered(path, [this] { openScheme(); }); });
    }
    if (recent.isEmpty())
        menu->addAction(QStringLiteral("No recent schemes"))->setEnabled(false);
    menu->popup(m_panel.openSchemePicture->mapToGlobal(at));
}

// What a save would hold, as a document. A menu held as a scheme, or none yet, keeps its frame
// layout and its page style in the window alone: they are no change.
QByteArray SchemeController::changeBytes() const
{
    MenuDescription menu = describeMenu(m_model, m_options);
    if (menuFormatOf(m_changes.path()) == MenuFormat::Scheme) {
        menu.layout = FrameLayout::NoFrames;
        menu.style.reset();
    }
    return writeDocument(menu);
}

void SchemeController::saveSchemeAs()
{
    // A menu held as a scheme is offered a scheme first; a new one, or a document, a document.
    const bool scheme = !m_changes.path().isEmpty() && menuFormatOf(m_changes.path()) == MenuFormat::Scheme;
    prepareSchemeDialog(m_dialog, QStringLiteral("Save ZELKOR Scheme"),
                        scheme ? SchemeFilter + QLatin1Char('|') + DocumentFilter
                               : DocumentFilter + QLatin1Char('|') + SchemeFilter);
    m_dialog.defaultExtension = scheme ? QStringLiteral("zlk") : QStringLiteral("zelkor");
    m_dialog.fileName = scheme ? QStringLiteral("default.zlk") : QStringLiteral("default.zelkor");
    // The desktop's save dialog asks before it lets an existing file be chosen.
    if (m_dialog.askSave()) {
        if (const std::optional<QString> saved = saveScheme(m_dialog.fileName))
            kept(*saved);
    }
}

void SchemeController::saveInPlace()
{
    const QString path = m_changes.path();
    if (path.isEmpty()) {
        saveSchemeAs();
    } else if (const std::optional<QString> saved = saveScheme(path)) {
        kept(*saved);
    }
}

void SchemeController::kept(const QString &path)
{
    m_changes.keep(path);
    m_recent.add(path);
    emit schemeStateChanged();
}

QString SchemeController::schemeName() const
{
    return m_changes.path().isEmpty() ? QString() : QFileInfo(m_changes.path()).fileName();
}

void SchemeController::descriptionChanged()
{
    // A load or a save changes every field in turn: one look at the bytes once they are done.
    if (std::exchange(m_stateTold, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_stateTold = false;
        emit schemeStateChanged();
    });
}

bool SchemeController::settleChanges()
{
    return m_changes.mayGoOn([this] { saveInPlace(); });
}

void SchemeController::openScheme()
{
    if (!settleChanges())
        return;
    prepareSchemeDialog(m_dialog, QStringLiteral("Load ZELKOR Scheme"), MenuFilesFilter);
    m_dialog.initialFolder = QStringLiteral(".");
    for (const QString &path : m_recent.existing()) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!m_dialog.history.contains(folder))
            m_dialog.history << folder;
    }
    if (m_dialog.askOpen())
        loadSchemeFile(m_dialog.fileName);
}

void SchemeController::tell(const QString &text)
{
    m_services.messageBox(m_mainWindow, text, MessageButtons::Ok);
}

// A scheme that would leave out what the menu holds is asked about first: a document beside it
// instead, the scheme anyway, or nothing. The path saved, if any.
std::optional<QString> SchemeController::saveScheme(const QString &chosen)
{
    QString path = chosen;
    MenuFormat format = menuFormatOf(path);
    const QStringList lost = format == MenuFormat::Scheme
                                 ? schemeLeavesOut(describeMenu(m_model, m_options), LossScope::Window)
                                 : QStringList();
    if (!lost.isEmpty()) {
        switch (m_services.lossySaveBox(m_mainWindow, lossQuestion(path, lost))) {
        case LossySaveAnswer::Cancel: return std::nullopt;
        case LossySaveAnswer::SaveScheme: break;
        case LossySaveAnswer::SaveDocument:
            path = documentPathOf(path);
            format = MenuFormat::Document;
            break;
        }
    }
    return writeMenu(path, format) ? std::optional(path) : std::nullopt;
}

// Replaces the file only once every byte is written, so a failing save leaves the old one whole.
bool SchemeController::writeMenu(const QString &path, MenuFormat format)
{
    if (const std::optional<QString> link = linkInTheWay(path)) {
        tell(saveFailedMessage(path, *link));
        return false;
    }
    QSaveFile file(path);
    if (!openForWholeWrite(file)) {
        tell(saveFailedMessage(path, file.errorString()));
        return false;
    }
    // Each button in turn shows in the fields, as the user would see them saved; then what the
    // user saw before comes back.
    emit eachButtonToBeShown();
    for (int k = 0; k < m_model.count(); ++k)
        m_model.select(k);
    MenuDescription menu = describeMenu(m_model, m_options);
    const QByteArray bytes = writeMenuFile(format, menu);
    emit eachButtonShown();
    if (const std::optional<QString> reason = commitWhole(file, bytes)) {
        tell(saveFailedMessage(path, *reason));
        return false;
    }
    // The modern page of a document without a title of its own is named after its file.
    menu.fileTitle = format == MenuFormat::Document ? QFileInfo(path).completeBaseName() : QString();
    m_options.setPageSettings(menu);
    tell(QStringLiteral("Done! ") + path + QStringLiteral(" saved."));
    return true;
}

void SchemeController::loadSchemeFile(const QString &path)
{
    if (menuFormatOf(path) == MenuFormat::Document)
        return loadDocument(path);
    const SchemeReadResult read = readSchemeFile(path);
    if (!read.content) {
        tell(read.error);
        return;
    }
    // A scheme holds none of the page's own settings: those of the menu before go.
    m_options.setPageSettings(MenuDescription{});
    showScheme(*read.content);
    kept(path);
    if (read.content->buttonsLeftOut > 0)
        tell(buttonsLeftOutMessage(path, read.content->buttonsLeftOut));
}

// A document holds every setting: each is set, and nothing is left of the menu before.
void SchemeController::loadDocument(const QString &path)
{
    DocumentRead read = readDocumentFile(path);
    if (!read.menu) {
        tell(read.error);
        return;
    }
    MenuDescription &menu = *read.menu;
    menu.fileTitle = QFileInfo(path).completeBaseName();
    m_options.setBackgroundImage(menu.backgroundImage);
    m_options.setColour(menu.colour, colourOfHexPairs(menu.colour));
    m_model.removeAllButtons();
    const std::pair<bool, PageOptions::Switch> switches[] = {
        {menu.noOnClick, PageOptions::Switch::NoOnClick},
        {menu.noHighlight, PageOptions::Switch::NoHighlight},
        {menu.noStatusBar, PageOptions::Switch::NoStatusBar},
        {menu.vertical, PageOptions::Switch::Vertical},
        {menu.textButtons, PageOptions::Switch::TextButtons},
    };
    for (const auto &[on, which] : switches)
        m_options.setSwitch(which, on);
    m_options.setFrameLayout(menu.layout);
    if (menu.style)
        m_options.setPageStyle(*menu.style);
    m_options.setPageSettings(menu);
    for (int k = 0; k < menu.buttonCount(); ++k) {
        m_model.appendButton(menu.names[k]);
        m_model.setEntry(k, menu.table.entry(k));
    }
    m_model.select(0);
    emit schemeShown();
    kept(path);
    if (!read.unknownKeys.isEmpty())
        tell(read.unknownKeys.join(QLatin1Char('\n')));
    if (read.buttonsLeftOut > 0)
        tell(buttonsLeftOutMessage(path, read.buttonsLeftOut));
}

// Each switch is set through its own reaction, as the user's toggle would.
void SchemeController::showScheme(const SchemeContent &scheme)
{
    m_options.setBackgroundImage(scheme.backgroundImage);
    m_options.setColour(scheme.colour, colourOfHexPairs(scheme.colour));
    // Nothing is selected while the buttons arrive, so the fields' own storing stores nothing.
    m_model.removeAllButtons();
    const std::pair<SwitchLoad, PageOptions::Switch> switches[] = {
        {scheme.noOnClick, PageOptions::Switch::NoOnClick},
        {scheme.noHighlight, PageOptions::Switch::NoHighlight},
        {scheme.noStatusBar, PageOptions::Switch::NoStatusBar},
        {scheme.vertical, PageOptions::Switch::Vertical},
    };
    for (const auto &[load, which] : switches) {
        if (load != SwitchLoad::Keep)
            m_options.setSwitch(which, load == SwitchLoad::On);
    }
    // A scheme holds no text buttons.
    m_options.setSwitch(PageOptions::Switch::TextButtons, false);
    for (int k = 0; k < scheme.buttons.size(); ++k) {
        m_model.appendButton(scheme.buttons[k].name);
        m_model.setEntry(k, schemeEntry(scheme.buttons[k], m_model.table().entry(k)));
    }
    m_model.select(0);
    emit schemeShown();
}
