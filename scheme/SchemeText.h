#pragma once

#include <QByteArray>
#include <QString>

// Scheme files are text in the locale's encoding; those of older systems are in Windows-1252.
QByteArray encodeSchemeText(const QString &text);

QString fromWindows1252(const QByteArray &bytes);
