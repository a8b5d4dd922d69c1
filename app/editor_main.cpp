// `zelkor-editor`: the main window, started by the desktop entry, or by `zelkor` with no command.
#include "app/DisplayCheck.h"
#include "app/FirstPaintExit.h"
#include "app/FontConfigReading.h"
#include "data/Artwork.h"
#include "desktop/QtDesktopServices.h"
#include "editor/MainWindow.h"
#include "model/AppFolder.h"

#include "BuildSettings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    DisplayCheck::exitCleanlyWhenUnavailable();
    const FontConfigReading fonts(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelkor"));
    QApplication::setApplicationVersion(QString::fromUtf8(BuildSettings::Version));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Zelkor"));
    QApplication::setWindowIcon(Artwork::programIcon());

    QtDesktopServices services;
    MainWindow window(services, AppFolder::current());
    exitAtFirstPaintIfAsked(&window);
    window.show();
    if (argc == 2) {
        // As the load dialog does: bare picture names and written pages belong beside the scheme.
        const QFileInfo scheme(QString::fromLocal8Bit(argv[1]));
        QDir::setCurrent(scheme.absolutePath());
        window.loadSchemeFile(scheme.absoluteFilePath());
    }
    return app.exec();
}
