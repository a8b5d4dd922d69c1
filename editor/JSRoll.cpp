/*
 * Builds the main window and joins its parts: Parts makes the panels and controllers around one
 * MenuModel, and JSRoll adds the title, tab order, start state and closing. A change of the model
 * or the page options is passed to the generation controller, the look-ahead and the scheme
 * controller, which read the menu from that shared state. Before pages are written, the generation
 * controller calls back into checkBeforeWriting, which can lead the user to the control a finding
 * concerns. Construction order matters: the background comes before the panels, and the
 * connections before Form_Load fills the model.
 */
#include "editor/JSRoll.h"

#include "BuildSettings.h"
#include "check/CheckBeforeWrite.h"
#include "check/LookAhead.h"
#include "check/RememberedCheck.h"
#include "check/WatchedFolderFacts.h"
#include "colour/ColourController.h"
#include "colour/ColourPanel.h"
#include "data/Artwork.h"
#include "desktop/SharedDialog.h"
#include "editor/ButtonListView.h"
#include "editor/EditorPanel.h"
#include "editor/FieldEditingController.h"
#include "editor/FileDrops.h"
#include "editor/ImageDialogsController.h"
#include "editor/KeyTable.h"
#include "editor/ListOperationsController.h"
#include "editor/PageOptionControls.h"
#include "files/FolderWatch.h"
#include "live/GenerationController.h"
#include "live/GenerationPanel.h"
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
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

// The window's panels, made in the order they stack, and the controllers that answer them. The
// controllers and the model are children of the window.
struct JSRoll::Parts {
    // While this runs, the window's m_parts is not set yet, so the callbacks capture Parts itself
    // and nothing here may go through m_parts. The callbacks given to generation and lookAhead
    // name members that may be initialised later, so they must not be called during construction.
    Parts(JSRoll &window, DesktopServices &services, const QString &appFolder)
        : window(window), services(services), CommonDialog1(services, &window),
          model(*new MenuModel(&window)), shellPanel(&window), editorPanel(&window), colourPanel(&window),
          generationPanel(&window), schemePanel(&window),
          colour(*new ColourController(colourPanel, services, &window)),
          pageOptions(editorPanel, colour, generationPanel.modernPagesToggle),
          images(*new ImageDialogsController(editorPanel, CommonDialog1, appFolder, &window)),
          generation(*new GenerationController(
              generationPanel, model, pageOptions,
              [this](PageStyle style) { return checkBeforeWriting(style); }, services, &window)),
          scheme(*new SchemeController(schemePanel, model, pageOptions, CommonDialog1, services, &window)),
          folderFacts(folderWatch),
          lookAhead(folderFacts, [this] { return describeMenu(model, pageOptions); })
    {
        // Ahead of the field editing: the list shows a selection before the fields do.
        new ButtonListView(model, editorPanel.List_buttons);
        new FieldEditingController(editorPanel, model, images, &window);
        new ListOperationsController(editorPanel, model, images, services, &window);
        new PongController(editorPanel.Label9, &window);
        // Last: its hover rows name controls of every panel.
        new ShellController(shellPanel, services, appFolder, &window);
        // The page options are made before the generation controller, which takes them in its
        // constructor. The way back from options to controller can therefore be set only here,
        // once both exist.
        pageOptions.setPageStyleSetter([this](PageStyle style) { generation.useMenuPageStyle(style); });
        followDescriptionChanges();
    }

    // Every change of what the pages are written from: the model's buttons and the page-wide
    // choices (the page style is the generation controller's own).
    void followDescriptionChanges()
    {
        // The parameter is auto because the model's signals are member pointers of differing
        // types. Qt runs directly connected receivers in the order of connection, so generation
        // hears of a change first, then lookAhead, then scheme; the page options below keep the
        // same order.
        const auto follow = [this](auto signal) {
            QObject::connect(&model, signal, &generation, &GenerationController::descriptionChanged);
            QObject::connect(&model, signal, &lookAhead, &LookAhead::descriptionChanged);
            QObject::connect(&model, signal, &scheme, &SchemeController::descriptionChanged);
        };
        follow(&MenuModel::buttonAppended);
        follow(&MenuModel::buttonRemoved);
        follow(&MenuModel::buttonsSwapped);
        follow(&MenuModel::buttonRenamed);
        follow(&MenuModel::allButtonsRemoved);
        follow(&MenuModel::slotChanged);
        pageOptions.whenChanged(&generation, [this] {
            generation.descriptionChanged();
            lookAhead.descriptionChanged();
            scheme.descriptionChanged();
        });
    }

    // The check's findings, when there are any, and the user's choice: true to write. A chosen
    // finding selects its button and puts the focus in its field.
    bool checkBeforeWriting(PageStyle style)
    {
        // The description is built afresh here, so the check judges the model and options as they
        // stand at this moment, while rememberedCheck carries over from one check to the next.
        const WriteCheck check = checkBeforeWrite(services, &window, describeMenu(model, pageOptions),
                                                  {QString(), style == PageStyle::Modern}, rememberedCheck);
        if (check.goTo) {
            // A negative button means that the finding belongs to no single button, and the
            // selection stays. Otherwise the button is selected before the focus moves, so that
            // the focused field already belongs to it.
            if (check.goTo->button >= 0)
                model.select(check.goTo->button);
            // Colour findings win over field findings, and a finding with neither goes to the
            // background field. The field's value serves as an index, so buttonFields() must keep
            // the order of that enumeration. The cast gives the unrelated widget pointer types a
            // common one.
            QWidget *field = check.goTo->colour ? static_cast<QWidget *>(colourPanel.colourWindowButton)
                             : check.goTo->field ? editorPanel.buttonFields()[std::size_t(*check.goTo->field)]
                                                 : editorPanel.Btn_Bg;
            field->setFocus(Qt::OtherFocusReason);
        }
        return check.write;
    }

    JSRoll &window;
    DesktopServices &services;
    // The window's one dialog object, shared by the picture and scheme dialogs.
    SharedDialog CommonDialog1;
    MenuModel &model;
    // The shell's grounds and frames lie beneath the other panels' pictures.
    ShellPanel shellPanel;
    EditorPanel editorPanel;
    ColourPanel colourPanel;
    GenerationPanel generationPanel;
    SchemePanel schemePanel;
    ColourController &colour;
    // Members are initialised in the order of declaration, whatever the initialiser list says.
    // This one must stay below colour and generationPanel, which it is made from, and above
    // generation and scheme, which take it.
    PageOptionControls pageOptions;
    ImageDialogsController &images;
    GenerationController &generation;
    SchemeController &scheme;
    // What the checks before writing learnt of the folders they looked in, kept while the
    // kernel tells of no change.
    KernelFolderWatch folderWatch;
    WatchedFolderFacts folderFacts;
    // Its initialiser refers to folderFacts, which in turn is made from folderWatch, so these
    // three must keep their order.
    RememberedCheck rememberedCheck{folderFacts};
    // Declared last and so destroyed first, before the folder facts and page options it reads
    // from.
    LookAhead lookAhead;
};

JSRoll::JSRoll(DesktopServices &services, const QString &appFolder, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("JSRoll"));
    setWindowTitle(caption());
    // The size has to be settled before createBackground, which draws its artwork for size() and
    // fills rect().
    giveFixedSingleBorder(this, QSize(twipsToPixels(8490), twipsToPixels(6135)));
    QFont small = font();
    small.setPointSizeF(8.0);
    setFont(small);

    // Creation order is stacking order: what is made later lies above.
    createBackground();
    m_parts = std::make_unique<Parts>(*this, services, appFolder);
    connect(&m_parts->scheme, &SchemeController::schemeStateChanged, this, &JSRoll::showSchemeInTitle);
    connect(&m_parts->scheme, &SchemeController::schemeShown, this,
            [this] { m_parts->editorPanel.Normal_Button->setFocus(Qt::OtherFocusReason); });
    setTabOrderDown();
    new FileDrops(this, m_parts->CommonDialog1, m_parts->model);
    // The action looks up m_parts when the key is pressed, not now.
    installKeys(this, {{QStringLiteral("saveInPlace"), [this] { m_parts->scheme.saveInPlace(); }}});

    // Both centres are points, and their difference is the window's top left corner. An available
    // area of 1920 by 1040 at the origin has its centre at 959, 519; a window of 600 by 400 has
    // its own at 299, 199, so it moves to 660, 320. Without a primary screen the position is left
    // alone.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Filling the model sends its signals, so the controllers must be connected by now. The scheme
    // controller is told to keep the started state only afterwards, when the first button is
    // already there.
    Form_Load();
    m_parts->scheme.keepAsStarted();
    nameControlsForAccessibility(this);
}

// Defaulted here because destroying m_parts needs the complete Parts type.
JSRoll::~JSRoll() = default;

// Uses only build constants, as the constructor calls it before m_parts exists.
QString JSRoll::caption()
{
    return QStringLiteral("Zelkor v.") + QString::fromUtf8(BuildSettings::ShortVersion) +
           QStringLiteral(" by ") + QString::fromUtf8(BuildSettings::MakerEmail) + QStringLiteral(" - ") +
           QString::fromUtf8(BuildSettings::MakerSite);
}

// An unsaved scheme named "menu" gives "menu*", a dash and the caption. Without a name the plain
// caption stands, and unsaved changes are not marked.
void JSRoll::showSchemeInTitle()
{
    const QString name = m_parts->scheme.schemeName();
    if (name.isEmpty()) {
        setWindowTitle(caption());
        return;
    }
    const QString mark = m_parts->scheme.unsaved() ? QStringLiteral("*") : QString();
    setWindowTitle(name + mark + QStringLiteral(" \u2013 ") + caption());
}

void JSRoll::createBackground()
{
    // The same ratio goes to the artwork and to the widget that shows it, so that both agree on
    // how many device pixels make up a logical one.
    const qreal ratio = devicePixelRatioF();
    auto *background =
        new BackgroundPicture(this, Artwork::runs(QStringLiteral("main-background"), size(), ratio), ratio);
    background->setObjectName(QStringLiteral("Background"));
    background->setGeometry(rect());
}

void JSRoll::setTabOrderDown()
{
    const EditorPanel &e = m_parts->editorPanel;
    const QList<QWidget *> order{e.Normal_Button,
                                 e.Mouse_Over,
                                 e.On_Click,
                                 e.HighLight,
                                 e.Link_To,
                                 e.Btn_Bg,
                                 e.Status_Bar_Text,
                                 e.Img_Width,
                                 e.Img_Height,
                                 e.List_buttons,
                                 e.Btn_NormBtn_Browse,
                                 e.Btn_MouseOver_Browse,
                                 e.Btn_OnClick_Browse,
                                 e.Btn_Highlight_Browse,
                                 e.Btn_LinkTo_Browse,
                                 e.Frm_Frames[3],
                                 e.Frm_Frames[0],
                                 e.Frm_Frames[1],
                                 e.Frm_Frames[2],
                                 m_parts->generationPanel.modernPagesToggle,
                                 e.Btn_Bg_Image,
                                 m_parts->colourPanel.colourWindowButton,
                                 e.No_On_Click,
                                 e.No_Highlight,
                                 e.No_Status_Bar,
                                 e.Lock_Height_Width,
                                 e.Vert_Hor};
    // Each call puts the second widget right after the first, so the pairs must run from the front
    // to form one chain.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// The button must be appended before row 0 can be selected.
void JSRoll::Form_Load()
{
    m_parts->images.showDefaultPreview();
    m_parts->colour.setColourCaption(QStringLiteral("#000000"));
    m_parts->model.appendButton(QStringLiteral("New Button"));
    m_parts->model.select(0);
}

void JSRoll::closeEvent(QCloseEvent *event)
{
    // Asked before anything is torn down: when it returns false, the window stays open with its
    // live tests and other windows untouched.
    if (!m_parts->scheme.settleChanges()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void JSRoll::Form_Unload()
{
    m_parts->generation.endLiveTests();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // This window is left out because it is already handling its own close event. The list is
        // a copy, so windows closing during the loop do not disturb it.
        if (window != this && window->isVisible())
            window->close();
    }
}

MenuDescription JSRoll::description() const
{
    return describeMenu(m_parts->model, m_parts->pageOptions);
}

void JSRoll::loadSchemeFile(const QString &path)
{
    m_parts->scheme.loadSchemeFile(path);
}
