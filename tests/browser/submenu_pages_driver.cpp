// Test-only: the classic pages of a scheme whose buttons numbered in SUBS (comma-separated, 1 for
// the first) are sub-buttons, written into the scheme's folder as a generation run writes them.
// Usage: zelkor_submenu_pages_driver SCHEME.zlk X|2|3|4 SUBS
#include "cli/FrameLayoutName.h"
#include "pages/GenerationRun.h"
#include "scheme/MenuFile.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    const auto layout = argc == 4 ? frameLayoutNamed(QString::fromLocal8Bit(argv[2])) : std::nullopt;
    if (!layout) {
        std::fputs("Usage: zelkor_submenu_pages_driver SCHEME.zlk X|2|3|4 SUBS\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    MenuFileRead read = readMenuFile(path);
    if (!read.file) {
        std::fprintf(stderr, "%s\n", qPrintable(read.error));
        return 1;
    }
    MenuDescription &menu = read.file->menu;
    menu.layout = *layout;
    menu.style = PageStyle::Classic;
    for (const QString &number : QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        ButtonEntry button = menu.table.entry(number.toInt() - 1);
        button.sub = true;
        menu.table.setEntry(number.toInt() - 1, button);
    }
    const QList<PageFailure> failures =
        writePages(QFileInfo(path).absolutePath(), generatedPages(menu, false, PageStyle::Classic));
    if (!failures.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(failureReport(failures)));
    return failures.isEmpty() ? 0 : 1;
}
