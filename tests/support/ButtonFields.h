#pragma once

#include "tests/support/FindControl.h"
#include "widgets/FieldEdit.h"

#include <QList>

// The main window's eight edit fields of a button, in the order of ButtonField.
inline QList<FieldEdit *> buttonFieldsOf(const QObject *window)
{
    QList<FieldEdit *> fields;
    for (const char *name : {"Normal_Button", "Mouse_Over", "On_Click", "HighLight", "Link_To",
                             "Status_Bar_Text", "Img_Width", "Img_Height"})
        fields << findControl<FieldEdit>(window, QLatin1String(name));
    return fields;
}
