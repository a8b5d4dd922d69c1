#pragma once

#include <QString>
#include <QStringList>

// "Graphics(*.gif/*.jpg)|*.gif;*.jpg|GIF Pictures(*.gif)|*.gif" becomes Qt's name filters
// "Graphics(*.gif/*.jpg) (*.gif *.jpg)", "GIF Pictures(*.gif) (*.gif)". Empty patterns are dropped
// and a description without its pattern list is left out.
QStringList qtNameFilters(const QString &filterText);
