#pragma once

#include <QByteArray>
#include <QString>

// Scheme files are text in the locale's encoding. A file that does not decode cleanly was
// written on an older system, in Windows-1252, and is read as such.
QString decodeSchemeBytes(const QByteArray &bytes);
QByteArray encodeSchemeText(const QString &text);

QString fromWindows1252(const QByteArray &bytes);
