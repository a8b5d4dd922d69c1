#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

// Running installed programs and the desktop's tools from the install and package tests.
namespace Programs {
struct Outcome {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

Outcome run(const QString &program, const QStringList &arguments, const QString &workingDir = QString(),
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The environment without a display: what `zelkor generate` gets from a script or a terminal.
QProcessEnvironment withoutDisplay();

// Copies the files of an installed example menu into folder; returns the copy's scheme.
QString copyOfExample(const QString &exampleDir, const QString &folder);

// Starts zelkor with a copy of the example, as a file manager opens a scheme, on the offscreen
// platform; the editor ends once it has painted its window.
Outcome openExampleUntilFirstPaint(const QString &zelkor, const QString &exampleDir);
} // namespace Programs
