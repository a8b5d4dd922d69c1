// bench_window_widgets FOLDER: writes the main window's widgets into FOLDER as bench_bare_window
// shows them again: widgets.txt, a line per control of the window in stacking order, and each
// picture's pixels, ready to map. Run it on the platform the benchmark runs on.
#include "desktop/QtDesktopServices.h"
#include "editor/MainWindow.h"
#include "model/AppFolder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>

#include <cstdio>

namespace {
// Tabs and line feeds would end a field or a line.
QString oneField(QString text)
{
    // Backslashes must be doubled first. Done last, that step would also double the one just
    // written for a tab, and unescaped() would read back a backslash and a t.
    return text.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'\t', QLatin1String("\\t"))
        .replace(u'\n', QLatin1String("\\n"));
}

// Returns the word that made() in bench_bare_window builds from, and puts the control's words into
// text. A widget that matches no case leaves text alone and is kept as a picture.
QString kindOf(const QWidget *widget, QString &text)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        text = edit->text();
        return QStringLiteral("edit");
    }
    if (const auto *box = qobject_cast<const QCheckBox *>(widget)) {
        text = box->text();
        return box->isChecked() ? QStringLiteral("check+") : QStringLiteral("check");
    }
    if (const auto *radio = qobject_cast<const QRadioButton *>(widget)) {
        text = radio->text();
        return radio->isChecked() ? QStringLiteral("radio+") : QStringLiteral("radio");
    }
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        text = button->text();
        return QStringLiteral("button");
    }
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
        QStringList rows;
        // A view without a model gives no rows, and only the first column is taken.
        for (int row = 0; view->model() && row < view->model()->rowCount(); ++row)
            rows << view->model()->index(row, 0).data().toString();
        text = rows.join(u'\x1f');
        return QStringLiteral("list");
    }
    // A label without text, such as one that shows a pixmap, falls through to be drawn as a
    // picture.
    if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty()) {
        text = label->text();
        return QStringLiteral("label");
    }
    return QStringLiteral("picture");
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("Usage: bench_window_widgets FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QtDesktopServices services;
    MainWindow window(services, AppFolder::current());
    window.show();
    // Events that showing the window has queued, such as layout requests, run before sizes and
    // places are read.
    QApplication::processEvents();

    QFile list(folder.filePath(QStringLiteral("widgets.txt")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream out(&list);
    out << window.width() << '\t' << window.height() << '\t' << oneField(window.windowTitle()) << '\t'
        << window.font().toString() << '\n';
    int pictures = 0;
    // Only direct children are listed, so a control nested inside another gets no line of its own.
    for (QObject *child : window.children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // Children that are no widgets, or are windows of their own such as dialogs, have no place
        // inside this window.
        if (!widget || widget->isWindow())
            continue;
        QString text;
        const QString kind = kindOf(widget, text);
        QString picture;
        // An empty widget gets no file; its picture field stays empty, which the reader takes for
        // a label without a pixmap.
        if (kind == QLatin1String("picture") && !widget->size().isEmpty()) {
            // Four bytes a pixel leave no padding at the row ends, so a 100 by 30 picture fills
            // 12000 bytes, the size the reader insists on.
            QImage pixels(widget->size(), QImage::Format_ARGB32_Premultiplied);
            // A new QImage's memory is uninitialised, and the widget may not paint all of it.
            pixels.fill(Qt::transparent);
            // Without DrawChildren the picture holds the widget's own painting alone.
            widget->render(&pixels, {}, {}, QWidget::DrawWindowBackground);
            picture = QString::number(pictures++) + QStringLiteral(".raw");
            QFile raw(folder.filePath(picture));
            if (!raw.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                raw.write(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes()) !=
                    pixels.sizeInBytes())
                return 1;
        }
        const QRect place = widget->geometry();
        // The order of these ten fields is the format: bench_bare_window finds them by index and
        // skips a shorter line. isVisibleTo() tells whether the control shows whenever the window
        // does, whatever the window's own state.
        out << kind << '\t' << place.x() << '\t' << place.y() << '\t' << place.width() << '\t'
            << place.height() << '\t' << (widget->isVisibleTo(&window) ? 1 : 0) << '\t'
            << widget->font().toString() << '\t' << oneField(text) << '\t' << picture << '\t'
            << oneField(widget->toolTip()) << '\n';
    }
    return 0;
}
