#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QSet>

#include "installed_families.h"

namespace {

// Every family name, in every language, of every face fontconfig knows; lower-cased, as
// the toolkit compares family names without case.
QSet<QString> ReadFamilyNames() {
    QSet<QString> names;
    FcPattern* all = FcPatternCreate();
    FcObjectSet* family = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (FcFontSet* faces = FcFontList(nullptr, all, family)) {
        for (int i = 0; i < faces->nfont; ++i) {
            FcChar8* name = nullptr;
            for (int n = 0;
                 FcPatternGetString(faces->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
                names.insert(QString::fromUtf8(reinterpret_cast<const char*>(name)).toLower());
        }
        FcFontSetDestroy(faces);
    }
    FcObjectSetDestroy(family);
    FcPatternDestroy(all);
    return names;
}

// The names, read again after the application's fonts change.
const QSet<QString>& FamilyNames() {
    static QSet<QString> names;
    static bool stale = true;
    static bool watching = false;
    if (!watching && qGuiApp != nullptr) {
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { stale = true; });
        watching = true;
    }
    if (stale) {
        names = ReadFamilyNames();
        stale = !watching;
    }
    return names;
}

}  // namespace

bool MayBeInstalledFamily(const QString& family) {
    return FamilyNames().contains(family.toLower()) || !QFontDatabase::styles(family).isEmpty();
}
