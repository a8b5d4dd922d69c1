// One empty window, closed at its first paint: what the editor's start is measured against.
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {
class ClosesAtFirstPaint : public QWidget
{
protected:
    bool event(QEvent *event) override
    {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return handled;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ClosesAtFirstPaint window;
    window.resize(566, 409);
    window.show();
    return app.exec();
}
