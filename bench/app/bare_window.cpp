// bench_bare_window FOLDER: the main window's widgets and pictures as bench_window_widgets wrote
// them into FOLDER, made of Qt's own widgets and nothing else, closed at its first paint: what
// the editor's start is measured against. The pictures' pixels are mapped, never decoded.
#include "bench/app/ClosesAtFirstPaint.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
// Undoes oneField() of bench_window_widgets. A backslash takes the next character with it, so \t
// becomes a tab, while \\t becomes one backslash and a plain t.
QString unescaped(const QString &field)
{
    QString text;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // A lone backslash at the very end is kept as it is, so the ++i below cannot run past the
        // field.
        if (field[i] != u'\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        const QChar next = field[++i];
        text += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
    }
    return text;
}

// Builds the control for one line, whose fields are kind, x, y, width, height, visible, font,
// text, picture file and tool tip. The caller must have made sure that all ten are there. The
// window, as parent, owns the result.
QWidget *made(const QStringList &fields, const QDir &folder, QWidget *window,
              std::vector<std::unique_ptr<QFile>> &mapped)
{
    const QString kind = fields[0];
    const QString text = unescaped(fields[7]);
    if (kind == QLatin1String("edit"))
        return new QLineEdit(text, window);
    // A trailing plus carries the state: "check+" is ticked, "check" is not.
    if (kind.startsWith(QLatin1String("check"))) {
        auto *box = new QCheckBox(text, window);
        box->setChecked(kind.endsWith(u'+'));
        return box;
    }
    if (kind.startsWith(QLatin1String("radio"))) {
        auto *radio = new QRadioButton(text, window);
        radio->setChecked(kind.endsWith(u'+'));
        return radio;
    }
    if (kind == QLatin1String("button"))
        return new QPushButton(text, window);
    if (kind == QLatin1String("list")) {
        auto *list = new QListView(window);
        auto *names = new QStringListModel(list);
        // Splitting an empty text would give one empty row instead of none.
        if (!text.isEmpty())
            names->setStringList(text.split(u'\x1f'));
        list->setModel(names);
        return list;
    }
    auto *label = new QLabel(window);
    if (kind == QLatin1String("label")) {
        label->setText(text);
        label->setWordWrap(true);
        return label;
    }
    if (fields[8].isEmpty())
        return label;
    auto file = std::make_unique<QFile>(folder.filePath(fields[8]));
    const int width = fields[3].toInt();
    const int height = fields[4].toInt();
    const uchar *pixels = file->open(QIODevice::ReadOnly) ? file->map(0, file->size()) : nullptr;
    // The image reads width * height * 4 bytes straight from the mapping, so any other file size
    // leaves the label empty: 120 by 32 needs exactly 15360 bytes.
    if (pixels && file->size() == qint64(width) * height * 4)
        label->setPixmap(QPixmap::fromImage(
            QImage(pixels, width, height, width * 4, QImage::Format_ARGB32_Premultiplied)));
    // QImage does not own the pixels it was given, and the mapping ends with its QFile, so the
    // file goes to the caller's list, which lasts until the event loop has ended.
    mapped.push_back(std::move(file));
    return label;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: bench_bare_window FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QFile list(folder.filePath(QStringLiteral("widgets.txt")));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    const QStringList lines = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return 1;
    // The first line describes the window itself: width, height, title and font. value() turns a
    // missing field into an empty one.
    const QStringList head = lines.first().split(u'\t');
    ClosesAtFirstPaint window;
    window.setFixedSize(head.value(0).toInt(), head.value(1).toInt());
    window.setWindowTitle(unescaped(head.value(2)));
    QFont font;
    font.fromString(head.value(3));
    window.setFont(font);
    std::vector<std::unique_ptr<QFile>> mapped;
    // Children made later lie above earlier ones, so keeping the lines' order keeps the stacking
    // order.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u'\t');
        if (fields.size() < 10)
            continue;
        QWidget *widget = made(fields, folder, &window, mapped);
        widget->setGeometry(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt());
        QFont own;
        own.fromString(fields[6]);
        widget->setFont(own);
        widget->setToolTip(unescaped(fields[9]));
        // Set before the window is shown: a child hidden explicitly stays hidden when its parent
        // appears.
        widget->setVisible(fields[5] == QLatin1String("1"));
    }
    window.show();
    return app.exec();
}
