// Saving and loading schemes from the main window.
#include "editor/JSRoll.h"

#include "colour/utilConverting.h"
#include "desktop/DesktopServices.h"
#include "files/WholeFileCommit.h"
#include "scheme/SchemeChanges.h"
#include "scheme/SchemeFile.h"
#include "widgets/ClickablePicture.h"
#include "widgets/FieldEdit.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
const QString SchemeFilter = QStringLiteral("ZELKOR Scheme (*.zlk)|*.zlk;");

// Saving and loading share one dialog object, so both set these again before showing it.
void prepareSchemeDialog(CommonDialog &dialog, const QString &title)
{
    dialog.Filter = SchemeFilter;
    dialog.FilterIndex = 1;
    dialog.DialogTitle = title;
}

void tell(JSRoll &window, const QString &text)
{
    window.services().messageBox(&window, text, MessageButtons::Ok);
}

QString saveFailedMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Could not save %1: %2.").arg(path, reason);
}

// Replaces the file only once every byte is written, so a failing save leaves the old one whole.
bool saveScheme(JSRoll &window, const QString &path)
{
    // A value here is the reason for refusing, shown to the user before any file is opened.
    if (const std::optional<QString> link = linkInTheWay(path)) {
        tell(window, saveFailedMessage(path, *link));
        return false;
    }
    // QSaveFile writes beside the target and replaces it only on commit, so each early return
    // below leaves the old file as it was.
    QSaveFile file(path);
    if (!openForWholeWrite(file)) {
        tell(window, saveFailedMessage(path, file.errorString()));
        return false;
    }
    SchemeWriter writer;
    // The page settings come first, then the buttons in list order.
    writer.writePageSettings(window.description());
    for (int k = 0; k < window.List_buttons->count(); ++k) {
        // The name is read from the list's current item but the entry from slot k, so the button
        // has to be selected first for the two to belong together.
        window.selectButton(k);
        writer.writeButton(window.List_buttons->currentItem()->text(), window.Table.entry(k));
    }
    // An empty result means success; a value is the reason the write failed.
    if (const std::optional<QString> reason = commitWhole(file, writer.bytes())) {
        tell(window, saveFailedMessage(path, *reason));
        return false;
    }
    tell(window, QStringLiteral("Done! ") + path + QStringLiteral(" saved."));
    return true;
}

// Each switch is set through its own reaction, as the user's toggle would.
void setSwitch(QAbstractButton *toggle, SwitchLoad load)
{
    // Keep leaves the toggle as the user has it. setChecked signals only a real change, so a
    // switch already in the wanted state stays quiet.
    if (load != SwitchLoad::Keep)
        toggle->setChecked(load == SwitchLoad::On);
}

void showScheme(JSRoll &window, const SchemeContent &scheme)
{
    window.Btn_Bg->setText(scheme.backgroundImage);
    // Caption and preview are both derived from the same text, so they agree.
    window.setColourCaption(scheme.colour);
    window.setColourPreview(utilConverting::HexPairsToColor(scheme.colour));
    {
        // Emptying the list is no selection: the one at the end is.
        const QSignalBlocker quiet(window.List_buttons);
        // The blocker ends with this block, so the list signals again before the switches are set
        // and the buttons added.
        window.List_buttons->clear();
    }
    setSwitch(window.No_On_Click, scheme.noOnClick);
    setSwitch(window.No_Highlight, scheme.noHighlight);
    setSwitch(window.No_Status_Bar, scheme.noStatusBar);
    setSwitch(window.Vert_Hor, scheme.vertical);

    // Nothing is selected while the buttons arrive, so the fields' own storing stores nothing.
    const std::array<FieldEdit *, 8> fields = window.buttonFields();
    for (int k = 0; k < scheme.buttons.size(); ++k) {
        window.List_buttons->addItem(scheme.buttons[k].name);
        // The table is filled before the fields, which are then set from what the table holds for
        // slot k rather than from the scheme itself.
        storeSchemeButton(window.Table, k, scheme.buttons[k]);
        // The fields are indexed by the enum's value, so buttonFields must list them in the order
        // of ButtonField, and a ninth field would need a larger array.
        for (ButtonField field : AllButtonFields)
            fields[std::size_t(field)]->setText(window.Table.value(k, field));
    }
    window.selectButton(0);
    window.Normal_Button->setFocus(Qt::OtherFocusReason);
}
} // namespace

void JSRoll::connectScheme()
{
    connect(Img_SaveScheme, &ClickablePicture::clicked, this, &JSRoll::Img_SaveScheme_Click);
    connect(Img_OpenScheme, &ClickablePicture::clicked, this, &JSRoll::Img_OpenScheme_Click);
    // The function runs at every comparison, so it describes the window as it is then. Both click
    // handlers use this object, so it has to exist before a click arrives.
    m_schemeChanges = new SchemeChanges(m_services, this, [this] { return writeScheme(description()); });
}

bool JSRoll::settleChanges()
{
    // False tells the caller to stop, as the user cancelled or the changes are still not saved.
    return m_schemeChanges->mayGoOn([this] { Img_SaveScheme_Click(); });
}

void JSRoll::Img_SaveScheme_Click()
{
    prepareSchemeDialog(CommonDialog1, QStringLiteral("Save ZELKOR Scheme"));
    CommonDialog1.DefaultExt = QStringLiteral("zlk");
    CommonDialog1.FileName = QStringLiteral("default.zlk");
    // The desktop's save dialog asks before it lets an existing file be chosen.
    if (CommonDialog1.ShowSave() && saveScheme(*this, CommonDialog1.FileName))
        m_schemeChanges->keep(CommonDialog1.FileName);
}

void JSRoll::Img_OpenScheme_Click()
{
    // Asked before the dialog opens, since loading replaces all that the window shows.
    if (!settleChanges())
        return;
    prepareSchemeDialog(CommonDialog1, QStringLiteral("Load ZELKOR Scheme"));
    CommonDialog1.InitDir = QStringLiteral(".");
    if (CommonDialog1.ShowOpen())
        loadSchemeFile(CommonDialog1.FileName);
}

void JSRoll::loadSchemeFile(const QString &path)
{
    // The file is read completely before anything is shown, so a failed read leaves the window as
    // it was.
    const SchemeReadResult read = readSchemeFile(path);
    if (!read.content) {
        tell(*this, read.error);
        return;
    }
    showScheme(*this, *read.content);
    // Has to follow showScheme, because keep takes its bytes from the window and not from the
    // file. Before it, the loaded menu would count as a change.
    m_schemeChanges->keep(path);
    if (read.content->buttonsLeftOut > 0)
        tell(*this, buttonsLeftOutMessage(path, read.content->buttonsLeftOut));
}
