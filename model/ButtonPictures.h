#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The pictures of one button: a normal picture and the over, on-click and highlight pictures
// that go with it, each a file name in one folder, or empty.
struct ButtonPictures {
    QString name; // the normal picture's name without its extension and its normal ending
    QString normal;
    QString over;
    QString click;
    QString highlight;
    bool operator==(const ButtonPictures &) const = default;
};

// The endings after a button's own name that tell a picture's part: "home-over.gif" is the over
// picture of "home.gif" (or of "home-normal.gif"). Letter case does not count.
namespace PictureEndings {
inline const QStringList Normal{"-normal", "_normal", "-off", "_off"};
inline const QStringList Over{"-over", "_over", "-hover", "_hover", "-on", "_on"};
inline const QStringList Click{"-click", "_click", "-down", "_down", "-pressed", "_pressed"};
inline const QStringList Highlight{"-highlight", "_highlight", "-hi", "_hi", "-light", "_light"};
} // namespace PictureEndings

// One button for each normal picture among picked, in their order, with its other pictures
// taken from folder (the names of the pictures in that folder): those of its extension first,
// then by the order of the endings. A picked picture that is another's over, on-click or
// highlight picture makes no button of its own, nor does the 2x partner of any picture, NAME@2x
// beside NAME with the same extension.
QList<ButtonPictures> buttonPictures(const QStringList &picked, const QStringList &folder);
