#pragma once

#include "model/ColorValue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// What a file dialog is asked with; the names follow the dialog object's own settings.
struct FileDialogSettings {
    QString title;
    QString filter;           // "Description|*.a;*.b|Other|*.c"
    int filterIndex = 1;      // 1 = the first pair
    QString initDir;          // empty: the dialog's own choice
    QString defaultExt;       // without the dot, added to a typed name without an extension
    QString fileName;         // the name shown at the start
    bool allPictures = false; // "All pictures" and "All files" follow the filter's choices
    QStringList history;      // folders the dialog offers to go back to, newest first
};

// What the colour dialog is asked with. The flags are the dialog object's own bits.
struct ColourDialogSettings {
    static constexpr int RgbInit = 1;  // start from the colour given
    static constexpr int FullOpen = 2; // the whole dialog, custom colours included
    ColorValue colour = 0;
    int flags = 0;
};

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };
enum class SaveChangesAnswer { Save, DontSave, Cancel };
// Before a scheme save would leave out what the menu holds: a document instead, the scheme anyway.
enum class LossySaveAnswer { SaveDocument, SaveScheme, Cancel };

// A finding of the check before writing, and the findings of one button (or of the page) under
// their heading, in the order the dialog lists them.
struct ListedFinding {
    bool error = false;
    QString text;

    bool operator==(const ListedFinding &) const = default;
};
struct FindingGroup {
    QString heading;
    QList<ListedFinding> findings;

    bool operator==(const FindingGroup &) const = default;
};

// What the user does with the findings: write the pages as they are, write nothing, or go to
// the field of the chosen finding (which writes nothing either).
struct FindingsAnswer {
    enum class Choice { WriteAnyway, Cancel, GoToFinding };
    Choice choice = Choice::Cancel;
    int group = -1; // GoToFinding: the chosen finding, findings[finding] of groups[group]
    int finding = -1;

    bool operator==(const FindingsAnswer &) const = default;
};

// The one door to the desktop: dialogs, message and input boxes, and the shell's open call.
// std::nullopt is Cancel. Tests use a scripted implementation that answers from a queue.
class DesktopServices
{
public:
    virtual ~DesktopServices() = default;

    // The full path of the chosen file.
    virtual std::optional<QString> openFileDialog(QWidget *owner, const FileDialogSettings &settings) = 0;
    virtual std::optional<QString> saveFileDialog(QWidget *owner, const FileDialogSettings &settings) = 0;
    virtual std::optional<ColorValue> colourDialog(QWidget *owner, const ColourDialogSettings &settings) = 0;

    // Without a title the box shows the application's title, "Zelkor".
    virtual MessageAnswer messageBox(QWidget *owner, const QString &text, MessageButtons buttons,
                                     const QString &title = {}) = 0;
    // The question before changes would be lost: Save, Don't Save and Cancel, under the
    // application's title.
    virtual SaveChangesAnswer saveChangesBox(QWidget *owner, const QString &text) = 0;
    // The question before a scheme save would leave out what only a document holds: "Save as
    // .zelkor" (the default), "Save as .zlk" and Cancel, under the application's title.
    virtual LossySaveAnswer lossySaveBox(QWidget *owner, const QString &text) = 0;
    // Cancel gives an empty text.
    virtual QString inputBox(QWidget *owner, const QString &prompt, const QString &title,
                             const QString &defaultText) = 0;

    // Lists the check's findings with "Write anyway" and "Cancel"; choosing a finding answers.
    virtual FindingsAnswer findingsDialog(QWidget *owner, const QList<FindingGroup> &groups) = 0;

    // Opens a document or address in its default application; true when that was started.
    virtual bool openInDefaultApplication(QWidget *owner, const QString &item,
                                          const QString &workingFolder) = 0;
};
