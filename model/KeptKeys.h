#pragma once

#include <QList>
#include <QString>

// A key of a menu document that this program does not know, kept as TOML so that a save writes
// it back where it stood: in the document's top, in its page or in its button.
struct KeptKey {
    QString name; // its dotted path, as a report names it: page.theme
    QString text; // the key and its value, or its whole table, one TOML line or more
    int line = 0; // where the document held it, counting from 1
    // A table of its own ([page.theme]) goes after the plain keys of its place.
    bool table = false;

    bool operator==(const KeptKey &) const = default;
};
using KeptKeys = QList<KeptKey>;
