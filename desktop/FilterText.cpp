/*
 * Walks the text in steps of two, description then pattern list, and builds one Qt filter from
 * each complete pair.
 */
#include "desktop/FilterText.h"

QStringList qtNameFilters(const QString &filterText)
{
    const QStringList parts = filterText.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // "Text||Other|*.c" yields Other alone.
        if (patterns.isEmpty())
            continue;
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}
