#include "pages/PageStyleSetting.h"

#include <QSettings>

namespace {
// Named here rather than taken from QCoreApplication, so that every program and test that makes
// a main window reads the same file.
const QString Organization = QStringLiteral("Zelkor");
const QString Program = QStringLiteral("Zelkor");
const QString StyleKey = QStringLiteral("pages/style");
const QString Modern = QStringLiteral("modern");
} // namespace

PageStyle savedPageStyle()
{
    const QSettings settings(Organization, Program);
    return settings.value(StyleKey).toString() == Modern ? PageStyle::Modern : PageStyle::Classic;
}

void savePageStyle(PageStyle style)
{
    QSettings settings(Organization, Program);
    settings.setValue(StyleKey, style == PageStyle::Modern ? Modern : QStringLiteral("classic"));
}
