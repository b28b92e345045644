#include "stand_in_fonts.h"

#include <QFont>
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

// A family the application substitutes brings its substitutes with it, so it stays.
bool MayBeFound(const QString& family) {
    return presence(family) || !QFont::substitutes(family).isEmpty();
}

}  // namespace

void LeaveOutMissingFamilies(FamilyPresence mayBeInstalled) {
    presence = mayBeInstalled;
}

QStringList FamilyWithStandIns(const QString& family) {
    const StandIn* standIn = Find(family);
    QStringList families{family};
    if (standIn != nullptr) families += standIn->order;
    families.removeDuplicates();
    if (presence == nullptr) return families;
    QStringList found;
    for (const QString& name : families)
        if (MayBeFound(name)) found << name;
    return found.isEmpty() ? families : found;
}
