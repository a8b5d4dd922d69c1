// Reads one scheme file as the editor and `zelkor generate` do and says what it kept, for
// read_memory.py to weigh against the memory the reading took.
// Usage: bench_scheme_read SCHEME.zlk
#include "scheme/SchemeFile.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
// The characters of the fields the reader keeps: the page settings and the buttons.
qsizetype keptText(const SchemeContent &scheme)
{
    qsizetype kept = scheme.backgroundImage.size() + scheme.colour.size() + 4;
    for (const SchemeButton &button : scheme.buttons) {
        kept += button.name.size();
        for (const std::optional<QString> &value : button.values)
            kept += value ? value->size() : 0;
    }
    return kept;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: bench_scheme_read SCHEME.zlk\n", stderr);
        return 2;
    }
    const SchemeReadResult read = readSchemeFile(QString::fromLocal8Bit(argv[1]));
    if (!read.content) {
        // A refused file kept at most the limit's worth, when the limit refused it.
        std::printf("kept %lld\nrefused %s\n",
                    static_cast<long long>(read.refusal == SchemeRefusal::TooLarge ? SchemeTextLimit : 0),
                    qPrintable(read.error));
        return 0;
    }
    std::printf("kept %lld\nbuttons %lld\nleft_out %d\n", static_cast<long long>(keptText(*read.content)),
                static_cast<long long>(read.content->buttons.size()), read.content->buttonsLeftOut);
    return 0;
}
