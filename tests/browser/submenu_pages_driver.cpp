// Test-only: the classic pages, or with "modern" the modern ones, of a menu file whose buttons
// numbered in SUBS (comma-separated, 1 for the first) are sub-buttons, written into the file's
// folder as a generation run writes them.
// Usage: zelkor_submenu_pages_driver MENU-FILE X|2|3|4 SUBS [modern]
#include "cli/FrameLayoutName.h"
#include "pages/GenerationRun.h"
#include "scheme/MenuFile.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool modern = argc == 5 && std::strcmp(argv[4], "modern") == 0;
    const auto layout =
        argc == 4 || modern ? frameLayoutNamed(QString::fromLocal8Bit(argv[2])) : std::nullopt;
    if (!layout) {
        std::fputs("Usage: zelkor_submenu_pages_driver MENU-FILE X|2|3|4 SUBS [modern]\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    MenuFileRead read = readMenuFile(path);
    if (!read.file) {
        std::fprintf(stderr, "%s\n", qPrintable(read.error));
        return 1;
    }
    const PageStyle style = modern ? PageStyle::Modern : PageStyle::Classic;
    MenuDescription &menu = read.file->menu;
    menu.layout = *layout;
    menu.style = style;
    for (const QString &number :
         QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        ButtonEntry button = menu.table.entry(number.toInt() - 1);
        button.sub = true;
        menu.table.setEntry(number.toInt() - 1, button);
    }
    const QString folder = QFileInfo(path).absolutePath();
    const QList<PageFailure> failures = writePages(folder, generatedPages(menu, false, style, folder));
    if (!failures.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(failureReport(failures)));
    return failures.isEmpty() ? 0 : 1;
}
