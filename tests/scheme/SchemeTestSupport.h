#pragma once

#include "model/MenuDescription.h"

#include <QByteArray>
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
