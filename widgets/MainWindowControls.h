#pragma once

#include "widgets/Twips.h"

#include <QColor>
#include <QString>

class ClickablePicture;
class QFrame;
class QPushButton;
class QWidget;

// The kinds of control the main window's panels share, each made with its name and its place.
namespace MainWindowControls {
// A push button in exactly these colours, reached by Tab but not by a click's focus.
QPushButton *button(QWidget *window, const QString &name, TwipsPlace place, const QString &caption,
                    const QColor &background, const QString &tooltip = {}, const QColor &text = Qt::black);
QPushButton *toggle(QWidget *window, const QString &name, TwipsPlace place, const QString &caption,
                    const QColor &background, const QString &tooltip, const QColor &text = Qt::black);
// One of the program's pictures (data/pictures) at the place's size.
ClickablePicture *picture(QWidget *window, const QString &name, TwipsPlace place, const QString &artwork,
                          const QString &tooltip);
// A filled shape, with a border line where a border colour is given; the mouse goes through it.
QFrame *shape(QWidget *window, const QString &name, TwipsPlace place, const QColor &fill,
              const QColor &border);
} // namespace MainWindowControls
