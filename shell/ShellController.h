#pragma once

#include "shell/ShellPanel.h"

#include <QObject>
#include <QString>

class DesktopServices;

// The main window's shell: the hover explanations, the banner strip, and the links to the help
// documents and the maker. The hover rows cover every control of the window: it is made once
// every panel is.
class ShellController : public QObject
{
    Q_OBJECT
public:
    ShellController(const ShellPanel &panel, DesktopServices &services, const QString &appFolder,
                    QWidget *mainWindow);

public slots:
    void showNextBanner();
    void openBannerSite(int index);
    void openMakerSite();
    // The e-mail picture and its hover twin start the mail program in different folders.
    void mailMaker(const QString &workingFolder);
    void openHelp();
    void openOnlineHelp();

private:
    // Every outside document and address opens here; a failed open changes nothing.
    void openOutside(const QString &item, const QString &workingFolder);

    ShellPanel m_panel;
    DesktopServices &m_services;
    QString m_appFolder;
    QWidget *m_mainWindow;
    // The banner on top of the strip.
    qint16 m_topBanner = 0;
};
