/*
 * Finds the bundled font folder and registers its files. A prefetch can be started before the
 * application object exists, and registration then adds only the files that the prefetch did not
 * hand to the toolkit.
 */
#include "bundled_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#include "font_prefetch.h"

namespace {

constexpr char kFolderBesideProgram[] = "../share/glyphora/fonts";

}  // namespace

QString BundledFontFolder() {
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(kFolderBesideProgram);
}

void PrefetchBundledFonts() {
    // Uses ExecutableFolder because applicationDirPath needs an application object that does not
    // exist yet; an empty result starts no prefetch.
    const QString program = ExecutableFolder();
    if (!program.isEmpty()) StartFontPrefetch(QDir(program).absoluteFilePath(kFolderBesideProgram));
}

int RegisterBundledFonts() {
    const QDir folder(BundledFontFolder());
    const QStringList prefetched = FinishFontPrefetch(folder.path());
    // Files handed over count as loaded: 3 prefetched plus 2 of 2 others that register gives 5.
    int loaded = int(prefetched.size());
    for (const QString& name : folder.entryList({"*.ttf", "*.otf"}, QDir::Files, QDir::Name))
        if (!prefetched.contains(name))
            loaded += QFontDatabase::addApplicationFont(folder.filePath(name)) >= 0;
    return loaded;
}
