#pragma once

#include "editor/EditorPanel.h"

#include <QObject>
#include <QString>

class SharedDialog;

// The six file dialogs that fill the picture fields, the link and the background image, each
// opened by its Browse button and by a double-click on its field, and the preview box.
class ImageDialogsController : public QObject
{
    Q_OBJECT
public:
    ImageDialogsController(const EditorPanel &panel, SharedDialog &dialog, const QString &appFolder,
                           QObject *parent);

    // The picture a field names, resolved against the current directory, or "notfound.jpg".
    void previewField(const FieldEdit *field);
    // AppFolder's "jsicon.jpg", at the size the picture gives the box.
    void showDefaultPreview();

private:
    enum class DialogUse { NormalImage, OtherImage, Background, Link };
    struct Dialog {
        QPushButton *browse;
        FieldEdit *target;
        QString title;
        DialogUse use;
    };
    void browseInto(const Dialog &dialog);

    EditorPanel m_panel;
    SharedDialog &m_dialog;
    QString m_appFolder;
};
