/*
 * Runs external Linux tools as child processes through Run. Run waits up to 10 seconds for the
 * start and 30 seconds for the end, and gives -1 for a timeout or a crash, else the exit code.
 * SmallDisk mounts a tmpfs in its constructor and unmounts it in its destructor only when the
 * mount succeeded. RunUnprivileged and RunUnderStrace only build command lines for setpriv and
 * strace.
 */
#include "linux_faults.h"

#include <unistd.h>
#include <QProcess>
#include <QStandardPaths>

namespace {

int Run(const QString& program, const QStringList& arguments, QString* output,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(30000)) return -1;
    if (process.exitStatus() != QProcess::NormalExit) return -1;
    // Only standard output is kept; it is read after the process has finished.
    if (output != nullptr) *output = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitCode();
}

}  // namespace

bool RunningAsSuperuser() {
    return geteuid() == 0;
}

SmallDisk::SmallDisk(const QString& folder, qint64 bytes) : folder_(folder) {
    if (!RunningAsSuperuser()) {
        whyNot_ = QStringLiteral("mounting a tmpfs needs the superuser");
        return;
    }
    // The size is in bytes: 1048576 gives "size=1048576,mode=0755".
    const QString options = QStringLiteral("size=%1,mode=0755").arg(bytes);
    mounted_ = Run("mount", {"-t", "tmpfs", "-o", options, "tmpfs", folder_}, nullptr) == 0;
    if (!mounted_) whyNot_ = QStringLiteral("mount -t tmpfs failed here");
}

SmallDisk::~SmallDisk() {
    if (mounted_) Run("umount", {folder_}, nullptr);
}

bool SmallDisk::MakeReadOnly() {
    return mounted_ && Run("mount", {"-o", "remount,ro", folder_}, nullptr) == 0;
}

int RunUnprivileged(const QString& program, const QStringList& arguments, QString* output) {
    const QString id = QString::number(kUnprivilegedId);
    return Run("setpriv",
               QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", program} + arguments,
               output);
}

int RunUnderStrace(const QStringList& options, const QString& program, const QStringList& arguments,
                   QString* output, const QProcessEnvironment& environment) {
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty()) return -1;
    // "--" ends strace's own options, so the program's arguments reach the program even when they
    // start with a dash.
    return Run(strace, options + QStringList{"--", program} + arguments, output, environment);
}
