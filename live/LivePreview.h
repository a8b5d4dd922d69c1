#pragma once

#include "files/Clock.h"
#include "pages/GenerationRun.h"

#include <QFutureWatcher>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class LiveTestServing;

// The live-test pages of a description and the folder they go into.
struct LivePages {
    QString folder;
    QList<PageFile> pages;
};

// Writes the live-test pages again once the description has been quiet for a while and tells the
// open pages which of them changed (they take the change in place, or reload): one write and one
// event for a burst of changes, however long it lasts, none when the pages come out as the folder
// holds them already.
class LivePreview : public QObject
{
    Q_OBJECT
public:
    // The window's quiet after the last change: long enough that the changes of one action make
    // one write (a row picked sets every field, a paste, keys that come together, a held key's
    // quickest repeats), short enough that the page follows each key as it is typed, since a page
    // takes a change in place at little cost.
    static constexpr std::chrono::milliseconds TypingQuiet{15};
    // WhileAPageFollows writes only while a page follows the server's event stream, and the
    // change that came meanwhile once one does.
    enum class When { Always, WhileAPageFollows };
    // The pages as the description gives them now; none when it gives none (a scheme that
    // cannot be read), which leaves the last ones.
    using PagesSource = std::function<std::optional<LivePages>()>;

    // Every change starts the quiet afresh; the pages are written once it has lasted quiet.
    LivePreview(LiveTestServing &server, PagesSource pages, When when, std::chrono::milliseconds quiet,
                Clock &clock = systemClock(), QObject *parent = nullptr);

    ~LivePreview() override;

    // From now on the pages are made on a worker thread and written here once made, so that a
    // scheme file of any size holds none of the server's answers meanwhile. The source runs on
    // one thread at a time; a change that comes while it runs makes the pages again after it.
    void makePagesOnAWorker() { m_onAWorker = true; }

    // A change waits for the quiet, or for its pages.
    bool isPending() const { return m_quiet->isActive() || m_making.isRunning(); }

public slots:
    void descriptionChanged();

signals:
    // After each write, or move to another folder: the folder the pages now come from, and the
    // pages that could not be written.
    void updated(const QString &folder, const QList<PageFailure> &failures);

private:
    void rewrite();
    void write(const std::optional<LivePages> &live);
    void made();

    LiveTestServing &m_server;
    PagesSource m_pages;
    When m_when;
    std::chrono::milliseconds m_quietPeriod;
    std::unique_ptr<ClockTimer> m_quiet;
    bool m_waitingForAPage = false;
    bool m_onAWorker = false;
    bool m_changedWhileMaking = false;
    QFutureWatcher<std::optional<LivePages>> m_making;
};
