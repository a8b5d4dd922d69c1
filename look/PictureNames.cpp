/*
 * Makes file names from button labels. Each label is reduced to a plain ASCII base name, which is
 * then numbered until none of its eight files collides with those of an earlier label. Order
 * therefore matters: the earlier of two equal labels keeps the plain name.
 */
#include "look/PictureNames.h"

#include <QSet>

namespace {
// Limits the part taken from the label; a number, state ending, "@2x" and ".png" come on top.
constexpr qsizetype LongestName = 40;

QString asciiName(const QString &label)
{
    QString name;
    // Compatibility decomposition turns letters with marks into the letter and its marks, and
    // ligatures and full-width forms into plain letters; what is still not ASCII is left out.
    for (const QChar c : label.normalized(QString::NormalizationForm_KD).toLower()) {
        // "Über uns!" gives "uber-uns": the mark and "!" drop out and the space becomes a dash. A
        // run of separators gives one dash, so "A / B" becomes "a-b".
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            name += c;
        else if ((c.isSpace() || c == u'-' || c == u'_' || c == u'.' || c == u'/') && !name.endsWith(u'-'))
            name += u'-';
    }
    while (name.startsWith(u'-'))
        name.remove(0, 1);
    // The cut can leave a dash at the end, so trailing dashes are removed after it.
    name.truncate(LongestName);
    while (name.endsWith(u'-'))
        name.chop(1);
    // Names Windows keeps for its devices, in whatever ending.
    static const QSet<QString> devices = {"con", "prn", "aux", "nul", "com1", "com2", "com3", "com4", "com5",
                                          "com6", "com7", "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4",
                                          "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
    if (devices.contains(name))
        name += QStringLiteral("-button");
    // A label with no usable character still needs a file name.
    return name.isEmpty() ? QStringLiteral("button") : name;
}

QStringList fileNamesOf(const QString &baseName)
{
    QStringList names;
    for (ButtonState state : AllButtonStates)
        for (int ratio : {1, 2})
            names << pictureFileName(baseName, state, ratio);
    return names;
}
} // namespace

QStringList pictureBaseNames(const QStringList &labels)
{
    QSet<QString> taken;
    QStringList bases;
    for (const QString &label : labels) {
        const QString wanted = asciiName(label);
        QString base = wanted;
        const auto free = [&taken](const QString &candidate) {
            for (const QString &file : fileNamesOf(candidate))
                if (taken.contains(file))
                    return false;
            return true;
        };
        // Whole file sets are compared, not just base names: "Home" already takes "home-over.png",
        // so "Home over" becomes "home-over-2". Two labels "Home" give "home" and "home-2".
        for (int number = 2; !free(base); ++number)
            base = wanted + u'-' + QString::number(number);
        for (const QString &file : fileNamesOf(base))
            taken.insert(file);
        bases << base;
    }
    return bases;
}

QString pictureFileName(const QString &baseName, ButtonState state, int ratio)
{
    return baseName + stateEnding(state) + (ratio == 2 ? QStringLiteral("@2x") : QString()) + QStringLiteral(".png");
}
