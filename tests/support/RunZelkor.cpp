/*
 * Runs a program to its end and returns its exit code and both output streams; runZelkor() does so
 * for the built program, with the display variables removed from a copy of the environment.
 */
#include "tests/support/RunZelkor.h"

#include "tests/support/TestFolders.h"

#include <QProcess>

ZelkorOutcome runProgram(const QString &program, const QStringList &arguments, const QString &workingDir,
                         const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    // A program that cannot start ends here too, as does one still running after 30 seconds, with
    // exit code -1 and no output.
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

ZelkorOutcome runZelkor(const QStringList &arguments, const QString &workingDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return runProgram(TestFolders::binaryDir() + "/zelkor", arguments, workingDir, environment);
}
