#include "stand_in_fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <array>

namespace {

struct StandIn {
    const char* family;
    QStringList order;  // its stand-ins, then the faces nearest in kind, in the order tried
};

// Each style keeps a face of its own: seal (no free simplified seal script exists, so
// the most archaic-looking display Song, falling back to Song before Kai), grass,
// hard-pen running, signature brush (falling back to Kai), and for the two Latin styles
// a script face paired with a CJK face; each script face lends the other the Latin
// Extended and Vietnamese letters it lacks, before any CJK face's plainer Latin.
const std::array<StandIn, 7>& StandIns() {
    // Calligraphic Kai faces, then Song faces (Hanazono Mincho last: it has the rarest
    // characters of all, in a plain Song). AR PL faces count where they are installed.
    static const QStringList kKai = {"LXGW WenKai", "AR PL UKai CN"};
    static const QStringList kSong = {"Noto Serif CJK SC", "AR PL UMing CN", "HanaMinA",
                                      "HanaMinB"};
    static const QStringList kSeal =
        QStringList{"ZCOOL XiaoWei"} + kSong.mid(0, 2) + kKai + kSong.mid(2);
    static const std::array<StandIn, 7> table = {{
        {"方正小篆体", kSeal},
        {"方正黄草简体", QStringList{"Liu Jian Mao Cao"} + kKai + kSong},
        {"方正硬笔行书简体", QStringList{"Long Cang"} + kKai + kSong},
        {"琮翊签名体", QStringList{"Zhi Mang Xing"} + kKai + kSong},
        // Dancing Script with Ma Shan Zheng, Kaushan Script with LXGW WenKai.
        {"华文行楷",
         QStringList{"Dancing Script", "Kaushan Script", "Ma Shan Zheng"} + kKai + kSong},
        {"华文隶书", QStringList{"Kaushan Script", "Dancing Script"} + kKai + kSong},
        {"宋体", {"SimSun", "Noto Serif CJK SC", "AR PL UMing CN"}},
    }};
    return table;
}

const StandIn* Find(const QString& family) {
    for (const StandIn& standIn : StandIns())
        if (family == QString::fromUtf8(standIn.family)) return &standIn;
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
    const StandIn* standIn = Find(family);
    QStringList families{family};
    if (standIn != nullptr) families += standIn->order;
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
