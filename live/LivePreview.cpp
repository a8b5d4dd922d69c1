/*
 * Turns bursts of change notices into single writes of the pages. A notice restarts the quiet
 * timer, whose end calls rewrite; that puts the work off, makes the pages at once, or makes them
 * on a worker. Both ways of making them end in write, which compares the pages with the folder,
 * writes them and tells the server what to reload.
 */
#include "live/LivePreview.h"

#include "live/LiveTestServing.h"

#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

namespace {
bool holdsAlready(const QString &folder, const PageFile &page)
{
    QFile file(QDir(folder).filePath(page.name));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A companion page the user has filled is kept as it is: any content will do.
    return page.keepExisting || (file.size() == page.bytes.size() && file.readAll() == page.bytes);
}
} // namespace

LivePreview::LivePreview(LiveTestServing &server, PagesSource pages, When when, std::chrono::milliseconds quiet,
                         Clock &clock, QObject *parent)
    : QObject(parent), m_server(server), m_pages(std::move(pages)), m_when(when), m_quietPeriod(quiet),
      m_quiet(clock.timer([this] { rewrite(); }))
{
    m_server.whenEventStreamsChange(this, [this](int count) {
        // The flag is cleared before the rewrite, so further pages that connect do not repeat it.
        if (count > 0 && std::exchange(m_waitingForAPage, false))
            rewrite();
    });
    connect(&m_making, &QFutureWatcherBase::finished, this, &LivePreview::made);
}

LivePreview::~LivePreview()
{
    // The source may hold what its owner destroys next.
    m_making.waitForFinished();
}

void LivePreview::descriptionChanged()
{
    m_quiet->start(m_quietPeriod);
}

void LivePreview::rewrite()
{
    if (m_when == When::WhileAPageFollows && m_server.eventStreamCount() == 0) {
        m_waitingForAPage = true;
        return;
    }
    if (!m_onAWorker) {
        write(m_pages());
        return;
    }
    if (m_making.isRunning()) {
        // However many changes come during one run, the flag gives one further run, which sees the
        // latest description.
        m_changedWhileMaking = true;
        return;
    }
    m_making.setFuture(QtConcurrent::run(m_pages));
}

void LivePreview::made()
{
    write(m_making.result());
    if (std::exchange(m_changedWhileMaking, false))
        rewrite();
}

void LivePreview::write(const std::optional<LivePages> &live)
{
    if (!live)
        return;
    // Made absolute so that the comparison with the served folder is not upset by a relative
    // spelling.
    const QString folder = QDir(live->folder).absolutePath();
    const bool moved = folder != m_server.servedFolder();
    QStringList changed;
    for (const PageFile &page : std::as_const(live->pages)) {
        if (!holdsAlready(folder, page))
            changed << page.name;
    }
    if (changed.isEmpty() && !moved)
        return;
    // One changed page has the whole set handed over for writing, yet only the changed names are
    // pushed. A move to a folder that already holds the pages writes nothing but still switches
    // the server.
    const QList<PageFailure> failures = changed.isEmpty() ? QList<PageFailure>() : writePages(folder, live->pages);
    if (entryPageWritten(failures, true)) {
        m_server.serveFolder(folder);
        // Pages from another folder are other pages.
        if (moved)
            m_server.pushReload();
        else
            m_server.pushChanges(changed);
    }
    emit updated(folder, failures);
}
