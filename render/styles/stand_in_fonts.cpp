#include "stand_in_fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>

#include "style_table.h"

namespace {

// Calligraphic Kai faces, then Song faces (Hanazono Mincho last: it has the rarest
// characters of all, in a plain Song). AR PL faces count where they are installed.
const QStringList kKai = {"LXGW WenKai", "AR PL UKai CN"};
const QStringList kSong = {"Noto Serif CJK SC", "AR PL UMing CN"};
const QStringList kRarest = {"HanaMinA", "HanaMinB"};

QStringList NearestInKind(NearestFaces nearest) {
    switch (nearest) {
        case NearestFaces::KaiFirst:
            return kKai + kSong + kRarest;
        case NearestFaces::SongFirst:
            return kSong + kKai + kRarest;
        case NearestFaces::None:
            break;
    }
    return {};
}

// The faces of the styles and the labels, each by its family.
const FaceOrder* Find(const QString& family) {
    if (family == QString::fromUtf8(kLabelFaces.family)) return &kLabelFaces;
    for (const SignatureStyle& style : kStyleTable)
        if (family == QString::fromUtf8(style.faces.family)) return &style.faces;
    return nullptr;
}

FamilyPresence presence = nullptr;

// The lists made so far: a preview asks for the same few for every board. Forgotten when
// the application's fonts change, which may change what is installed.
QHash<QString, QStringList>& MadeLists() {
    static QHash<QString, QStringList> lists;
    static bool watching = false;
    if (!watching && qGuiApp != nullptr) {
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { lists.clear(); });
        watching = true;
    }
    if (!watching) lists.clear();
    return lists;
}

QStringList MakeList(const QString& family) {
    QStringList families{family};
    if (const FaceOrder* order = Find(family)) {
        for (const char* standIn : order->standIns)
            if (standIn != nullptr) families << QString::fromUtf8(standIn);
        families += NearestInKind(order->nearest);
    }
    families.removeDuplicates();
    if (presence == nullptr) return families;
    // A family the application substitutes brings its substitutes with it, so it counts.
    const QStringList substituted = QFont::substitutions();
    const auto mayBeFound = [&](const QString& name) {
        return presence(name) || substituted.contains(name, Qt::CaseInsensitive);
    };
    if (mayBeFound(families.first())) return families;
    for (const QString& name : families.mid(1))
        if (mayBeFound(name)) return QStringList{name} + families.mid(1);
    return families;
}

}  // namespace

void PutFoundFamilyFirst(FamilyPresence mayBeInstalled) {
    presence = mayBeInstalled;
    MadeLists().clear();
}

QStringList FamilyWithStandIns(const QString& family) {
    QHash<QString, QStringList>& lists = MadeLists();
    const auto made = lists.constFind(family);
    if (made != lists.cend()) return *made;
    return *lists.insert(family, MakeList(family));
}
