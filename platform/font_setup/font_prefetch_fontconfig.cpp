#include <fontconfig/fontconfig.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <future>
#include <utility>
#include <vector>

#include "font_prefetch.h"

namespace {

// One font file as fontconfig describes it: a pattern per face in the file.
struct FaceFile {
    QString name;
    std::vector<FcPattern*> patterns;
    QStringList families;
};

// What the second thread read. Patterns not handed to fontconfig are freed with it.
struct Prefetched {
    QString folder;
    std::vector<FaceFile> files;

    Prefetched() = default;
    Prefetched(Prefetched&& other) noexcept
        : folder(std::move(other.folder)), files(std::exchange(other.files, {})) {}
    Prefetched& operator=(Prefetched&&) = delete;
    ~Prefetched() {
        for (const FaceFile& file : files)
            for (FcPattern* pattern : file.patterns)
                if (pattern != nullptr) FcPatternDestroy(pattern);
    }
};

std::future<Prefetched> pending;

QString FamilyOf(const FcPattern* pattern) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch) return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

// Runs on the second thread. FcInit loads the configuration and the caches of the
// system's fonts once for the process (the toolkit finds it loaded); each face is
// described as the toolkit's own registration would describe it, into patterns that
// belong to no configuration yet.
Prefetched Read(const QString& folder) {
    FcInit();
    Prefetched read;
    read.folder = folder;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({"*.ttf", "*.otf"}, QDir::Files, QDir::Name)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        FaceFile file{name, {}, {}};
        int count = 1;
        for (int id = 0; id < count; ++id) {
            FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.constData()),
                                                 unsigned(id), nullptr, &count);
            if (pattern == nullptr) break;
            file.patterns.push_back(pattern);
            file.families << FamilyOf(pattern);
        }
        if (!file.patterns.empty()) read.files.push_back(std::move(file));
    }
    return read;
}

// The set of faces the process adds to the system's. It exists only once a face was
// added; adding a file that does not exist makes it, as the toolkit does.
FcFontSet* ApplicationFontSet() {
    FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
    if (set == nullptr) {
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(":/non-existent"));
        set = FcConfigGetFonts(nullptr, FcSetApplication);
    }
    return set;
}

}  // namespace

QString ExecutableFolder() {
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}

void StartFontPrefetch(const QString& folder) {
    if (pending.valid()) return;
    pending = std::async(std::launch::async, Read, folder);
}

QStringList FinishFontPrefetch(const QString& folder) {
    if (!pending.valid()) return {};
    Prefetched read = pending.get();
    if (QDir(read.folder).canonicalPath() != QDir(folder).canonicalPath()) return {};
    FcFontSet* set = ApplicationFontSet();
    if (set == nullptr) return {};
    for (FaceFile& file : read.files)
        for (FcPattern*& pattern : file.patterns)
            if (FcFontSetAdd(set, pattern)) pattern = nullptr;  // the set owns it now
    // The toolkit lists the system's families, these among them, when a font is first
    // needed. If it listed them earlier, it does not know these faces, and the caller
    // registers those files through it.
    const QStringList known = QFontDatabase::families();
    QStringList handedOver;
    for (const FaceFile& file : read.files) {
        bool added = true;
        for (const FcPattern* pattern : file.patterns)
            added = added && pattern == nullptr;
        bool listed = true;
        for (const QString& family : file.families)
            listed = listed && known.contains(family);
        if (added && listed) handedOver << file.name;
    }
    return handedOver;
}
