// `zelkor-preview`: what `zelkor preview` runs, with the live-test server's network library that
// the command line goes without. Takes the same arguments, "preview" first.
#include "live/PreviewCommand.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runPreviewCommand(QCoreApplication::arguments(), out, err);
}
