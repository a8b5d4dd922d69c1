#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ZelkorOutcome {
    int exitCode = -1; // -2: it crashed; -1: it did not finish
    QString out;
    QString err;
};

// A program run to its end in workingDir, with that environment.
ZelkorOutcome runProgram(const QString &program, const QStringList &arguments, const QString &workingDir,
                         const QProcessEnvironment &environment);

// The `zelkor` program as a user starts it from a terminal without any window system.
ZelkorOutcome runZelkor(const QStringList &arguments, const QString &workingDir);
