#pragma once

#include "model/MenuDescription.h"

#include <QWidget>

#include <memory>

class DesktopServices;

// The main window. It composes: it makes the panels of controls, in the order they stack, and
// the controllers of the subsystems that answer them, and it ends the program's other windows
// when it closes.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    MainWindow(DesktopServices &services, const QString &appFolder, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The description the pages are written from, as the controls show it now.
    MenuDescription description() const;
    // A scheme's load after its dialog: what `zelkor FILE.zlk` opens with.
    void loadSchemeFile(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Parts;

    static QString caption();
    // "menu.zlk* – " before the caption while the scheme file misses changes, "menu.zlk – " when
    // it holds them all; the caption alone while there is no scheme file.
    void showSchemeInTitle();
    void createBackground();
    void setTabOrderDown();
    void startNewMenu();
    void endLiveTestsAndOtherWindows();

    std::unique_ptr<Parts> m_parts;
};
