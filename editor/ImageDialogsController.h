#pragma once

#include "editor/EditorPanel.h"

#include <QObject>
#include <QString>

class SharedDialog;

// The six file dialogs that fill the picture fields, the link and the background image, and
// the preview box.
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

public slots:
    void Btn_NormBtn_Browse_Click();
    void Btn_MouseOver_Browse_Click();
    void Btn_OnClick_Browse_Click();
    void Btn_Highlight_Browse_Click();
    void Btn_Bg_Image_Click();
    void Btn_LinkTo_Browse_Click();
    void Normal_Button_DblClick();
    void Mouse_Over_DblClick();
    void On_Click_DblClick();
    void HighLight_DblClick();
    void Btn_Bg_DblClick();
    void Link_To_DblClick();
    void Image_Preview_DblClick();
    void Image_Preview_LostFocus();

private:
    enum class DialogUse { NormalImage, OtherImage, Background, Link };
    void browseInto(FieldEdit *target, const QString &title, DialogUse use);

    EditorPanel m_panel;
    SharedDialog &m_dialog;
    QString m_appFolder;
};
