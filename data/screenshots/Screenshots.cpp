// zelkor-screenshots FOLDER: pictures of the windows as the user sees them, to check the look
// by eye: the main window, the colour window, the screen pick's cover and the Pong game. Run
// it on a real X server at both scales, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/zelkor-screenshots shots/1x
//   QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2560x2048x24" build/bin/zelkor-screenshots shots/2x
#include "colour/Form_coverholescreen.h"
#include "colour/Frmmain.h"
#include "data/Artwork.h"
#include "data/screenshots/WindowShots.h"
#include "desktop/QtDesktopServices.h"
#include "editor/JSRoll.h"
#include "model/AppFolder.h"
#include "pong/Pong_Game.h"
#include "widgets/ClickablePicture.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {
template <typename Window> Window *openWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<Window *>(window); found && found->isVisible())
            return found;
    return nullptr;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(Artwork::programIcon());
    if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("Usage: zelkor-screenshots FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QtDesktopServices services;
    JSRoll window(services, AppFolder::current());
    window.show();
    WindowShots::settle();
    bool written = WindowShots::save(window.grab(), folder, QStringLiteral("main-window"));

    // What the mouse brings up, all at once: the frames of both strips, the twins, banner 1.
    window.Shape_Highl2->move(window.Shape_Highl2->x(), twipsToPixels(2932));
    window.Shape_Highl->move(twipsToPixels(5640), window.Shape_Highl->y());
    const QList<QWidget *> hoverLook{window.Shape_Highl2, window.Shape_Highl, window.Btn_WriteCode2,
                                     window.Tovrak2, window.Email_Address2};
    for (QWidget *shown : hoverLook)
        shown->show();
    window.AnimatedGIF[0]->hide();
    WindowShots::settle();
    written &= WindowShots::save(window.grab(), folder, QStringLiteral("main-window-hover"));
    for (QWidget *hidden : hoverLook)
        hidden->hide();
    window.AnimatedGIF[0]->show();

    window.Colours_Dialog_Click();
    WindowShots::settle();
    if (Frmmain *colours = window.colourWindow()) {
        written &= WindowShots::save(colours->grab(), folder, QStringLiteral("colour-window"));
        colours->command_pickColorfromWindows_Click();
        WindowShots::settle();
        written &= WindowShots::save(QGuiApplication::primaryScreen()->grabWindow(0), folder,
                                     QStringLiteral("pick-cover"));
        if (Form_coverholescreen *cover = colours->cover())
            cover->close();
        colours->close();
        WindowShots::settle();
    }

    window.Label9_DblClick();
    WindowShots::settle(1500);
    if (auto *pong = openWindow<Pong_Game>())
        written &= WindowShots::save(pong->grab(), folder, QStringLiteral("pong"));
    return written ? 0 : 1;
}
