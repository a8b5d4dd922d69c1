#include "scheme/SchemeController.h"

#include "colour/ColourText.h"
#include "desktop/SharedDialog.h"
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

void prepareSchemeDialog(SharedDialog &dialog, const QString &title)
{
    dialog.filter = SchemeFilter;
    dialog.filterIndex = 1;
    dialog.title = title;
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
      m_changes(services, mainWindow, [this] { return writeScheme(describeMenu(m_model, m_options)); })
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

void SchemeController::saveSchemeAs()
{
    prepareSchemeDialog(m_dialog, QStringLiteral("Save ZELKOR Scheme"));
    m_dialog.defaultExtension = QStringLiteral("zlk");
    m_dialog.fileName = QStringLiteral("default.zlk");
    // The desktop's save dialog asks before it lets an existing file be chosen.
    if (m_dialog.askSave() && saveScheme(m_dialog.fileName))
        kept(m_dialog.fileName);
}

void SchemeController::saveInPlace()
{
    const QString path = m_changes.path();
    if (path.isEmpty())
        saveSchemeAs();
    else if (saveScheme(path))
        kept(path);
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
    prepareSchemeDialog(m_dialog, QStringLiteral("Load ZELKOR Scheme"));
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

// Replaces the file only once every byte is written, so a failing save leaves the old one whole.
bool SchemeController::saveScheme(const QString &path)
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
    const QByteArray bytes = writeScheme(describeMenu(m_model, m_options));
    emit eachButtonShown();
    if (const std::optional<QString> reason = commitWhole(file, bytes)) {
        tell(saveFailedMessage(path, *reason));
        return false;
    }
    tell(QStringLiteral("Done! ") + path + QStringLiteral(" saved."));
    return true;
}

void SchemeController::loadSchemeFile(const QString &path)
{
    const SchemeReadResult read = readSchemeFile(path);
    if (!read.content) {
        tell(read.error);
        return;
    }
    showScheme(*read.content);
    kept(path);
    if (read.content->buttonsLeftOut > 0)
        tell(buttonsLeftOutMessage(path, read.content->buttonsLeftOut));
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
    for (int k = 0; k < scheme.buttons.size(); ++k) {
        m_model.appendButton(scheme.buttons[k].name);
        m_model.setEntry(k, schemeEntry(scheme.buttons[k], m_model.table().entry(k)));
    }
    m_model.select(0);
    emit schemeShown();
}
