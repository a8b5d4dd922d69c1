#pragma once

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

signals:
    // A load has shown its scheme, its first button selected; the focus goes to the first field.
    void schemeShown();

public slots:
    void saveSchemeAs();
    void openScheme();

private:
    bool saveScheme(const QString &path);
    void showScheme(const SchemeContent &scheme);
    void tell(const QString &text);

    SchemePanel m_panel;
    MenuModel &m_model;
    PageOptions &m_options;
    SharedDialog &m_dialog;
    DesktopServices &m_services;
    QWidget *m_mainWindow;
    SchemeChanges m_changes;
};
