// A program of its own that drags files as a file manager does: a window in the screen's top left
// corner that starts a drag of the files named on its command line when the left button is pressed
// on it, says "ready" on stdout once it is painted, and "copied" or "refused" when the drag ends;
// it ends ten seconds later.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace {
class DragSource : public QWidget
{
public:
    explicit DragSource(QList<QUrl> files)
        : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint), m_files(std::move(files))
    {
        setGeometry(0, 0, 80, 80);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (std::exchange(m_told, true))
            return;
        std::printf("ready\n");
        std::fflush(stdout);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setUrls(m_files);
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        std::printf("%s\n", action == Qt::CopyAction ? "copied" : "refused");
        std::fflush(stdout);
        // The target fetches the files after the drop, as a file manager that lives on serves them.
        QTimer::singleShot(10000, qApp, &QCoreApplication::quit);
    }

private:
    QList<QUrl> m_files;
    bool m_told = false;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QList<QUrl> files;
    for (const QString &path : app.arguments().mid(1))
        files << QUrl::fromLocalFile(path);
    DragSource source(files);
    source.show();
    return app.exec();
}
