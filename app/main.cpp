// `zelkor`: the command line, and the door to the editor and the preview. It needs QtCore alone,
// so that `zelkor generate` starts as fast as any small Qt program; the editor, with its window
// libraries, is the program zelkor-editor beside it, the preview, with its server's network
// library, the program zelkor-preview, and `zelkor pictures`, which draws, zelkor-pictures.
#include "app/DisplayCheck.h"
#include "app/ProgramLauncher.h"
#include "cli/CheckCommand.h"
#include "cli/ConvertCommand.h"
#include "cli/GenerateCommand.h"

#include "BuildSettings.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {
const char Usage[] = "Usage: zelkor [SCHEME.zlk]\n"
                     "       zelkor generate [--frames X|2|3|4] [--modern] [--dir DIR] [--force] SCHEME.zlk\n"
                     "       zelkor check [--frames X|2|3|4] [--modern] [--dir DIR] [--strict] SCHEME.zlk\n"
                     "       zelkor preview [--frames X|2|3|4] [--modern] [--no-open] SCHEME.zlk\n"
                     "       zelkor convert [--lossy] IN OUT\n"
                     "       zelkor pictures [--look PRESET] [--dir DIR] [--check] MENU.zelkor\n"
                     "\n"
                     "Builds image rollover menus for web pages. Without a command it opens the editor,\n"
                     "with the scheme loaded when one is named. generate and check take the\n"
                     "scheme's own folder unless --dir names another. 'zelkor generate --help',\n"
                     "'zelkor check --help' and 'zelkor preview --help' tell more.\n";

// main() comes here only after isCommandLine() has accepted the first argument, so whatever passes
// every test below is --help or -h.
int runCommandLine(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The commands get the whole list, with the program at index 0 and their own name at index 1.
    const QStringList arguments = QCoreApplication::arguments();
    // value() gives an empty string where at() would need the index to exist.
    const QString first = arguments.value(1);
    if (first == QLatin1String("generate"))
        return runGenerateCommand(arguments, out, err);
    if (first == QLatin1String("check"))
        return runCheckCommand(arguments, out, err);
    if (first == QLatin1String("convert"))
        return runConvertCommand(arguments, out, err);
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        out << "zelkor " << BuildSettings::Version << "\n";
        return 0;
    }
    out << Usage;
    return 0;
}

// Keep this list in step with runCommandLine(): a word named only here would print the usage and
// return 0, and one named only there would, standing alone, go to the editor as a scheme's name.
bool isCommandLine(int argc, char *argv[])
{
    if (argc < 2)
        return false;
    const QByteArray first = argv[1];
    return first == "generate" || first == "check" || first == "convert" || first == "--version" || first == "-v" ||
           first == "--help" || first == "-h";
}
} // namespace

int main(int argc, char *argv[])
{
    // These two are told apart before any Qt application object exists, as a successful start
    // replaces the whole process.
    if (argc >= 2 && QByteArray(argv[1]) == "preview")
        return runProgramBeside("zelkor-preview", "the preview", argv);
    if (argc >= 2 && QByteArray(argv[1]) == "pictures")
        return runProgramBeside("zelkor-pictures", "the pictures' drawing", argv);
    if (isCommandLine(argc, argv))
        return runCommandLine(argc, argv);
    // At most one scheme may be left here: "zelkor a.zlk b.zlk" and "zelkor --other" end with code
    // 2, while "zelkor a.zlk" and plain "zelkor" go on to the editor.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // Asked before the process is replaced, so a missing display is reported without starting the
    // editor.
    if (!DisplayCheck::available()) {
        DisplayCheck::reportMissing();
        return 1;
    }
    return runProgramBeside("zelkor-editor", "the editor", argv);
}
