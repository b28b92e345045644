#include "file_output.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "durable_replace.h"
#include "save_failure_reason.h"
#include "temporary_name.h"

namespace {

// When this process began, near enough: a temporary file last written before it was left
// by an earlier run.
const QDateTime kProcessStart = QDateTime::currentDateTimeUtc();

// How often a new random temporary name is tried when the last one was taken.
constexpr int kNamingAttempts = 16;

// The file to replace: symbolic links followed, so the link stays and its file changes.
QString FinalTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

QString RandomPart() {
    static const QString kAlphabet =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString part;
    for (qsizetype i = 0; i < kTemporaryRandomLength; ++i)
        part += kAlphabet[QRandomGenerator::global()->bounded(int(kAlphabet.size()))];
    return part;
}

// A run killed between writing a temporary file and renaming it leaves the file behind;
// the next save of the same target removes it. One written since this process began may
// belong to a save still under way in another run, and is left alone.
void RemoveStaleTemporaries(const QString& folder, const QString& targetName) {
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        if (!IsTemporaryNameOf(entries.fileName(), targetName)) continue;
        const QFileInfo info = entries.fileInfo();
        if (info.isFile() && !info.isSymLink() && info.lastModified() < kProcessStart)
            QFile::remove(info.filePath());
    }
}

QString ReasonFor(const ReplaceOutcome& outcome) {
    const QString reason = SaveFailureReason(outcome.systemError, outcome.systemWords);
    if (outcome.failedAt != ReplaceOutcome::Step::SyncFolder) return reason;
    return QStringLiteral("新的图片已写入，但无法确认它已经保存到磁盘上：") + reason;
}

bool Fail(QString* reason, QString why) {
    if (reason != nullptr) *reason = std::move(why);
    return false;
}

}  // namespace

bool WriteBytesToFile(const Text& path, const QList<QByteArray>& parts, QString* reason) {
    if (path.IsEmpty()) return Fail(reason, QStringLiteral("没有给出文件路径。"));
    const QFileInfo target(FinalTarget(path.ToQString()));
    const QString folder = target.absolutePath();
    RemoveStaleTemporaries(folder, target.fileName());
    ReplaceOutcome outcome;
    for (int attempt = 0; attempt < kNamingAttempts; ++attempt) {
        const QString temporary = folder + u'/' + TemporaryNameFor(target.fileName(), RandomPart());
        outcome = WriteAndReplace(temporary, target.absoluteFilePath(), parts);
        const bool nameTaken =
            outcome.failedAt == ReplaceOutcome::Step::Create && outcome.systemError == EEXIST;
        if (!nameTaken) break;
    }
    return outcome.Succeeded() || Fail(reason, ReasonFor(outcome));
}

bool WriteBytesToFile(const Text& path, const QByteArray& bytes, QString* reason) {
    return WriteBytesToFile(path, QList<QByteArray>{bytes}, reason);
}
