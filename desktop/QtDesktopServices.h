/*
 * Carries out the requests of the DesktopServices interface with Qt. A dialog is built, run
 * modally and destroyed within one call, so nothing is remembered here from one call to the next.
 */
#pragma once

#include "desktop/DesktopServices.h"

// The real desktop: Qt's file, colour and input dialogs, message boxes, the check's findings
// and QDesktopServices.
class QtDesktopServices : public DesktopServices
{
public:
    // Cancel gives nullopt, here as in saveFileDialog and colourDialog.
    std::optional<QString> openFileDialog(QWidget *owner, const FileDialogSettings &settings) override;
    std::optional<QString> saveFileDialog(QWidget *owner, const FileDialogSettings &settings) override;
    std::optional<ColorValue> colourDialog(QWidget *owner, const ColourDialogSettings &settings) override;
    MessageAnswer messageBox(QWidget *owner, const QString &text, MessageButtons buttons,
                             const QString &title) override;
    SaveChangesAnswer saveChangesBox(QWidget *owner, const QString &text) override;
    LossySaveAnswer lossySaveBox(QWidget *owner, const QString &text) override;
    // Cancel and an accepted empty field both come back as an empty text, so a caller cannot tell
    // them apart by isEmpty().
    QString inputBox(QWidget *owner, const QString &prompt, const QString &title,
                     const QString &defaultText) override;
    FindingsAnswer findingsDialog(QWidget *owner, const QList<FindingGroup> &groups) override;
    bool openInDefaultApplication(QWidget *owner, const QString &item, const QString &workingFolder) override;
};
