#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// Runs a tool to its end (at most a minute) and returns its standard output; `exitCode`,
// where given, gets its exit status, or -1 when it did not end normally.
inline QByteArray RunTool(const QString& tool, const QStringList& arguments,
                          int* exitCode = nullptr) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(60000);
    if (exitCode != nullptr)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}
