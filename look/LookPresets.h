#pragma once

#include "look/Look.h"

#include <QList>
#include <QString>

// The looks that come with Zelkor, each a [look] table as text a user can copy into a document.
struct LookPreset {
    QString name; // "Tab (top)"
    QString id;   // "tab-top", the file name in share/zelkor/looks without its ending
    QString text;
};

const QList<LookPreset> &lookPresets();
// A preset by its name or id, letter case aside.
const LookPreset *findLookPreset(const QString &nameOrId);
Look presetLook(const LookPreset &preset);
