#pragma once

#include <QProcess>

#include <functional>

/// One of the built programs as a process of its own, in the test's program folder and without a display.
/// The test's servers go on answering while it is waited for.
class Program {
public:
    explicit Program(const QString& name);
    ~Program();

    /// -1 for a crash, or if it does not end.
    int exitCode();
    /// Whether the condition came to hold while the program was running.
    bool runsUntil(const std::function<bool()>& condition);
    bool hasOpen(const QString& file) const;
    QString errors() { return process.readAllStandardError(); }

private:
    QProcess process;
};
