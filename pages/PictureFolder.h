#pragma once

#include <QHash>
#include <QSize>
#include <QString>

#include <optional>

// The pictures a page names, as they stand in the folder the page is written to: the file a name
// leads to is the one a browser asks for (urlText, its path percent-decoded). Only the pictures'
// headers are read, each once: a page asks for a picture's size and partner several times.
class PictureFolder
{
public:
    // An empty folder is the current directory. The folder is opened once, and each picture
    // looked up from it.
    explicit PictureFolder(const QString &folder);
    ~PictureFolder();
    PictureFolder(const PictureFolder &) = delete;
    PictureFolder &operator=(const PictureFolder &) = delete;

    // The size the picture's header gives, an invalid size when it gives none; nothing when
    // the name leads to no picture there.
    std::optional<QSize> pictureSize(const QString &name) const;

    // The URL text of the picture's 2x partner (doubleDensityName) when that is a picture too.
    std::optional<QString> doubleDensityPartner(const QString &name) const;

private:
    int m_descriptor; // AT_FDCWD for the current directory, -1 for a folder that is not there
    mutable QHash<QString, std::optional<QSize>> m_sizes; // by the path a name leads to
};

// "NAME@2x.EXT" for the URL text "NAME.EXT": the mark goes before the last suffix of the file
// name, or at the end of the path, and before any query or fragment.
QString doubleDensityName(const QString &url);
