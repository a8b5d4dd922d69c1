#include "live/PreviewCommand.h"

#include "cli/DrawnPictures.h"
#include "cli/SchemeCommandLine.h"
#include "desktop/DesktopOpen.h"
#include "files/SaveWatch.h"
#include "live/LivePreview.h"
#include "live/LiveTestFiles.h"
#include "live/LiveTestServer.h"
#include "live/ScratchPages.h"
#include "live/StopSignals.h"
#include "scheme/MenuFile.h"
#include "scheme/SchemeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <functional>
#include <mutex>
#include <variant>

namespace {
// The notices of one save (a close after writing, a rename into place, their repeats) come
// within this of each other: the pages follow a save at once, and once.
constexpr std::chrono::milliseconds OneSave{5};

struct PreviewOptions {
    QString schemePath;
    std::optional<FrameLayout> layout; // none: the menu file's
    std::optional<PageStyle> style; // none: the menu file's, or classic
    bool textButtons = false; // or the menu file's
    bool open = true;
};

// The options, or the exit code of a usage error or of --help and --version.
std::variant<PreviewOptions, int> parseOptions(const QStringList &arguments, QTextStream &out,
                                               QTextStream &err)
{
    SchemeCommandLine command(
        QStringLiteral("preview"),
        QStringLiteral("Writes the live-test pages of a Zelkor scheme beside it, serves them on 127.0.0.1\n"
                       "and reloads the open page whenever the scheme changes, until Ctrl+C."));
    const QCommandLineOption modernOption(
        QStringLiteral("modern"),
        QStringLiteral("Write the modern page: HTML5, keyboard and touch, 2x pictures, frames as regions."));
    const QCommandLineOption noOpenOption(QStringLiteral("no-open"),
                                          QStringLiteral("Only print the address; open no browser."));
    command.addOption(modernOption);
    command.addOption(noOpenOption);
    const QCommandLineOption textButtons = textButtonsOption();
    command.addOption(textButtons);
    if (const std::optional<int> ended = command.parse(arguments, out, err))
        return *ended;
    const bool modern = command.isSet(modernOption) || command.isSet(textButtons);
    return PreviewOptions{command.schemePath(), command.layoutGiven(),
                          modern ? std::optional(PageStyle::Modern) : std::nullopt, command.isSet(textButtons),
                          !command.isSet(noOpenOption)};
}

// The lines of a file, the last one counted whether or not it ends.
int linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    return int(bytes.count('\n')) + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1);
}

// The live-test pages of the scheme as it is on disk now; none, said on err, when it cannot be
// read, or when it reads as no button at all while the last one read had buttons (a save caught
// half way, a slip in an editor), so that the last good pages stay.
std::optional<LivePages> pagesOf(const PreviewOptions &options, const QString &folder, bool &hadButtons,
                                 const std::function<void(const QString &)> &said)
{
    MenuFileRead scheme = readMenuFile(options.schemePath);
    if (!scheme.file) {
        said(scheme.error);
        return std::nullopt;
    }
    if (scheme.file->menu.names.isEmpty() && hadButtons) {
        said(QStringLiteral("%1: no button read (the file ends at line %2); the last good page stays")
                 .arg(options.schemePath)
                 .arg(linesOf(options.schemePath)));
        return std::nullopt;
    }
    hadButtons = !scheme.file->menu.names.isEmpty();
    if (scheme.file->format == MenuFormat::Document) {
        if (const std::optional<QString> failure = drawPicturesFirst(options.schemePath, folder, *scheme.file))
            said(*failure);
    }
    if (scheme.file->buttonsLeftOut > 0)
        said(buttonsLeftOutMessage(options.schemePath, scheme.file->buttonsLeftOut));
    MenuDescription menu = scheme.file->menu;
    menu.layout = options.layout.value_or(menu.layout);
    menu.textButtons = menu.textButtons || options.textButtons;
    const PageStyle style = options.style.value_or(menu.style.value_or(PageStyle::Classic));
    return LivePages{folder, generatedPages(menu, true, style, folder)};
}

} // namespace

int runPreviewCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const std::variant<PreviewOptions, int> parsed = parseOptions(arguments, out, err);
    if (const int *code = std::get_if<int>(&parsed))
        return *code;
    const PreviewOptions &options = std::get<PreviewOptions>(parsed);

    const QString folder = QFileInfo(options.schemePath).absolutePath();
    // The scheme is read on a worker while the server answers here: both speak on err.
    std::mutex speaking;
    const auto said = [&](const QString &line) {
        const std::lock_guard lock(speaking);
        err << "zelkor preview: " << line << "\n";
        err.flush();
    };
    bool hadButtons = false;
    std::optional<LivePages> latest = pagesOf(options, folder, hadButtons, said);
    if (!latest)
        return 1;
    ScratchPages scratch(folder);
    if (!scratch.isClaimed()) {
        err << "zelkor preview: " << scratchPagesHeldMessage(scratch) << "\n";
        return 1;
    }
    const StopSignals stops;
    LiveTestServer server(nullptr);
    server.serveFolder(folder);
    if (!server.start()) {
        err << "zelkor preview: cannot serve the pages on 127.0.0.1\n";
        return 1;
    }
    const QList<PageFailure> failures = writePages(folder, latest->pages);
    scratch.written(latest->pages);
    if (!failures.isEmpty()) {
        err << "zelkor preview: " << failureReport(failures) << "\n";
        scratch.remove();
        return 1;
    }

    const QString entryPage = entryPageName(true);
    out << server.addressOf(entryPage).toString() << "\n";
    out.flush();
    err << "zelkor preview: following " << options.schemePath << "; Ctrl+C stops\n";
    err.flush();
    const QString opening = options.open ? server.openingPage(entryPage) : QString();
    // The forwarding page holds the secret address: one left by a kill goes with the others.
    scratch.writtenFile(QString::fromLatin1(ForwardingPageName));
    if (options.open && !openFromCommandLine(opening)) {
        err << "zelkor preview: cannot start the browser (xdg-open); open the address above\n";
        err.flush();
    }

    LivePreview preview(
        server,
        [&] {
            std::optional<LivePages> read = pagesOf(options, folder, hadButtons, said);
            if (read)
                latest = read;
            return read;
        },
        LivePreview::When::Always, OneSave);
    preview.makePagesOnAWorker();
    QObject::connect(&preview, &LivePreview::updated,
                     [&](const QString &, const QList<PageFailure> &failures) {
                         scratch.written(latest->pages);
                         if (!failures.isEmpty())
                             said(failureReport(failures));
                     });
    const SaveWatch watch(options.schemePath);
    if (!watch.isWatching())
        said(QStringLiteral("cannot watch %1 for saves").arg(options.schemePath));
    QObject::connect(&watch, &SaveWatch::saved, &preview, &LivePreview::descriptionChanged);
    QObject::connect(&watch, &SaveWatch::folderLost, [&] {
        said(QStringLiteral("stopped following %1: its folder was deleted or moved away; start zelkor "
                            "preview again to follow it")
                 .arg(options.schemePath));
    });

    int stoppedBy = 0;
    QObject::connect(&stops, &StopSignals::received, [&](int signal) {
        stoppedBy = signal;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    scratch.remove();
    server.stop();
    if (stoppedBy == 0)
        return 0;
    StopSignals::dieOf(stoppedBy);
}
