#include "style_table.h"

// Each style keeps a face of its own: seal (no free simplified seal script exists, so
// the most archaic-looking display Song), grass, hard-pen running, signature brush, and
// for the two Latin styles a script face paired with a CJK face; each script face lends
// the other the Latin Extended and Vietnamese letters it lacks, before any CJK face's
// plainer Latin.
// clang-format off
const std::array<SignatureStyle, 6> kStyleTable = {{
    {"篆体签", {"方正小篆体",       {"ZCOOL XiaoWei"},                                     NearestFaces::SongFirst}, NameSource::ChineseName, 36},
    {"草书签", {"方正黄草简体",     {"Liu Jian Mao Cao"},                                  NearestFaces::KaiFirst},  NameSource::ChineseName, 36},
    {"行书签", {"方正硬笔行书简体", {"Long Cang"},                                         NearestFaces::KaiFirst},  NameSource::ChineseName, 36},
    {"艺术签", {"琮翊签名体",       {"Zhi Mang Xing"},                                     NearestFaces::KaiFirst},  NameSource::ChineseName, 36},
    {"英文签", {"华文行楷",         {"Dancing Script", "Kaushan Script", "Ma Shan Zheng"}, NearestFaces::KaiFirst},  NameSource::LatinName,   28},
    {"英文签", {"华文隶书",         {"Kaushan Script", "Dancing Script"},                  NearestFaces::KaiFirst},  NameSource::LatinName,   28},
}};

const FaceOrder kLabelFaces = {"宋体", {"SimSun", "Noto Serif CJK SC", "AR PL UMing CN"}, NearestFaces::None};
// clang-format on
