/*
 * Calls families() on a worker thread and discards the list.
 */
#include "app/FontListReading.h"

#include <QFontDatabase>

FontListReading::FontListReading() : m_thread(QThread::create([] { QFontDatabase::families(); }))
{
    m_thread->start();
}

FontListReading::~FontListReading()
{
    // Destroying a QThread that still runs would abort.
    m_thread->wait();
}
