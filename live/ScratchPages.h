#pragma once

#include "pages/GenerationRun.h"

#include <QMap>

// The scratch pages that live tests or a preview wrote into one folder, removed when they stop:
// each that still holds what was written there last, and no other file.
class ScratchPages
{
public:
    explicit ScratchPages(const QString &folder) : m_folder(folder) {}

    const QString &folder() const { return m_folder; }
    // The pages as they were just written.
    void written(const QList<PageFile> &pages);
    void remove();

private:
    QString m_folder;
    QMap<QString, QByteArray> m_written;
};
