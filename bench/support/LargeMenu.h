#pragma once

#include "model/MenuDescription.h"

#include <QStringList>

// The largest menu: 51 buttons, each with its own four pictures ("button7.gif", "button7_over.gif",
// "button7_click.gif", "button7_light.gif"), its own page ("page7.htm") and status text, 120x32.
inline MenuDescription largeMenu()
{
    MenuDescription menu;
    for (int k = 0; k < ButtonTable::SlotCount; ++k) {
        const QString key = QString::number(k + 1);
        menu.names << "Button " + key;
        const QStringList texts{"button" + key + ".gif",
                                "button" + key + "_over.gif",
                                "button" + key + "_click.gif",
                                "button" + key + "_light.gif",
                                "page" + key + ".htm",
                                "Go to page " + key,
                                "120",
                                "32"};
        for (int field = 0; field < texts.size(); ++field)
            menu.table.setValue(k, AllButtonFields[field], texts[field]);
    }
    return menu;
}
