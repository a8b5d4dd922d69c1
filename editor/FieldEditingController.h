#pragma once

#include "editor/EditorPanel.h"
#include "model/ButtonTable.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>

#include <array>

#include <optional>
#include <vector>

class ImageDialogsController;
class MenuModel;

// Field editing and selection: the fields always show the selected button's slot, and what is
// typed into one reaches the slot through the model. Every field reacts from one table of what it
// stores, whether it previews its picture and where Enter leads.
class FieldEditingController : public QObject
{
    Q_OBJECT
public:
    FieldEditingController(const EditorPanel &panel, MenuModel &model, ImageDialogsController &images,
                           QObject *parent);

    // The fields show the selected button's slot; the focus stays where it is.
    void showButtonValues();

    // What the user sees of the editor: the selected button, the fields' texts (an emptied one
    // too), the preview, the focus and the text selected where it is.
    struct View {
        int selected = -1;
        std::array<QString, 8> texts;
        QPixmap preview;
        QSize previewSize;
        QPointer<QWidget> focus;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };
    View view() const;
    // Selects the button again, as a click would, then puts the rest back as it was.
    void showView(const View &view);

private:
    struct FieldRow {
        FieldEdit *field;
        std::optional<ButtonField> value; // none: a page-wide choice, no slot
        bool previews;
    };

    void showSelectedButton();
    void storeField(const FieldRow &row);
    void fieldFocused(const FieldRow &row);
    void enterPressed(const FieldRow &row);
    void switchField(QPushButton *toggle, FieldEdit *field, QLabel *caption);
    void lockSize();

    EditorPanel m_panel;
    MenuModel &m_model;
    ImageDialogsController &m_images;
    std::vector<FieldRow> m_fields;
};
