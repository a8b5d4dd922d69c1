// zelkor-help-screenshots FOLDER EXAMPLE_MENU: the pictures of the windows that the user guide
// shows, with the example menu loaded. make-help-pictures.sh runs it on a real X server.
#include "colour/ColourController.h"
#include "colour/ColourWindow.h"
#include "colour/ScreenPickCover.h"
#include "data/screenshots/WindowShots.h"
#include "desktop/QtDesktopServices.h"
#include "editor/ImageDialogsController.h"
#include "editor/MainWindow.h"
#include "model/AppFolder.h"
#include "model/MenuModel.h"
#include "widgets/ClickablePicture.h"
#include "widgets/ExplanationLine.h"
#include "widgets/FieldEdit.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <cstdio>

namespace {
// The pointer really moves, so the window sees the moves a user's mouse makes.
void pointAt(QWidget *control, QPoint offset = {})
{
    QCursor::setPos(control->mapToGlobal(control->rect().center() + offset));
    WindowShots::settle(150);
    QCursor::setPos(control->mapToGlobal(control->rect().center() + offset + QPoint(1, 0)));
    WindowShots::settle();
}

QWidget *control(const QWidget &window, const QString &name)
{
    return window.findChild<QWidget *>(name);
}

// The part of the window around the explanation line and both tool strips.
QRect explanationArea(const QWidget &window)
{
    return QRect(QPoint(control(window, QStringLiteral("Lbl_Explain"))->x() - 8,
                        control(window, QStringLiteral("List_buttons"))->y() - 8),
                 QPoint(window.width() - 1,
                        control(window, QStringLiteral("Btn_WriteCode"))->geometry().bottom() + 8));
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("Usage: zelkor-help-screenshots FOLDER EXAMPLE_MENU\n", stderr);
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "zelkor-help-screenshots: no folder %s\n", argv[2]);
        return 2;
    }

    QtDesktopServices services;
    MainWindow window(services, AppFolder::current());
    window.show();
    WindowShots::settle();
    bool written = WindowShots::save(window.grab(), folder, QStringLiteral("main-window-start"));

    window.loadSchemeFile(QStringLiteral("menu.zlk"));
    window.findChild<MenuModel *>()->select(1);
    // What the focus arriving in the first field shows, on a server that may give no focus.
    window.findChild<ImageDialogsController *>()->previewField(
        window.findChild<FieldEdit *>(QStringLiteral("Normal_Button")));
    WindowShots::settle();
    written &= WindowShots::save(window.grab(), folder, QStringLiteral("main-window"));

    pointAt(control(window, QStringLiteral("Btn_Add")));
    written &=
        WindowShots::save(window.grab(explanationArea(window)), folder, QStringLiteral("hover-list-tools"));
    QCursor::setPos(window.mapToGlobal(QPoint(5, 5)));
    WindowShots::settle();
    pointAt(control(window, QStringLiteral("Btn_WriteCode")));
    written &=
        WindowShots::save(window.grab(explanationArea(window)), folder, QStringLiteral("hover-write-code"));
    QCursor::setPos(window.mapToGlobal(QPoint(5, 5)));
    WindowShots::settle();

    // The save-scheme picture's tip naming its key, shown at once rather than after the tip's delay.
    QWidget *saveScheme = control(window, QStringLiteral("Img_SaveScheme"));
    pointAt(saveScheme);
    QHelpEvent ask(QEvent::ToolTip, saveScheme->rect().center(), QCursor::pos());
    QApplication::sendEvent(saveScheme, &ask);
    WindowShots::settle();
    QRect tipArea(window.mapToGlobal(explanationArea(window).topLeft()), explanationArea(window).size());
    for (const QWidget *shown : QApplication::topLevelWidgets()) {
        if (shown->inherits("QTipLabel") && shown->isVisible())
            tipArea = tipArea.united(shown->geometry().adjusted(-8, -8, 8, 8));
    }
    written &= WindowShots::save(QGuiApplication::primaryScreen()->grabWindow(0).copy(tipArea), folder,
                                 QStringLiteral("keys-tooltip"));
    QToolTip::hideText();
    QCursor::setPos(window.mapToGlobal(QPoint(5, 5)));
    WindowShots::settle();

    // Something colourful beside the colour window for the pick to read from.
    QLabel backdrop;
    backdrop.setPixmap(window.grab());
    backdrop.move(40, 200);

    auto &colour = *window.findChild<ColourController *>();
    window.findChild<QPushButton *>(QStringLiteral("Colours_Dialog"))->click();
    WindowShots::settle();
    if (ColourWindow *colours = colour.colourWindow()) {
        written &= WindowShots::save(colours->grab(), folder, QStringLiteral("colour-window"));
        backdrop.show();
        colours->move(backdrop.geometry().right() + 40, 200);
        WindowShots::settle();
        colours->startOrEndScreenPick();
        WindowShots::settle();
        // A corner of a Browse button: its orange, clear of the caption.
        const QPoint browse = backdrop.geometry().topLeft() +
                              control(window, QStringLiteral("Btn_NormBtn_Browse"))->geometry().topLeft() +
                              QPoint(6, 4);
        QCursor::setPos(browse);
        WindowShots::settle(150);
        QCursor::setPos(browse + QPoint(1, 0));
        WindowShots::settle();
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        written &= WindowShots::save(
            screen.copy(QRect(QPoint(0, 160), QSize(backdrop.width() + 400, backdrop.height() + 80))), folder,
            QStringLiteral("screen-pick"));
        if (ScreenPickCover *cover = colours->cover())
            cover->close();
        WindowShots::settle();
        if (colour.colourWindow())
            colour.colourWindow()->close();
        WindowShots::settle();
    }
    return written ? 0 : 1;
}
