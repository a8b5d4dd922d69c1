#pragma once

#include "tests/support/TestFolders.h"

#include <QByteArray>
#include <QFile>

// The bytes of a document in tests/document/fixtures.
inline QByteArray fixtureText(const QString &name)
{
    QFile file(TestFolders::fixture("document/fixtures/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
