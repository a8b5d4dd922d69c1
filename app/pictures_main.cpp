// `zelkor-pictures`: what `zelkor pictures` runs, with the drawing (QtGui) that the command line
// goes without. Takes the same arguments, "pictures" first; draws without a display.
#include "cli/PicturesCommand.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runPicturesCommand(QCoreApplication::arguments(), out, err);
}
