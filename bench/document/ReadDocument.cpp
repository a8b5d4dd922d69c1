// Reads one menu document as the editor and the commands do and says what it kept, for
// read_memory.py to weigh against the memory the reading took.
// Usage: bench_document_read MENU.zelkor
#include "document/MenuDocument.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
// The characters of the texts the reader keeps: the page settings and the buttons.
qsizetype keptText(const MenuDescription &menu)
{
    qsizetype kept = menu.backgroundImage.size() + menu.colour.size() + menu.title.size() +
                     menu.language.size() + menu.description.size() + 4;
    for (int k = 0; k < menu.buttonCount(); ++k) {
        kept += menu.names[k].size();
        for (const QString &value : menu.table.entry(k).values)
            kept += value.size();
    }
    return kept;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: bench_document_read MENU.zelkor\n", stderr);
        return 2;
    }
    const DocumentRead read = readDocumentFile(QString::fromLocal8Bit(argv[1]));
    if (!read.menu) {
        std::printf("kept 0\nrefused %s\n", qPrintable(read.error));
        return 0;
    }
    std::printf("kept %lld\nbuttons %d\nleft_out %d\n", static_cast<long long>(keptText(*read.menu)),
                read.menu->buttonCount(), read.buttonsLeftOut);
    return 0;
}
