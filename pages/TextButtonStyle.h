#pragma once

#include "look/Look.h"
#include "model/MenuDescription.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The looks a menu's text buttons are styled from: the menu's [look] (the default look when it
// has none), and a button's own where it has a [button.look].
struct TextButtonLooks {
    Look menu;
    QList<std::optional<Look>> own; // by the button's position
    bool sameWidth = false;

    const Look &of(int position) const
    {
        // value() would give a copy, which dies before the reference does.
        if (position < 0 || position >= own.size() || !own[position])
            return menu;
        return *own[position];
    }
};
TextButtonLooks textButtonLooks(const MenuDescription &menu);

// The class attribute of the button at position: "text", and "text look-N" (N its number) when
// it has a look of its own.
QString textButtonClass(const TextButtonLooks &looks, int position);

// The style sheet's rules for the text buttons, a line each: every state of every look, the
// same width where the menu's look asks for it, and the system's colours in forced-colours mode.
QStringList textButtonRules(const TextButtonLooks &looks, const MenuDescription &menu);
