#include "files/FileExists.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace {
// Qt's letter case folds only two other letters onto ASCII ones: the long s and the Kelvin sign.
// A name without s or k and of few letters is spelt every way by its ASCII letters alone.
constexpr int MostLettersToSpell = 10;

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool isPageOrLink(int folder, const char *name)
{
    struct stat status = {};
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode));
}

bool isAscii(const char *text)
{
    return std::all_of(text, text + qstrlen(text), [](char c) { return (unsigned char)c < 0x80; });
}

bool sameIgnoringCase(const char *entry, const QByteArray &encodedName, const QString &name)
{
    if (isAscii(entry) && isAscii(encodedName.constData()))
        return qstricmp(entry, encodedName.constData()) == 0;
    return QFile::decodeName(entry).compare(name, Qt::CaseInsensitive) == 0;
}

bool anyEntry(DIR *listing, const QByteArray &encodedName, const QString &name)
{
    while (const dirent *entry = ::readdir(listing)) {
        if (entry->d_name[0] != '.' && sameIgnoringCase(entry->d_name, encodedName, name) &&
            isPageOrLink(::dirfd(listing), entry->d_name))
            return true;
    }
    return false;
}

// Where the letters of name stand, when its every spelling is one of ASCII letters and they are
// few enough to try; none otherwise.
std::optional<QList<qsizetype>> spellableLetters(const QByteArray &name)
{
    QList<qsizetype> letters;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char letter = lower(name[at]);
        if ((unsigned char)name[at] >= 0x80 || letter == 's' || letter == 'k')
            return std::nullopt;
        if (letter >= 'a' && letter <= 'z')
            letters << at;
    }
    if (letters.size() > MostLettersToSpell)
        return std::nullopt;
    return letters;
}

bool anySpelling(int folder, QByteArray name, const QList<qsizetype> &letters)
{
    for (quint32 capitals = 0; capitals < (1u << letters.size()); ++capitals) {
        for (qsizetype k = 0; k < letters.size(); ++k) {
            char &letter = name[letters[k]];
            letter = capitals & (1u << k) ? upper(letter) : lower(letter);
        }
        if (isPageOrLink(folder, name.constData()))
            return true;
    }
    return false;
}
} // namespace

bool FileExists(const QString &folder, const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')))
        return false;
    // Opened for reading, as a listing would be: a folder that cannot be listed answers false.
    DIR *listing = ::opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!listing)
        return false;
    const auto closeListing = qScopeGuard([listing] { ::closedir(listing); });
    const QByteArray encodedName = QFile::encodeName(name);
    const int descriptor = ::dirfd(listing);
    if (isPageOrLink(descriptor, encodedName.constData()))
        return true;
    QByteArray lowerCase = encodedName;
    std::transform(lowerCase.begin(), lowerCase.end(), lowerCase.begin(), lower);
    if (lowerCase != encodedName && isPageOrLink(descriptor, lowerCase.constData()))
        return true;
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && status.st_size > FileExistsListingLimit) {
        if (const std::optional<QList<qsizetype>> letters = spellableLetters(encodedName))
            return anySpelling(descriptor, encodedName, *letters);
    }
    return anyEntry(listing, encodedName, name);
}
