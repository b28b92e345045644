#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The built program started as its own process on the test's X server and driven as a
// user drives it: keys and clicks through xdotool, what it shows from the screen.
class ProgramUnderTest {
  public:
    explicit ProgramUnderTest(QString program, QStringList arguments = {});
    ~ProgramUnderTest();

    // Sets a variable of the program's environment; call it before Start.
    void SetEnvironment(const QString& name, const QString& value);
    // Runs the program in `home` instead of a fresh home of its own, as a later run of
    // the same user; call it before Start.
    void SetHome(const QString& home) { homeOverride_ = home; }

    // Starts the program and waits until a window titled exactly `title` is shown and
    // the program has handled its showing (see Sync).
    bool Start(const QString& title = QStringLiteral("Glyphora  v3.0 官方正式版"));
    // The X window id of the shown window titled exactly `title`, or 0; synced as Start.
    unsigned long WaitForWindow(const QString& title, int timeoutMs = 15000) const;
    // The ids of the shown windows titled exactly `title`, now.
    QStringList WindowsTitled(const QString& title) const;
    // Waits until no window titled exactly `title` is shown, then syncs.
    bool WaitForWindowGone(const QString& title, int timeoutMs = 15000) const;
    // Waits until exactly `count` windows titled exactly `title` are shown, then syncs, so
    // that the focus is where the program put it once they came or went.
    bool WaitForWindowsTitled(const QString& title, int count, int timeoutMs = 15000) const;
    // Waits until the program has handled every event the X server sent it so far: the
    // input below, the map and expose of a window (so it is painted and has taken the
    // focus it asks for). False when the program's window is gone or does not answer.
    bool Sync(int timeoutMs = 15000) const;
    // The window's client area on the screen.
    QRect ClientGeometry(unsigned long window) const;
    // Input as a user gives it; each returns once the program has handled it (Sync).
    void Key(const QString& keys) const;
    void Type(const QString& text) const;
    void Click(QPoint onScreen) const;
    // Asks the window to close, as its close box does, and syncs.
    void Close(unsigned long window) const;
    QImage Screenshot() const;

    bool WaitForExit(int timeoutMs = 15000);
    // Whether the process still runs, having handled everything sent to it so far (Sync).
    bool RunsOn() const { return Sync() && process_.state() == QProcess::Running; }
    int ExitCode() const { return process_.exitCode(); }
    qint64 ProcessId() const { return process_.processId(); }
    QByteArray StandardOutput() { return process_.readAllStandardOutput(); }
    QByteArray StandardError() { return process_.readAllStandardError(); }
    QString Home() const { return homeOverride_.isEmpty() ? home_.path() : homeOverride_; }

  private:
    QString program_;
    QStringList arguments_;
    QTemporaryDir home_;
    QString homeOverride_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess process_;
    // The first window found: it lives as long as the program and answers Sync.
    mutable unsigned long window_ = 0;
};

// Runs xdotool with the arguments; returns its standard output.
QString Xdotool(const QStringList& arguments);
// The value of one property of an X window as xprop prints it after "=" or ":", or empty
// when the window does not have it.
QString WindowProperty(unsigned long window, const QString& property);
