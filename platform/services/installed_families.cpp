#include "installed_families.h"

#if defined(GLYPHORA_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>

namespace {

// Names compare as fontconfig compares them, ignoring case and blanks: at least as
// loosely as the toolkit's own match, so a name it could find is never left out.
QString Folded(const QString& family) {
    QString folded = family.toCaseFolded();
    folded.remove(QLatin1Char(' '));
    return folded;
}

// Every name of every face fontconfig lists, the system's and the application's (Qt
// registers the program's own faces there). One listing costs about what a single
// fallback look-up does, so it is kept until the toolkit's font database changes.
QSet<QString> ListFamilies() {
    QSet<QString> names;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* faces =
        pattern != nullptr && objects != nullptr ? FcFontList(nullptr, pattern, objects) : nullptr;
    for (int i = 0; faces != nullptr && i < faces->nfont; ++i) {
        FcChar8* name = nullptr;
        for (int k = 0; FcPatternGetString(faces->fonts[i], FC_FAMILY, k, &name) == FcResultMatch;
             ++k)
            names.insert(Folded(QString::fromUtf8(reinterpret_cast<const char*>(name))));
    }
    if (faces != nullptr) FcFontSetDestroy(faces);
    if (objects != nullptr) FcObjectSetDestroy(objects);
    if (pattern != nullptr) FcPatternDestroy(pattern);
    return names;
}

}  // namespace

bool FamilyMayBeInstalled(const QString& family) {
    static QSet<QString> names;
    static bool listed = false;
    static QPointer<QGuiApplication> watched;
    if (qApp != nullptr && watched != qApp) {
        // Added or removed application fonts, or a changed system set, renew the list;
        // so does a new application object, whose database starts afresh.
        QObject::connect(qApp, &QGuiApplication::fontDatabaseChanged, [] { listed = false; });
        watched = qApp;
        listed = false;
    }
    if (!listed) {
        // Removing an application font clears fontconfig's application faces until Qt
        // fills its database again and registers the rest anew; have it do so first.
        if (qApp != nullptr) QFontDatabase::families();
        names = ListFamilies();
        listed = !names.isEmpty();
        if (!listed) return true;  // fontconfig told nothing: leave every name in
    }
    return names.contains(Folded(family));
}

#else

bool FamilyMayBeInstalled(const QString&) {
    return true;
}

#endif
