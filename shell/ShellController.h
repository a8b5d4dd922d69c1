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
    void Next_Banner_Timer();
    void AnimatedGIF_Click(int index);
    void Tovrak_Click();
    void Tovrak2_Click();
    void Email_Address_Click();
    void Email_Address2_Click();
    void Btn_Help_Click();
    void Btn_Help2_Click();

private:
    // Every outside document and address opens here; a failed open changes nothing.
    void openOutside(const QString &item, const QString &workingFolder);

    ShellPanel m_panel;
    DesktopServices &m_services;
    QString m_appFolder;
    QWidget *m_mainWindow;
    // The banner on top of the strip.
    qint16 BannerIndex = 0;
};
