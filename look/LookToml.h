#pragma once

#include "look/Look.h"

#include <toml++/toml.h>

#include <QList>
#include <QString>

// A key of a look table that was not taken: a value out of range or of the wrong kind (the key
// keeps what the look had), or a key no look knows. Line and column are the value's in the text.
struct LookProblem {
    QString key;
    QString message;
    int line = 0;
    int column = 0;
    bool unknown = false; // a key no look knows, rather than a bad value

    friend bool operator==(const LookProblem &, const LookProblem &) = default;
};

// The look that a table's keys make of base: the menu's [look] over the defaults, a button's
// [button.look] over the menu's look. Subtables over, click and highlight change their state.
Look lookFromTable(const toml::table &table, const Look &base, QList<LookProblem> *problems = nullptr);
// The menu's look with a button's overrides, when it has any.
Look buttonLook(const toml::table *menuLook, const toml::table *buttonOverrides,
                QList<LookProblem> *problems = nullptr);

// The keys in which look differs from base, as a table the document keeps.
toml::table lookTable(const Look &look, const Look &base = Look());
// A look table as TOML text under header ("look", "button.look"): its keys in the documented
// order, one a line, keys no look knows after them, then its states' subtables.
QString lookTableText(const toml::table &table, const QString &header);
