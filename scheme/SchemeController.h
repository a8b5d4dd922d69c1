#pragma once

#include "scheme/RecentSchemes.h"
#include "scheme/SchemeChanges.h"
#include "scheme/SchemePanel.h"

#include <QObject>

class SharedDialog;
class DesktopServices;
class MenuModel;
class PageOptions;
struct SchemeContent;

// Saving and loading schemes from the main window: the whole description, buttons and page-wide
// choices, through the window's one dialog object.
class SchemeController : public QObject
{
    Q_OBJECT
public:
    SchemeController(const SchemePanel &panel, MenuModel &model, PageOptions &options, SharedDialog &dialog,
                     DesktopServices &services, QWidget *mainWindow);

    // The load's steps after its dialog: what `zelkor FILE.zlk` opens with.
    void loadSchemeFile(const QString &path);

    // What the window shows now is no change: its start.
    void keepAsStarted() { m_changes.keep(); }
    // Before changes no scheme holds would be lost: asks, and saves on Save. True when the
    // caller may go on.
    bool settleChanges();

    // The name of the window's scheme file, empty while it has none, and whether the window
    // holds changes that file does not.
    QString schemeName() const;
    bool unsaved() const { return m_changes.changed(); }

signals:
    // A load has shown its scheme, its first button selected; the focus goes to the first field.
    void schemeShown();
    // The scheme file, or whether it holds what the window shows, may have changed.
    void schemeStateChanged();
    // A save is about to select each button in turn, and has selected them all: what the user saw
    // before can be shown again.
    void eachButtonToBeShown();
    void eachButtonShown();

public slots:
    void saveSchemeAs();
    void openScheme();
    // Into the window's scheme file without a dialog; the save dialog while there is none.
    void saveInPlace();
    // After any change of the description: tells, once the burst is over, what it did to the
    // scheme's state.
    void descriptionChanged();
    // The load picture's context menu: the recent schemes, each loaded as the load dialog would.
    void showRecentSchemes(const QPoint &at);

private:
    bool saveScheme(const QString &path);
    void kept(const QString &path);
    void showScheme(const SchemeContent &scheme);
    void tell(const QString &text);

    SchemePanel m_panel;
    MenuModel &m_model;
    PageOptions &m_options;
    SharedDialog &m_dialog;
    DesktopServices &m_services;
    QWidget *m_mainWindow;
    SchemeChanges m_changes;
    RecentSchemes m_recent;
    bool m_stateTold = false;
};
