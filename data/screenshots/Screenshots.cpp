// zelkor-screenshots FOLDER: pictures of the windows as the user sees them, to check the look
// by eye: the main window, the colour window, the screen pick's cover, the Look window and the
// Pong game. Run it on a real X server at both scales, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/zelkor-screenshots shots/1x
//   QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2560x2048x24" build/bin/zelkor-screenshots shots/2x
#include "colour/ColourWindow.h"
#include "colour/ScreenPickCover.h"
#include "data/Artwork.h"
#include "data/screenshots/WindowShots.h"
#include "shell/OutsideLinks.h"
#include "desktop/QtDesktopServices.h"
#include "editor/LookWindow.h"
#include "editor/MainWindow.h"
#include "model/AppFolder.h"
#include "pong/PongWindow.h"
#include "widgets/ClickablePicture.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QPushButton>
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

QWidget *control(const QWidget &window, const QString &name)
{
    return window.findChild<QWidget *>(name);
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
    MainWindow window(services, AppFolder::current());
    window.show();
    WindowShots::settle();
    bool written = WindowShots::save(window.grab(), folder, QStringLiteral("main-window"));

    // What the mouse brings up, all at once: the frames of both strips, the twins, banner 1.
    QWidget *highl2 = control(window, QStringLiteral("Shape_Highl2"));
    QWidget *highl = control(window, QStringLiteral("Shape_Highl"));
    highl2->move(highl2->x(), twipsToPixels(2932));
    highl->move(twipsToPixels(5640), highl->y());
    const QList<QWidget *> hoverLook{highl2, highl, control(window, QStringLiteral("Btn_WriteCode2")),
                                     control(window, QStringLiteral("Tovrak2")),
                                     control(window, QStringLiteral("Email_Address2"))};
    for (QWidget *shown : hoverLook)
        shown->show();
    // Banner 1 comes on top as the banner timer's tick brings it, its picture made then.
    auto *nextBanner = window.findChild<QTimer *>(QStringLiteral("Next_Banner"));
    const auto tick = [nextBanner] { QMetaObject::invokeMethod(nextBanner, "timeout", Qt::DirectConnection); };
    tick();
    WindowShots::settle();
    written &= WindowShots::save(window.grab(), folder, QStringLiteral("main-window-hover"));
    for (QWidget *hidden : hoverLook)
        hidden->hide();
    for (int turn = 1; turn < OutsideLinks::BannerCount; ++turn)
        tick();

    window.findChild<QPushButton *>(QStringLiteral("Colours_Dialog"))->click();
    WindowShots::settle();
    if (ColourWindow *colours = openWindow<ColourWindow>()) {
        written &= WindowShots::save(colours->grab(), folder, QStringLiteral("colour-window"));
        colours->startOrEndScreenPick();
        WindowShots::settle();
        written &= WindowShots::save(QGuiApplication::primaryScreen()->grabWindow(0), folder,
                                     QStringLiteral("pick-cover"));
        if (ScreenPickCover *cover = colours->cover())
            cover->close();
        colours->close();
        WindowShots::settle();
    }

    window.findChild<QPushButton *>(QStringLiteral("Btn_Look"))->click();
    WindowShots::settle();
    if (auto *look = openWindow<LookWindow>()) {
        written &= WindowShots::save(look->grab(), folder, QStringLiteral("look-window"));
        look->close();
        WindowShots::settle();
    }

    emit window.findChild<ClickablePicture *>(QStringLiteral("Label9"))->doubleClicked();
    WindowShots::settle(1500);
    if (auto *pong = openWindow<PongWindow>())
        written &= WindowShots::save(pong->grab(), folder, QStringLiteral("pong"));
    return written ? 0 : 1;
}
