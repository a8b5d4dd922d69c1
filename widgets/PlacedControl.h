#pragma once

#include "widgets/Twips.h"

#include <QString>

#include <utility>

// A control made on window with its name as object name and its place, in one step; args go to
// its constructor ahead of the parent.
template <typename Control, typename... Args>
Control *placedControl(QWidget *window, const QString &name, TwipsPlace place, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., window);
    control->setObjectName(name);
    placeInTwips(control, place);
    return control;
}
