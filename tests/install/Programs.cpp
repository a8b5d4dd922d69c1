/*
 * Starts a program, waits for its end and gives back its exit code with all it printed. The other
 * functions prepare such a run: an environment stripped of display settings, or a throwaway copy
 * of an example menu. Opening the example builds on that copy and the common run.
 */
#include "tests/install/Programs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace Programs {

Outcome run(const QString &program, const QStringList &arguments, const QString &workingDir,
            const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(workingDir.isEmpty() ? QDir::tempPath() : workingDir);
    process.start(program, arguments);
    // lintian reads the whole package: give it time on a busy machine.
    if (!process.waitForFinished(240000)) {
        // Reached on a timeout and also when the program could not be started; both give -1. The
        // second wait lets the killed process end before its QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        return {-1, (program + " did not end").toStdString()};
    }
    // An exit code means nothing after a crash, so -2 marks that case, apart from the -1 above.
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    return {exitCode, process.readAll().toStdString()};
}

QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

QString copyOfExample(const QString &exampleDir, const QString &folder)
{
    const QDir example(exampleDir);
    for (const QString &name : example.entryList(QDir::Files))
        QFile::copy(example.filePath(name), QDir(folder).filePath(name));
    return QDir(folder).filePath(QStringLiteral("menu.zlk"));
}

Outcome openExampleUntilFirstPaint(const QString &zelkor, const QString &exampleDir)
{
    // Deleted with its contents on return, by which time run has seen the program end.
    QTemporaryDir work;
    const QString scheme = copyOfExample(exampleDir, work.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ZELKOR_EXIT_AT_FIRST_PAINT"), QStringLiteral("1"));
    return run(zelkor, {scheme}, work.path(), environment);
}

} // namespace Programs
