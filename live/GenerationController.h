#pragma once

#include "desktop/DesktopServices.h"
#include "live/GenerationPanel.h"
#include "live/ScratchPages.h"
#include "pages/PageStyle.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DesktopServices;
class LivePreview;
class LiveTestServing;
class MenuModel;
class PageOptions;
class StopSignals;

// Writing the pages from the main window: the write-code pictures and the live test, the server
// the live test opens its pages through, and the scratch pages it wrote.
class GenerationController : public QObject
{
    Q_OBJECT
public:
    // The check the write code makes first, of the pages in the style given: true to write.
    using CheckBeforeWriting = std::function<bool(PageStyle)>;
    // The same check's findings, which the live test shows in its page instead of asking.
    using CheckFindings = std::function<QList<FindingGroup>(PageStyle)>;
    // Draws the button pictures that are missing or out of date in the pages' folder before a
    // run: none when all went well, else what went wrong.
    using DrawPicturesFirst = std::function<std::optional<QString>()>;

    GenerationController(const GenerationPanel &panel, const MenuModel &model, const PageOptions &options,
                         CheckBeforeWriting checkBeforeWriting, CheckFindings checkFindings,
                         DrawPicturesFirst drawPicturesFirst, DesktopServices &services, QWidget *mainWindow);

    // What closing the main window ends: the live-test server stops, and the scratch pages the
    // live tests wrote go, and no other file.
    void endLiveTests();
    // A menu's own style, as its document names it: on the toggle and in every run, and not
    // kept as the program's setting, which stays the default for other menus.
    void useMenuPageStyle(PageStyle style);

public slots:
    void generatePages();
    void runLiveTest();
    // Sets the page style and keeps it for the next run.
    void choosePageStyle();
    // After a live test, while its page is open, writes its pages again once the changes pause,
    // and the page reloads.
    void descriptionChanged();

private:
    // Every run, normal or live: the check, the question, the pages, the report. True when every
    // page was written.
    bool runGeneration(bool liveTest);
    // What the live test opens: a page that forwards to its page on the server, or the file
    // when no server runs.
    QString liveTestAddress();
    // Tells the server the check's findings now, which every page it sends shows.
    void showFindings();
    // The scratch pages of folder, which this window claims at its first live test there; none
    // while another process holds them, which refusal then names.
    ScratchPages *scratchPagesIn(const QString &folder, QString *refusal = nullptr);

    GenerationPanel m_panel;
    const MenuModel &m_model;
    const PageOptions &m_options;
    CheckBeforeWriting m_checkBeforeWriting;
    CheckFindings m_checkFindings;
    DrawPicturesFirst m_drawPicturesFirst;
    DesktopServices &m_services;
    QWidget *m_mainWindow;
    // The writer every run uses, normal or live, as modernPagesToggle chooses it.
    PageStyle m_pagesStyle;
    bool m_keepStyleChoice = true;
    // Serves the live test's folder over HTTP; made at the first live test, a child of this
    // controller, stopped when the main window closes.
    LiveTestServing *m_liveTestServer = nullptr;
    // Made with the server; writes where a live test would now, while a page follows the server.
    LivePreview *m_livePreview = nullptr;
    std::vector<std::unique_ptr<ScratchPages>> m_liveTestPages;
    // From the first live test: a signal that ends the program removes the scratch pages first.
    StopSignals *m_stopSignals = nullptr;
};
