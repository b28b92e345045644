// Where the system's file calls are not POSIX, the toolkit's own atomic save does the
// steps: it writes its own temporary file, syncs it and renames it over the target. It
// gives no error numbers, and cannot sync the folder.
#include <QSaveFile>

#include "durable_replace.h"

namespace {

ReplaceOutcome Failed(ReplaceOutcome::Step step, const QSaveFile& file) {
    return {step, 0, file.errorString()};
}

// A device may take only part of a write (a disk that fills within it) without an error;
// writing the rest again brings the error and the system's words for it.
bool WriteWhole(QSaveFile& file, const QByteArray& part) {
    qint64 written = 0;
    while (written < part.size()) {
        const qint64 now = file.write(part.constData() + written, part.size() - written);
        if (now <= 0) return false;
        written += now;
    }
    return true;
}

}  // namespace

ReplaceOutcome WriteAndReplace(const QString& /*temporary*/, const QString& target,
                               const QList<QByteArray>& parts) {
    using Step = ReplaceOutcome::Step;
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Failed(Step::Create, file);
    for (const QByteArray& part : parts) {
        if (!WriteWhole(file, part)) {
            const ReplaceOutcome outcome = Failed(Step::Write, file);
            file.cancelWriting();
            file.commit();
            return outcome;
        }
    }
    if (!file.commit()) return Failed(Step::Replace, file);
    return {};
}
