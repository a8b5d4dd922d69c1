#pragma once

#include "editor/EditorPanel.h"
#include "model/ButtonTable.h"

#include <QObject>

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
