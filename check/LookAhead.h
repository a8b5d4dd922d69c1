#pragma once

#include "model/MenuDescription.h"

#include <QObject>
#include <QTimer>

#include <functional>

class FolderFacts;

// Looks up what a changed description names (pictures, their 2x partners, pages) in the current
// directory once the event loop has nothing else to do, so that the check before writing finds
// it known. Only the buttons that changed since the last look, so a typed letter costs one
// button's lookups; a change of the current directory looks at everything.
class LookAhead : public QObject
{
    Q_OBJECT
public:
    using Description = std::function<MenuDescription()>;

    LookAhead(FolderFacts &facts, Description description, QObject *parent = nullptr);

public slots:
    // Many changes before the loop is idle make one look.
    void descriptionChanged();

private:
    void look();

    FolderFacts &m_facts;
    Description m_description;
    QTimer m_idle;
    MenuDescription m_lookedAt;
    QString m_lookedIn;
};
