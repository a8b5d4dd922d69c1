#pragma once

#include <QString>

// What a picture or link field names, read the way a browser reads the page's address.
enum class ReferenceKind {
    Empty,
    Remote,   // another site, or another kind of address (https:, mailto:, data:): not checked
    Absolute, // a path from the root, a network path or a file: address
    Drive,
    Outside,  // .. leads out of the page folder
    Unsafe,   // a character that works only when encoded
    SamePage, // a link to a #fragment or ?query of the menu page itself
    Local,
};

struct PageReference {
    ReferenceKind kind = ReferenceKind::Empty;
    QString path;   // Local and Unsafe: the file inside the page folder, '/' between its parts
    QString unsafe; // Unsafe: the first character that needs encoding
};

// A picture's name is all path: "#" and "?" in it need encoding too.
PageReference pictureReference(const QString &text);
// A link's "#fragment" and "?query" are not part of the page it names.
PageReference linkReference(const QString &text);

// "%20" for a space, the UTF-8 bytes of a character beyond ASCII.
QString percentEncoded(const QString &character);
