#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

// The control named name inside parent, found by its object name as automation finds it, so the
// window's insides can move while the tests still reach what the user sees. A missing control, or
// one of another type, ends the test with its name.
template <typename Control> Control *findControl(const QObject *parent, const QString &name)
{
    if (auto *found = parent->findChild<Control *>(name))
        return found;
    throw std::runtime_error("no " + std::string(Control::staticMetaObject.className()) + " named \"" +
                             name.toStdString() + "\" in " + parent->objectName().toStdString());
}

// The one part of that type inside parent (its model, a controller), found as findControl finds
// a control; a missing one ends the test.
template <typename Part> Part &findPart(const QObject *parent)
{
    if (auto *found = parent->findChild<Part *>())
        return *found;
    throw std::runtime_error("no " + std::string(Part::staticMetaObject.className()) + " in " +
                             parent->objectName().toStdString());
}
