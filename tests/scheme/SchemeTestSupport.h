#pragma once

#include "model/MenuDescription.h"
#include "scheme/SchemeFile.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <gtest/gtest.h>

// Lines as a scheme file holds them, each ended by CR LF.
inline QByteArray crlfLines(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Everything a scheme carries of a description, and the frame layout, which it does not.
inline void expectSameDescription(const MenuDescription &actual, const MenuDescription &expected)
{
    EXPECT_EQ(actual.names, expected.names);
    EXPECT_EQ(actual.table, expected.table);
    EXPECT_EQ(actual.backgroundImage, expected.backgroundImage);
    EXPECT_EQ(actual.colour, expected.colour);
    EXPECT_EQ(actual.noOnClick, expected.noOnClick);
    EXPECT_EQ(actual.noHighlight, expected.noHighlight);
    EXPECT_EQ(actual.noStatusBar, expected.noStatusBar);
    EXPECT_EQ(actual.vertical, expected.vertical);
    EXPECT_EQ(actual.layout, expected.layout);
}

// 100 GiB that take no room on disk: page lines, then NUL bytes to the end.
inline void writeSparseScheme(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(crlfLines({R"("","#000000")", "0", "0", "0", "1"}));
    ASSERT_TRUE(file.resize(qint64(100) << 30));
}

// Page lines and a button name one character past the text the reader keeps.
inline void writeTooLargeScheme(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(crlfLines({R"("","#000000")", "0", "0", "0", "1"}) + "\"");
    // The page lines keep 11 characters: "#000000" and the four switches.
    ASSERT_EQ(file.write(QByteArray(SchemeTextLimit - 10, 'x')), SchemeTextLimit - 10);
}
