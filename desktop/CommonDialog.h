#pragma once

#include "desktop/DesktopServices.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// A window's one dialog object. The file name stays from call to call, so a dialog opens with
// the name that the previous one left; the initial folder, default extension and the offer of all
// pictures hold for one call. OK moves the current directory to the chosen file's folder.
class CommonDialog
{
public:
    CommonDialog(DesktopServices &services, QWidget *owner);

    QString DialogTitle;
    QString Filter;
    int FilterIndex = 1;
    int Flags = 0; // the colour dialog's, ColourDialogSettings::RgbInit and FullOpen
    QString InitDir;
    QString DefaultExt;
    bool AllPictures = false; // for one call, like InitDir and DefaultExt
    QString FileName;         // in: preset name; out: full path of the choice
    QString FileTitle;        // out: the choice without its folder
    ColorValue Color = 0;

    // False on Cancel; FileName and FileTitle keep what they held.
    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();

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
