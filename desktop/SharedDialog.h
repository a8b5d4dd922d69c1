#pragma once

#include "desktop/DesktopServices.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// A window's one dialog object. The file name stays from call to call, so a dialog opens with
// the name that the previous one left; the initial folder, default extension and the offer of all
// pictures hold for one call. OK moves the current directory to the chosen file's folder.
class SharedDialog
{
public:
    SharedDialog(DesktopServices &services, QWidget *owner);

    QString title;
    QString filter;
    int filterIndex = 1;
    int colourFlags = 0; // the colour dialog's, ColourDialogSettings::RgbInit and FullOpen
    QString initialFolder;
    QString defaultExtension;
    bool allPictures = false; // for one call, like initialFolder and defaultExtension
    QStringList history;      // for one call too
    QString fileName;         // in: preset name; out: full path of the choice
    QString fileTitle;        // out: the choice without its folder
    ColorValue colour = 0;

    // False on Cancel; fileName and fileTitle keep what they held.
    bool askOpen();
    bool askSave();
    bool askColour();

    // Runs reaction with its open dialog answered by fullPath without showing it, as a file
    // dropped on the dialog's control chooses it: every step after the dialog's OK is the same.
    void withOpenAnswered(const QString &fullPath, const std::function<void()> &reaction);

private:
    bool accept(const std::optional<QString> &chosen);
    void forgetOneCallSettings();
    FileDialogSettings settings() const;

    DesktopServices &m_services;
    QWidget *m_owner;
    std::optional<QString> m_answered;
};
