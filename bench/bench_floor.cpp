#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The data and the size of the file on the disk, as QSaveFile syncs a file before it
// renames it.
int SyncData(int descriptor) {
#if defined(__linux__)
    return ::fdatasync(descriptor);
#else
    return ::fsync(descriptor);
#endif
}

// The physical floor of a save: the composite's 54 + 3 x 360 x 300 bytes copied into a
// buffer and written to a file, with nothing drawn, encoded or checked.
void BM_CopyAndWriteFloor(benchmark::State& state) {
    const std::vector<char> source(54 + 3 * 360 * 300, '\x5a');
    std::vector<char> buffer(source.size());
    QTemporaryDir folder;
    const QString path = folder.filePath("floor.bmp");
    for (auto _ : state) {
        std::memcpy(buffer.data(), source.data(), source.size());
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(buffer.data(), qint64(buffer.size()));
        file.close();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyAndWriteFloor)->Unit(benchmark::kMicrosecond);

// The floor of a save that keeps the old file until the new one is whole on the disk: the
// same bytes written to a temporary file beside the target, synced and renamed over it,
// then the folder synced so that the new name is on the disk too.
void BM_DurableAtomicSaveFloor(benchmark::State& state) {
    const std::vector<char> source(54 + 3 * 360 * 300, '\x5a');
    std::vector<char> buffer(source.size());
    QTemporaryDir folder;
    const QByteArray folderName = QFile::encodeName(folder.path());
    const QByteArray target = QFile::encodeName(folder.filePath("floor.bmp"));
    const QByteArray temporary = target + ".new";
    QFile(QString::fromLocal8Bit(target)).open(QIODevice::WriteOnly);  // a file to replace
    for (auto _ : state) {
        std::memcpy(buffer.data(), source.data(), source.size());
        QFile file(QString::fromLocal8Bit(temporary));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(buffer.data(), qint64(buffer.size()));
        file.flush();
        if (SyncData(file.handle()) != 0) {
            state.SkipWithError("the sync failed");
            break;
        }
        file.close();
        if (std::rename(temporary.constData(), target.constData()) != 0) {
            state.SkipWithError("rename failed");
            break;
        }
        const int descriptor = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY);
        const bool folderSynced = descriptor >= 0 && ::fsync(descriptor) == 0;
        if (descriptor >= 0) ::close(descriptor);
        if (!folderSynced) {
            state.SkipWithError("the folder's sync failed");
            break;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DurableAtomicSaveFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
