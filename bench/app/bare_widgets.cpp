// One empty window, closed at its first paint: what the editor's start is measured against.
#include "bench/app/ClosesAtFirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ClosesAtFirstPaint window;
    window.resize(566, 409);
    window.show();
    return app.exec();
}
