#include "generator/PageText.h"

#include <QStringEncoder>

QByteArray PageText::bytes() const
{
    QStringEncoder encode(QStringConverter::System);
    QByteArray out;
    for (const QString &line : m_lines) {
        out += encode(line);
        out += "\r\n";
    }
    return out;
}
