#pragma once

#include "look/Look.h"

#include <QByteArray>
#include <QString>

// What a button's pictures are drawn from, as a short hash: its look, its label, the labels
// its width follows (every same-width label of the menu), and the icon file's bytes. Pictures
// whose stored fingerprint differs are out of date.
QString pictureFingerprint(const Look &look, const QString &label, const QStringList &sameWidthLabels,
                           const QByteArray &iconBytes);
