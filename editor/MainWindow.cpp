/*
 * Builds and runs the main window. Parts bundles the panels, the model, the page-wide choices and
 * the controllers, while the window's own methods set its title, tab order, first menu and
 * closing. Edits reach the model or pageOptions, and followDescriptionChanges passes the change on
 * to generation, look-ahead and scheme. Before pages are written, checkBeforeWriting describes the
 * menu afresh, shows the findings and may lead the user to the field concerned. Construction runs
 * in a fixed order: background, Parts, tab order and keys, then the first menu, which is settled
 * as the starting state.
 */
#include "editor/MainWindow.h"

#include "BuildSettings.h"
#include "check/CheckBeforeWrite.h"
#include "check/LookAhead.h"
#include "check/RememberedCheck.h"
#include "check/WatchedFolderFacts.h"
#include "colour/ColourController.h"
#include "colour/ColourPanel.h"
#include "data/Artwork.h"
#include "desktop/DesktopServices.h"
#include "desktop/SharedDialog.h"
#include "editor/ButtonListView.h"
#include "editor/DescriptionHistory.h"
#include "editor/EditorPanel.h"
#include "editor/FieldEditingController.h"
#include "editor/FileDrops.h"
#include "editor/ImageDialogsController.h"
#include "editor/KeyTable.h"
#include "editor/ListOperationsController.h"
#include "editor/LookController.h"
#include "editor/LookPanel.h"
#include "editor/WindowPictures.h"
#include "editor/PageOptionControls.h"
#include "editor/PagePanel.h"
#include "editor/PageWindow.h"
#include "files/FolderWatch.h"
#include "live/GenerationController.h"
#include "live/GenerationPanel.h"
#include "look/LookWarnings.h"
#include "model/MenuModel.h"
#include "pong/PongController.h"
#include "scheme/SchemeController.h"
#include "scheme/SchemePanel.h"
#include "shell/ShellController.h"
#include "shell/ShellPanel.h"
#include "widgets/AccessibleNames.h"
#include "widgets/BackgroundPicture.h"
#include "widgets/FieldEdit.h"
#include "widgets/FixedSingleBorder.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>

namespace {
// The looks' warnings at the buttons they concern, on the field the drawn pictures go into.
QList<CheckFinding> drawnPictureWarnings(const MenuDescription &menu)
{
    // One finding for each look warning, in the same order. Both the check that asks the user and
    // the one that only reports take this list, so the two agree about the drawn pictures.
    QList<CheckFinding> findings;
    for (const LookWarning &warning : lookWarnings(menu))
        findings << CheckFinding{CheckSeverity::Warning, warning.button, ButtonField::Normal_Button, warning.message,
                                 false, {}, false};
    return findings;
}
} // namespace

// The window's panels, made in the order they stack, and the controllers that answer them. The
// controllers and the model are children of the window.
struct MainWindow::Parts {
    // Members are constructed in the order of their declaration below, which this list follows: a
    // member used by another has to be declared above it. The lambdas handed to generation use
    // rememberedCheck and fieldEditing, which do not exist yet at that point, so they may be
    // called only once this constructor is done.
    Parts(MainWindow &window, DesktopServices &services, const QString &appFolder)
        : window(window), services(services), fileDialog(services, &window), model(*new MenuModel(&window)),
          shellPanel(&window), editorPanel(&window), colourPanel(&window), generationPanel(&window),
          schemePanel(&window), lookPanel(&window), pagePanel(&window),
          colour(*new ColourController(colourPanel, services, &window)),
          pageOptions(editorPanel, colour, generationPanel.modernPagesToggle, generationPanel.textButtonsToggle),
          images(*new ImageDialogsController(editorPanel, fileDialog, appFolder, &window)),
          generation(*new GenerationController(
              generationPanel, model, pageOptions,
              [this](PageStyle style) { return checkBeforeWriting(style); },
              [this](PageStyle style) {
                  // The menu is described once, so that the check and the picture warnings judge
                  // the same state. Unlike checkBeforeWriting, this asks the user nothing and
                  // moves no focus.
                  const MenuDescription menu = describeMenu(model, pageOptions);
                  return checkFindings(menu, {QString(), style == PageStyle::Modern}, rememberedCheck,
                                       drawnPictureWarnings(menu));
              },
              // The pages go into the current folder, their pictures into its buttons/; the
              // selected button's fields show the drawn pictures' names and size.
              [this] {
                  // The current folder is read at each call, so a folder changed since the last
                  // run is followed.
                  const std::optional<QString> failure =
                      drawWindowPicturesFirst(model, pageOptions, QDir::currentPath());
                  // Comes before the return, so the fields are refreshed after a failed drawing as
                  // well as after a good one.
                  fieldEditing->showButtonValues();
                  return failure;
              },
              services,
              &window)),
          scheme(*new SchemeController(schemePanel, model, pageOptions, fileDialog, services, &window)),
          folderFacts(folderWatch),
          lookAhead(folderFacts, [this] { return describeMenu(model, pageOptions); })
    {
        // Ahead of the field editing: the list shows a selection before the fields do.
        new ButtonListView(model, editorPanel.buttonList);
        // Needed by the history and save callbacks below. They capture this rather than the
        // pointer, and so find it at the time of the call.
        fieldEditing = new FieldEditingController(editorPanel, model, images, &window);
        new ListOperationsController(editorPanel, model, images, services, &window);
        new PongController(editorPanel.previewCaption, &window);
        const std::array<FieldEdit *, 8> buttonFields = editorPanel.buttonFields();
        // Copied into a list because the background field joins the eight button fields: the
        // history follows nine in all.
        QList<FieldEdit *> fields(buttonFields.begin(), buttonFields.end());
        fields << editorPanel.backgroundField;
        history = new DescriptionHistory(
            model, pageOptions, fields, [this] { fieldEditing->showButtonValues(); }, &window);
        // The save selects each button in turn; the user's view comes back after it.
        QObject::connect(&scheme, &SchemeController::eachButtonToBeShown, &window,
                         [this] { viewBeforeSave = fieldEditing->view(); });
        // The view travels between the two signals in viewBeforeSave. This one has to follow
        // eachButtonToBeShown, or an older or default view would be shown.
        QObject::connect(&scheme, &SchemeController::eachButtonShown, &window,
                         [this] { fieldEditing->showView(viewBeforeSave); });
        // Is handed the history's undo stack, so the history has to be made first.
        look = new LookController(model, pageOptions, history->stack(), services, &window);
        QObject::connect(lookPanel.lookWindowButton, &QPushButton::clicked, look, &LookController::openLookWindow);
        // Last: its hover rows name controls of every panel.
        new ShellController(shellPanel, services, appFolder, &window);
        // Closes a circle: generation takes pageOptions in its constructor, so pageOptions can
        // learn of generation only afterwards. Until this line its setPageStyle does nothing.
        pageOptions.setPageStyleSetter([this](PageStyle style) { generation.useMenuPageStyle(style); });
        QObject::connect(pagePanel.pageSettingsButton, &QPushButton::clicked, &window, [this] { openPageWindow(); });
        followDescriptionChanges();
    }

    // Made at its first opening, and kept: the window is hidden when it closes.
    void openPageWindow()
    {
        // The typing fields are given to the history inside this branch, so a second opening does
        // not register them again.
        if (!pageWindow) {
            pageWindow = new PageWindow(pageOptions, &window);
            history->followTyping(pageWindow, pageWindow->typingFields());
            // The size is settled before the move, because the centring is reckoned from the
            // window's own rect.
            pageWindow->adjustSize();
            pageWindow->move(window.geometry().center() - pageWindow->rect().center());
        }
        // show alone would not bring forward a window that is already open behind others, hence
        // the raise and the activation.
        pageWindow->show();
        pageWindow->raise();
        pageWindow->activateWindow();
    }

    // Every change of what the pages are written from: the model's buttons and the page-wide
    // choices (the page style is the generation controller's own).
    void followDescriptionChanges()
    {
        // Runs once for every signal, so an action that changes several controls calls it several
        // times in a row.
        const auto changed = [this] {
            generation.descriptionChanged();
            lookAhead.descriptionChanged();
            scheme.descriptionChanged();
        };
        // Both halves of the description are followed, the buttons through the model and the rest
        // through pageOptions. The generation controller is the context that bounds how long the
        // callback is used.
        model.whenChanged(&generation, changed);
        pageOptions.whenChanged(&generation, changed);
    }

    // The check's findings, when there are any, and the user's choice: true to write. A chosen
    // finding selects its button and puts the focus in its field.
    bool checkBeforeWriting(PageStyle style)
    {
        // Described at the moment of writing, not taken from an earlier look-ahead.
        const MenuDescription menu = describeMenu(model, pageOptions);
        const WriteCheck check = checkBeforeWrite(services, &window, menu, {QString(), style == PageStyle::Modern},
                                                  rememberedCheck, findingsWrittenAnyway, drawnPictureWarnings(menu));
        // The button is selected before the focus moves, because the fields show the selected
        // button. A negative number means that the finding concerns no button, and the selection
        // then stays.
        if (check.goTo) {
            if (check.goTo->button >= 0)
                model.select(check.goTo->button);
            // A colour finding goes to the colour window's button, one with a field to that button
            // field, and any other to the background field. So button 2 with a field selects index
            // 2 and focuses that field, while button -1 with neither leaves the selection and
            // focuses the background. The cast gives the branches a common type.
            QWidget *field = check.goTo->colour ? static_cast<QWidget *>(colourPanel.colourWindowButton)
                             : check.goTo->field ? editorPanel.buttonFields()[std::size_t(*check.goTo->field)]
                                                 : editorPanel.backgroundField;
            field->setFocus(Qt::OtherFocusReason);
        }
        return check.write;
    }

    MainWindow &window;
    DesktopServices &services;
    // The window's one dialog object, shared by the picture and scheme dialogs.
    SharedDialog fileDialog;
    // A reference, since the window owns the model as its child; the same holds for the
    // controllers below.
    MenuModel &model;
    // The shell's grounds and frames lie beneath the other panels' pictures.
    ShellPanel shellPanel;
    EditorPanel editorPanel;
    ColourPanel colourPanel;
    GenerationPanel generationPanel;
    SchemePanel schemePanel;
    LookPanel lookPanel;
    PagePanel pagePanel;
    ColourController &colour;
    // Built from the editor panel, the colour controller and two of the generation panel's
    // toggles, so it stays below them.
    PageOptionControls pageOptions;
    ImageDialogsController &images;
    GenerationController &generation;
    SchemeController &scheme;
    // What the checks before writing learnt of the folders they looked in, kept while the
    // kernel tells of no change.
    KernelFolderWatch folderWatch;
    // Built on folderWatch and in turn the base of rememberedCheck and lookAhead. Declared between
    // them, it is destroyed after its users and before the watch.
    WatchedFolderFacts folderFacts;
    RememberedCheck rememberedCheck{folderFacts};
    // The findings the user last chose to write anyway: the same findings are not asked about again.
    QList<FindingGroup> findingsWrittenAnyway;
    LookAhead lookAhead;
    // Null until the constructor's body makes it, like the history and the look below.
    FieldEditingController *fieldEditing = nullptr;
    DescriptionHistory *history = nullptr;
    LookController *look = nullptr;
    // Null until the first call of openPageWindow.
    PageWindow *pageWindow = nullptr;
    // Holds a meaningful view only between the save's two signals.
    FieldEditingController::View viewBeforeSave;
};

// The size, the font and the stacking are settled before the controls are used, and the first menu
// comes near the end, when every controller is there to hear of it.
MainWindow::MainWindow(DesktopServices &services, const QString &appFolder, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("JSRoll"));
    setWindowTitle(caption());
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel and 8490 by 6135 come to 566 by
    // 409. The size has to stand before createBackground, which asks for artwork of exactly that
    // size.
    giveFixedSingleBorder(this, QSize(twipsToPixels(8490), twipsToPixels(6135)));
    QFont small = font();
    small.setPointSizeF(8.0);
    setFont(small);

    // Creation order is stacking order: what is made later lies above.
    createBackground();
    m_parts = std::make_unique<Parts>(*this, services, appFolder);
    connect(&m_parts->scheme, &SchemeController::schemeStateChanged, this, &MainWindow::showSchemeInTitle);
    // A scheme loaded starts a history of its own.
    connect(&m_parts->scheme, &SchemeController::schemeShown, this, [this] {
        // Undo steps recorded against the former menu would not fit the buttons that are shown
        // now.
        m_parts->history->forget();
        m_parts->editorPanel.normalField->setFocus(Qt::OtherFocusReason);
    });
    setTabOrderDown();
    new FileDrops(this, m_parts->fileDialog, m_parts->model);
    installKeys(this, {{QStringLiteral("saveInPlace"), [this] { m_parts->scheme.saveInPlace(); }},
                       {QStringLiteral("openLookWindow"), [this] { m_parts->look->openLookWindow(); }},
                       {QStringLiteral("openPageWindow"), [this] { m_parts->openPageWindow(); }}});

    // The available geometry leaves out task bars and docks. Without a screen the window stays
    // where the platform puts it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The first menu is made with ordinary model calls, which count as changes. keepAsStarted and
    // forget therefore follow it: called earlier, they would miss the first button.
    startNewMenu();
    m_parts->scheme.keepAsStarted();
    m_parts->history->forget();
    // Last, when the controls made above all exist. The page window is made later and names its
    // own controls.
    nameControlsForAccessibility(this);
}

// Defined here because unique_ptr needs the complete Parts to delete it. Parts goes first, and the
// QWidget base deletes the child controllers and the model afterwards, so their destructors must
// not reach into panels, pageOptions or folder facts, which are gone by then.
MainWindow::~MainWindow() = default;

// Static and independent of m_parts, because the constructor uses it before Parts exists.
QString MainWindow::caption()
{
    return QStringLiteral("Zelkor v.") + QString::fromUtf8(BuildSettings::ShortVersion) +
           QStringLiteral(" by ") + QString::fromUtf8(BuildSettings::MakerEmail) + QStringLiteral(" - ") +
           QString::fromUtf8(BuildSettings::MakerSite);
}

void MainWindow::showSchemeInTitle()
{
    // The whole title is built anew at each change of state, so no mark or name of an earlier
    // scheme lingers.
    const QString name = m_parts->scheme.schemeName();
    if (name.isEmpty()) {
        setWindowTitle(caption());
        return;
    }
    const QString mark = m_parts->scheme.unsaved() ? QStringLiteral("*") : QString();
    setWindowTitle(name + mark + QStringLiteral(" \u2013 ") + caption());
}

void MainWindow::createBackground()
{
    // The artwork is asked for at the window's size and its screen's pixel ratio, and the same
    // ratio goes to the widget, so that the picture's pixels and the widget's size agree.
    const qreal ratio = devicePixelRatioF();
    auto *background =
        new BackgroundPicture(this, Artwork::runs(QStringLiteral("main-background"), size(), ratio), ratio);
    background->setObjectName(QStringLiteral("Background"));
    background->setGeometry(rect());
}

void MainWindow::setTabOrderDown()
{
    const EditorPanel &e = m_parts->editorPanel;
    // The order is by hand and differs from the creation order. Among the layouts, member 3, no
    // frames, comes ahead of two, three and four frames. A new control has to be entered here to
    // get its place.
    const QList<QWidget *> order{e.normalField,
                                 e.overField,
                                 e.clickField,
                                 e.highlightField,
                                 e.linkField,
                                 e.backgroundField,
                                 e.statusField,
                                 e.widthField,
                                 e.heightField,
                                 e.buttonList,
                                 e.browseNormalPicture,
                                 e.browseOverPicture,
                                 e.browseClickPicture,
                                 e.browseHighlightPicture,
                                 e.browseLink,
                                 e.frameLayouts[3],
                                 e.frameLayouts[0],
                                 e.frameLayouts[1],
                                 e.frameLayouts[2],
                                 m_parts->generationPanel.modernPagesToggle,
                                 m_parts->generationPanel.textButtonsToggle,
                                 e.browseBackgroundPicture,
                                 m_parts->colourPanel.colourWindowButton,
                                 e.noOnClick,
                                 e.noHighlight,
                                 e.noStatusBar,
                                 e.sizeLock,
                                 m_parts->lookPanel.lookWindowButton,
                                 e.vertical,
                                 m_parts->pagePanel.pageSettingsButton};
    // Each call puts the second widget right after the first, so the pairs have to run from the
    // front: 30 widgets give 29 calls. The bound i + 1 keeps the last pair inside the list.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void MainWindow::startNewMenu()
{
    m_parts->images.showDefaultPreview();
    m_parts->colour.setColourCaption(QStringLiteral("#000000"));
    // The model is still empty here, so the appended button gets index 0, and only then is there
    // something to select.
    m_parts->model.appendButton(QStringLiteral("New Button"));
    m_parts->model.select(0);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Asked before anything is ended: when the changes are not settled, the window stays open with
    // its live tests and other windows untouched.
    if (!m_parts->scheme.settleChanges()) {
        event->ignore();
        return;
    }
    endLiveTestsAndOtherWindows();
    event->accept();
}

void MainWindow::endLiveTestsAndOtherWindows()
{
    m_parts->generation.endLiveTests();
    // A list of its own, so windows closing do not disturb the loop. This window is left out,
    // since it is already inside its closeEvent, and so are hidden ones, such as a page window
    // closed earlier.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != this && window->isVisible())
            window->close();
    }
}

MenuDescription MainWindow::description() const
{
    // The same call that the checks and the look-ahead use, so callers see what would be checked
    // and written.
    return describeMenu(m_parts->model, m_parts->pageOptions);
}

void MainWindow::loadSchemeFile(const QString &path)
{
    // Goes through the scheme controller, so its signals update the title and start a new history
    // here too.
    m_parts->scheme.loadSchemeFile(path);
}
