/*
 * Replaces a file whole or not at all. The caller opens the QSaveFile with openForWholeWrite, then
 * hands it to commitWhole, which commits only once all bytes are written; linkInTheWay is a
 * separate check on the path. Failures come back as text, success as none.
 */
#include "files/WholeFileCommit.h"

#include <QFileInfo>

bool openForWholeWrite(QSaveFile &file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

std::optional<QString> commitWhole(QSaveFile &file, const QByteArray &bytes)
{
    // A short write says nothing; the next one tells why (a full disk, a size limit).
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            // Taken first, because cancelWriting sets an error of its own.
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        done += written;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> linkInTheWay(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return std::nullopt;
    return QStringLiteral("is a link to %1; not replaced").arg(info.symLinkTarget());
}
