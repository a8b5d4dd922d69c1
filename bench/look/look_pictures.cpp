// The 408 pictures of a 51-button menu (four states, 1x and 2x), drawn and written as PNG files,
// against a bare program that draws the same shapes and text with QPainter and saves them with
// Qt's PNG writer; and the eight pictures of one button, drawn as the Look window shows them.
//   bench_look_pictures [FOLDER]       the benchmarks, writing into FOLDER (default: the current one)
//   bench_look_pictures --once FOLDER  draws the menu once into FOLDER and lists each picture
//                                      (file, width, height, label, fill, border, text colour) for
//                                      bench/look/imagemagick.py
// Goals: the menu at most 1.2 x the bare program; one button's eight pictures within 16 ms, alone
// and as the Look window draws them from a 51-button menu of one width (every label laid out).
#include "bench/support/MedianReporter.h"
#include "editor/LookTarget.h"
#include "look/ButtonGeometry.h"
#include "look/ButtonPainter.h"
#include "look/MenuPictures.h"
#include "look/PictureNames.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {
QString folderOfRun;

// A rounded button with a border and its label: the shapes the bare program draws too.
Look benchLook()
{
    Look look;
    look.shape = LookShape::Rounded;
    look.radius = 6;
    look.borderWidth = 1;
    look.height = 32;
    return look;
}

QList<PictureButton> menuButtons()
{
    static const QStringList words = {"Home", "About us", "Products", "Contact", "News", "Frequently asked questions"};
    QList<PictureButton> buttons;
    for (int k = 0; k < 51; ++k)
        buttons.append({benchLook(), words[k % words.size()] + u' ' + QString::number(k + 1)});
    return buttons;
}

QColor qColour(LookColour colour)
{
    return QColor(colour.red, colour.green, colour.blue, colour.alpha);
}

struct BarePicture {
    QString path;
    QSize size;
    int ratio;
    QString label;
    StateLook colours;
};

// What a program that knows nothing of looks does for the same pictures: a rounded rectangle,
// its border, the label centred by QPainter, saved by QImage.
QList<BarePicture> barePictures(const QString &folder, QList<QSize> sizes = {})
{
    const QList<PictureButton> buttons = menuButtons();
    QStringList labels;
    for (const PictureButton &button : buttons)
        labels << button.label;
    const QStringList bases = pictureBaseNames(labels);
    QList<BarePicture> pictures;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QSize size = sizes.isEmpty() ? pictureSize(buttons[i].look, labels[i]) : sizes[i];
        for (ButtonState state : AllButtonStates)
            for (int ratio : {1, 2})
                pictures.append({QDir(folder).filePath(pictureFileName(bases[i], state, ratio)), size, ratio,
                                 labels[i], stateLook(buttons[i].look, state)});
    }
    return pictures;
}

void drawBare(const BarePicture &picture, const QFont &font)
{
    QImage image(picture.size * picture.ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(picture.ratio);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF rect(0, picture.colours.offset, picture.size.width(), picture.size.height() - 1);
        painter.setPen(QPen(qColour(picture.colours.borderColour), 1));
        painter.setBrush(qColour(picture.colours.fillColours.value(0)));
        painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 5.5, 5.5);
        painter.setFont(font);
        painter.setPen(qColour(picture.colours.textColour));
        painter.drawText(rect, Qt::AlignCenter, picture.label);
    }
    image.save(picture.path, "png");
}

void BM_ZelkorMenuPictures(benchmark::State &state)
{
    QTemporaryDir dir(QDir(folderOfRun).filePath(QStringLiteral("zelkor-XXXXXX")));
    const QList<PictureButton> buttons = menuButtons();
    for (auto _ : state) {
        // Every turn draws afresh: files that hold the same bytes already are not written again.
        QDir(dir.filePath("buttons")).removeRecursively();
        benchmark::DoNotOptimize(drawMenuPictures(buttons, dir.filePath("buttons"), dir.path()));
    }
}
BENCHMARK(BM_ZelkorMenuPictures)->Unit(benchmark::kMillisecond);

void BM_BareQPainterPictures(benchmark::State &state)
{
    QTemporaryDir dir(QDir(folderOfRun).filePath(QStringLiteral("bare-XXXXXX")));
    const QFont font = lookFont(benchLook());
    for (auto _ : state) {
        QDir(dir.filePath("buttons")).removeRecursively();
        QDir(dir.path()).mkpath("buttons");
        for (const BarePicture &picture : barePictures(dir.filePath("buttons")))
            drawBare(picture, font);
    }
}
BENCHMARK(BM_BareQPainterPictures)->Unit(benchmark::kMillisecond);

// The Look window's redraw: one button's layout and its eight pictures, no files.
void BM_OneButtonEightPictures(benchmark::State &state)
{
    Look look = benchLook();
    look.shadowY = 2;
    look.shadowBlur = 4;
    look.gloss = 0.4;
    look.fill = FillKind::Gradient;
    look.fillColours = {{0x2F, 0x62, 0xA8, 255}, {0x17, 0x3F, 0x78, 255}};
    for (auto _ : state) {
        const ButtonDrawing drawing(look, QStringLiteral("Frequently asked questions"),
                                    pictureSize(look, QStringLiteral("Frequently asked questions")));
        for (ButtonState buttonState : AllButtonStates)
            for (int ratio : {1, 2})
                benchmark::DoNotOptimize(drawing.picture(buttonState, ratio));
    }
}
BENCHMARK(BM_OneButtonEightPictures)->Unit(benchmark::kMillisecond);

// The Look window's redraw while a slider moves: the menu's sizes, then the selected button's
// eight pictures.
void BM_LookWindowEightPictures(benchmark::State &state)
{
    MenuDescription menu;
    menu.look = QStringLiteral("[look]\nradius = 6\nborder-width = 1\nheight = 32\nsame-width = true\n"
                               "fill = \"gradient\"\nfill-colours = [\"#2F62A8\", \"#173F78\"]\n"
                               "shadow-y = 2\nshadow-blur = 4\ngloss = 0.4\n");
    for (const PictureButton &button : menuButtons())
        menu.names << button.label;
    for (auto _ : state)
        benchmark::DoNotOptimize(buttonPictures(menu, 25, QString()));
}
BENCHMARK(BM_LookWindowEightPictures)->Unit(benchmark::kMillisecond);

int drawOnce(const QString &folder)
{
    const QList<PictureButton> buttons = menuButtons();
    const DrawnMenu drawn = drawMenuPictures(buttons, folder, folder);
    QList<QSize> sizes;
    for (const DrawnButton &button : drawn.buttons)
        sizes << button.size;
    for (const BarePicture &picture : barePictures(folder, sizes))
        std::printf("%s\t%d\t%d\t%s\t%s\t%s\t%s\n", qPrintable(QFileInfo(picture.path).fileName()),
                    picture.size.width() * picture.ratio, picture.size.height() * picture.ratio,
                    qPrintable(picture.label), qPrintable(lookColourText(picture.colours.fillColours.value(0))),
                    qPrintable(lookColourText(picture.colours.borderColour)),
                    qPrintable(lookColourText(picture.colours.textColour)));
    return drawn.failures.isEmpty() ? 0 : 1;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--once")
        return drawOnce(QString::fromLocal8Bit(argv[2]));
    std::vector<char *> args{argv[0]};
    char repetitions[] = "--benchmark_repetitions=11";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char turn[] = "--benchmark_min_time=0.2";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.end(), {repetitions, interleaving, turn, aggregates});
    args.insert(args.end(), argv + 1, argv + argc);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    folderOfRun = QDir(count > 1 ? QString::fromLocal8Bit(args[1]) : QDir::currentPath()).absolutePath();
    const QStorageInfo storage(folderOfRun);
    std::printf("pictures written in %s, on %s\n", qPrintable(folderOfRun), storage.fileSystemType().constData());
    std::fflush(stdout);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double zelkor = reporter.times["BM_ZelkorMenuPictures"];
    const double bare = reporter.times["BM_BareQPainterPictures"];
    const double one = reporter.times["BM_OneButtonEightPictures"];
    const double inWindow = reporter.times["BM_LookWindowEightPictures"];
    int missed = 0;
    if (zelkor > 0 && bare > 0) {
        std::printf("\n408 pictures, Zelkor / bare QPainter and QImage::save: %.2f x (goal: at most 1.2 x)\n",
                    zelkor / bare);
        missed += zelkor / bare > 1.2;
    }
    if (one > 0) {
        std::printf("one button's eight pictures: %.2f ms (goal: at most 16 ms)\n", one);
        missed += one > 16;
    }
    if (inWindow > 0) {
        std::printf("the Look window's eight pictures of a 51-button menu: %.2f ms (goal: at most 16 ms)\n", inWindow);
        missed += inWindow > 16;
    }
    benchmark::Shutdown();
    return missed ? 1 : 0;
}
