#pragma once

#include "pages/GenerationRun.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class LiveTestServing;

// The live-test pages of a description and the folder they go into.
struct LivePages {
    QString folder;
    QList<PageFile> pages;
};

// Writes the live-test pages again once the description has been quiet for QuietMs and tells the
// open pages to reload: one write and one reload for a burst of changes, none when the pages
// come out as the folder holds them already.
class LivePreview : public QObject
{
    Q_OBJECT
public:
    static constexpr int QuietMs = 300;
    // WhileAPageFollows writes only while a page follows the server's event stream, and the
    // change that came meanwhile once one does.
    enum class When { Always, WhileAPageFollows };
    // The pages as the description gives them now; none when it gives none (a scheme that
    // cannot be read), which leaves the last ones.
    using PagesSource = std::function<std::optional<LivePages>()>;

    LivePreview(LiveTestServing &server, PagesSource pages, When when, QObject *parent = nullptr);

    // A change waits for the quiet.
    bool isPending() const { return m_quiet.isActive(); }

public slots:
    void descriptionChanged();

signals:
    // After each write, or move to another folder: the folder the pages now come from, and the
    // pages that could not be written.
    void updated(const QString &folder, const QList<PageFailure> &failures);

private:
    void rewrite();

    LiveTestServing &m_server;
    PagesSource m_pages;
    When m_when;
    QTimer m_quiet;
    bool m_waitingForAPage = false;
};
