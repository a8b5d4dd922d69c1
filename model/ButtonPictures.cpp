/*
 * Groups picture files into buttons by their names alone; no file is opened. buttonPictures walks
 * the picked names, drops those that isPartner recognises as belonging to another picture, and for
 * each one left asks partner for its over, click and highlight files. Names are split into stem
 * and extension first, and endings are compared on the stem without regard to letter case.
 */
#include "model/ButtonPictures.h"

#include <algorithm>

namespace {
struct SplitName {
    QString stem;   // before the last dot
    QString suffix; // after it, or empty
};

SplitName split(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name whose only dot comes first, such as ".gif", is all stem and has no extension.
    if (dot <= 0)
        return {name, QString()};
    return {name.left(dot), name.mid(dot + 1)};
}

// The stem without ending, when the stem is longer than the ending and ends in it.
QString withoutEnding(const QString &stem, const QString &ending)
{
    // The stem must be longer than the ending, so "-over.gif" does not become a button without a
    // name. That leaves an empty result free to mean no match.
    if (stem.size() > ending.size() && stem.endsWith(ending, Qt::CaseInsensitive))
        return stem.chopped(ending.size());
    return QString();
}

// The button's own name: the stem without a normal ending.
QString buttonName(const QString &stem)
{
    for (const QString &ending : PictureEndings::Normal) {
        if (const QString base = withoutEnding(stem, ending); !base.isEmpty())
            return base;
    }
    return stem;
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isNormalOf(const QString &name, const QString &button)
{
    // Both "home.gif" and "home-normal.gif" are normal pictures of "home".
    return sameText(buttonName(split(name).stem), button);
}

const QList<const QStringList *> PartnerEndings{&PictureEndings::Over, &PictureEndings::Click,
                                                &PictureEndings::Highlight};

// "home@2x.gif" beside "home.gif": the picture a high-density screen shows in its place.
bool isDoubleSizeOf(const QString &name, const QStringList &names)
{
    const SplitName parts = split(name);
    const QString single = withoutEnding(parts.stem, QStringLiteral("@2x"));
    if (single.isEmpty())
        return false;
    return std::any_of(names.begin(), names.end(), [&](const QString &other) {
        const SplitName otherParts = split(other);
        return sameText(otherParts.stem, single) && sameText(otherParts.suffix, parts.suffix);
    });
}

// Whether name is the over, on-click or highlight picture of a normal picture among names, or
// the 2x partner of any picture among them.
bool isPartner(const QString &name, const QStringList &names)
{
    if (isDoubleSizeOf(name, names))
        return true;
    const QString stem = split(name).stem;
    for (const QStringList *endings : PartnerEndings) {
        for (const QString &ending : *endings) {
            // An ending alone proves nothing: "log-on.gif" is a partner only if a normal picture
            // of "log" is among the names, and otherwise makes its own button. The extension is
            // not compared, so "home-over.png" belongs to "home.gif".
            const QString button = withoutEnding(stem, ending);
            if (button.isEmpty())
                continue;
            for (const QString &other : names) {
                if (other != name && isNormalOf(other, button))
                    return true;
            }
        }
    }
    return false;
}

QString partner(const QString &button, const QString &suffix, const QStringList &endings,
                const QStringList &names)
{
    // The first pass accepts only the normal picture's extension, the second only others. For
    // "home.gif", "home_over.gif" therefore wins over "home-over.png", although "-over" is the
    // earlier ending.
    for (const bool sameSuffix : {true, false}) {
        for (const QString &ending : endings) {
            for (const QString &name : names) {
                const SplitName parts = split(name);
                if (sameText(parts.stem, button + ending) && sameText(parts.suffix, suffix) == sameSuffix)
                    return name;
            }
        }
    }
    return QString();
}
} // namespace

QList<ButtonPictures> buttonPictures(const QStringList &picked, const QStringList &folder)
{
    // Partners are sought among the folder's names and the picked ones together, so a partner need
    // not be picked, and a picked name the folder list lacks still counts.
    QStringList names = folder;
    for (const QString &name : picked) {
        if (!names.contains(name))
            names << name;
    }
    QList<ButtonPictures> buttons;
    QStringList done;
    for (const QString &name : picked) {
        // A name picked twice makes one button. Picking both "home.gif" and "home-normal.gif"
        // makes two, each named "home", since neither is a partner.
        if (done.contains(name) || isPartner(name, names))
            continue;
        done << name;
        const SplitName parts = split(name);
        const QString button = buttonName(parts.stem);
        buttons << ButtonPictures{button, name, partner(button, parts.suffix, PictureEndings::Over, names),
                                  partner(button, parts.suffix, PictureEndings::Click, names),
                                  partner(button, parts.suffix, PictureEndings::Highlight, names)};
    }
    return buttons;
}
