#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "durable_replace.h"

namespace {

ReplaceOutcome Failed(ReplaceOutcome::Step step, int error) {
    return {step, error, QString::fromLocal8Bit(std::strerror(error))};
}

bool WriteAll(int descriptor, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t count = ::write(descriptor, data, size_t(left));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        // A regular file takes nothing only when there is no room left for it.
        if (count == 0) {
            errno = ENOSPC;
            return false;
        }
        data += count;
        left -= count;
    }
    return true;
}

// The file's data and size reach the disk; its times may follow later.
int SyncData(int descriptor) {
#if defined(__linux__)
    return ::fdatasync(descriptor);
#else
    return ::fsync(descriptor);
#endif
}

// Where the folder cannot be synced because its file system has nothing to sync for it
// (EINVAL), the rename is as durable as that file system makes anything.
int SyncFolder(const QByteArray& folder) {
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return errno;
    const int error = ::fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
    ::close(descriptor);
    return error;
}

// The permissions of the file being replaced, or -1 when there is none.
int ExistingMode(const QByteArray& target) {
    struct stat status {};
    if (::stat(target.constData(), &status) == 0 && S_ISREG(status.st_mode))
        return int(status.st_mode & 07777);
    return -1;
}

}  // namespace

ReplaceOutcome WriteAndReplace(const QString& temporary, const QString& target,
                               const QList<QByteArray>& parts) {
    using Step = ReplaceOutcome::Step;
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const QByteArray targetName = QFile::encodeName(target);
    // A file its owner made read-only is not replaced, although the folder would allow it.
    if (::access(targetName.constData(), W_OK) != 0 && errno != ENOENT)
        return Failed(Step::Create, errno);
    const int existingMode = ExistingMode(targetName);
    const int descriptor =
        ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return Failed(Step::Create, errno);
    // The umask applies to a new file only, not to one that takes an old file's place;
    // mostly the two agree, and the new file's inode is left as it is.
    struct stat created {};
    if (existingMode >= 0 && ::fstat(descriptor, &created) == 0 &&
        int(created.st_mode & 07777) != existingMode)
        ::fchmod(descriptor, mode_t(existingMode));

    bool written = true;
    for (const QByteArray& part : parts)
        if (!(written = WriteAll(descriptor, part))) break;
    if (written) written = SyncData(descriptor) == 0;
    const int writeError = errno;
    // A file system that writes on close (NFS) reports a failed write only there.
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        const int error = written ? errno : writeError;
        ::unlink(temporaryName.constData());
        return Failed(Step::Write, error);
    }
    if (std::rename(temporaryName.constData(), targetName.constData()) != 0) {
        const int error = errno;
        ::unlink(temporaryName.constData());
        return Failed(Step::Replace, error);
    }
    if (const int error = SyncFolder(QFile::encodeName(QFileInfo(target).absolutePath())))
        return Failed(Step::SyncFolder, error);
    return {};
}
