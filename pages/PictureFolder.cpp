#include "pages/PictureFolder.h"

#include "files/PictureInfo.h"
#include "pages/ModernEscaping.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace {
// Called for every state of every button: a plain scan, where a regular expression would be
// compiled at each call.
qsizetype pathEnd(const QString &url)
{
    const auto end = std::find_if(url.cbegin(), url.cend(),
                                  [](QChar c) { return c == QLatin1Char('?') || c == QLatin1Char('#'); });
    return end - url.cbegin();
}
} // namespace

PictureFolder::PictureFolder(const QString &folder)
    : m_descriptor(folder.isEmpty() ? AT_FDCWD
                                    : ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
{}

PictureFolder::~PictureFolder()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::optional<QSize> PictureFolder::pictureSize(const QString &name) const
{
    const QString url = urlText(name);
    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(url.left(pathEnd(url)).toUtf8()));
    if (path.isEmpty())
        return std::nullopt;
    if (const auto known = m_sizes.constFind(path); known != m_sizes.cend())
        return *known;
    // An absolute path is looked up as it is.
    const PictureInfo info = readPictureFile(m_descriptor, path).info;
    const std::optional<QSize> size =
        info.format == PictureFormat::Unknown ? std::nullopt : std::optional<QSize>(info.size);
    m_sizes.insert(path, size);
    return size;
}

std::optional<QString> PictureFolder::doubleDensityPartner(const QString &name) const
{
    const QString url = urlText(name);
    if (url.left(pathEnd(url)).isEmpty())
        return std::nullopt;
    const QString partner = doubleDensityName(url);
    if (!pictureSize(partner))
        return std::nullopt;
    return partner;
}

QString doubleDensityName(const QString &url)
{
    const qsizetype end = pathEnd(url);
    const qsizetype fileStart = url.left(end).lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = url.left(end).lastIndexOf(QLatin1Char('.'));
    // A file name that starts with its dot (".gif") has no suffix.
    const qsizetype mark = dot > fileStart ? dot : end;
    return url.left(mark) + QStringLiteral("@2x") + url.mid(mark);
}
