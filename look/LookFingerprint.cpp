/*
 * Hashes what a button's pictures are drawn from in a fixed order, so equal inputs give equal
 * texts.
 */
#include "look/LookFingerprint.h"

#include "look/LookToml.h"

#include <QCryptographicHash>

namespace {
// Moves with every change of how pictures are drawn from the same look.
constexpr int DrawingVersion = 1;
} // namespace

QString pictureFingerprint(const Look &look, const QString &label, const QStringList &sameWidthLabels,
                           const QByteArray &iconBytes)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(DrawingVersion));
    hash.addData(lookTableText(lookTable(look, Look()), QStringLiteral("look")).toUtf8());
    for (const QString &text : QStringList{label} + (look.sameWidth ? sameWidthLabels : QStringList())) {
        // The length in front keeps neighbouring labels apart: "ab", "c" goes in as 2:ab1:c, but
        // "a", "bc" as 1:a2:bc.
        hash.addData(QByteArray::number(text.size()) + ':');
        hash.addData(text.toUtf8());
    }
    hash.addData(QCryptographicHash::hash(iconBytes, QCryptographicHash::Sha256));
    // Sixteen hex digits keep 64 of the hash's 256 bits.
    return QString::fromLatin1(hash.result().toHex().left(16));
}
