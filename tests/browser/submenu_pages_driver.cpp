// Test-only: the modern pages of a menu whose buttons of the given numbers are sub-buttons,
// written into the current folder as a generation run writes them.
// Usage: zelkor_submenu_pages_driver MENU-FILE X|2|3|4 [NUMBER...]
#include "cli/FrameLayoutName.h"
#include "pages/GenerationRun.h"
#include "scheme/MenuFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: zelkor_submenu_pages_driver MENU-FILE X|2|3|4 [NUMBER...]\n");
        return 2;
    }
    const MenuFileRead read = readMenuFile(arguments.at(1));
    if (!read.file) {
        std::fprintf(stderr, "%s\n", qPrintable(read.error));
        return 1;
    }
    MenuDescription menu = read.file->menu;
    menu.layout = frameLayoutNamed(arguments.at(2)).value_or(FrameLayout::NoFrames);
    for (const QString &number : arguments.mid(3)) {
        ButtonEntry entry = menu.table.entry(number.toInt() - 1);
        entry.sub = true;
        menu.table.setEntry(number.toInt() - 1, entry);
    }
    const QList<PageFailure> failures =
        writePages(QDir::currentPath(), generatedPages(menu, false, PageStyle::Modern, QDir::currentPath()));
    if (!failures.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failureReport(failures)));
        return 1;
    }
    return 0;
}
