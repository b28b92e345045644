#include <fontconfig/fontconfig.h>

#include <QString>
#include <array>
#include <cstdlib>
#include <tuple>

#include "catalogue_coverage.h"

namespace {

// Chinese names by region, the first preferred: mainland, Singapore, Taiwan, Hong Kong,
// Macao.
constexpr std::array<const char*, 5> kChineseLanguages = {"zh-cn", "zh-sg", "zh-tw", "zh-hk",
                                                          "zh-mo"};

QString Utf8(const FcChar8* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

int IntegerOf(FcPattern* face, const char* object, int otherwise) {
    int value = otherwise;
    FcPatternGetInteger(face, object, 0, &value);
    return value;
}

// How far a face is from the one a plain font of its family draws with: upright first,
// then the weight and width nearest to regular. Smaller is nearer.
std::tuple<bool, int, int> DistanceFromRegular(FcPattern* face) {
    return {IntegerOf(face, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN,
            std::abs(IntegerOf(face, FC_WEIGHT, FC_WEIGHT_REGULAR) - FC_WEIGHT_REGULAR),
            std::abs(IntegerOf(face, FC_WIDTH, FC_WIDTH_NORMAL) - FC_WIDTH_NORMAL)};
}

QString ChineseNameOf(FcPattern* face, const QString& family) {
    std::size_t bestRank = kChineseLanguages.size();
    QString best;
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(face, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        FcChar8* language = nullptr;
        if (FcPatternGetString(face, FC_FAMILYLANG, n, &language) != FcResultMatch) continue;
        for (std::size_t rank = 0; rank < bestRank; ++rank) {
            if (FcStrCmpIgnoreCase(language,
                                   reinterpret_cast<const FcChar8*>(kChineseLanguages[rank])) != 0)
                continue;
            const QString chinese = Utf8(name).trimmed();
            if (chinese.isEmpty() || chinese.compare(family, Qt::CaseInsensitive) == 0) break;
            bestRank = rank;
            best = chinese;
            break;
        }
    }
    return best;
}

CharacterRanges RangesOf(const FcCharSet* characters) {
    CharacterRanges ranges;
    FcChar32 map[FC_CHARSET_MAP_SIZE];
    FcChar32 next = 0;
    for (FcChar32 page = FcCharSetFirstPage(characters, map, &next); page != FC_CHARSET_DONE;
         page = FcCharSetNextPage(characters, map, &next)) {
        for (int word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
            const FcChar32 bits = map[word];
            const char32_t first = page + FcChar32(word) * 32;
            if (bits == 0xFFFFFFFFu) {
                ranges.Add(first, first + 31);
                continue;
            }
            for (int bit = 0; bit < 32; ++bit)
                if ((bits >> bit) & 1u) ranges.Add(first + char32_t(bit), first + char32_t(bit));
        }
    }
    ranges.Finish();
    return ranges;
}

}  // namespace

FamilyCoverages ReadCatalogueCoverage() {
    FamilyCoverages coverages;
    FcPattern* all = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_SLANT, FC_WEIGHT, FC_WIDTH,
                                           FC_CHARSET, nullptr);
    FcFontSet* faces = FcFontList(nullptr, all, wanted);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(all);
    if (faces == nullptr) return coverages;

    // The face of each family nearest to regular. The toolkit names a family by the
    // face's first family name; the others are kept for names it lists otherwise.
    struct Nearest {
        FcPattern* face;
        std::tuple<bool, bool, int, int> distance;
    };
    QHash<QString, Nearest> nearest;
    for (int i = 0; i < faces->nfont; ++i) {
        FcPattern* face = faces->fonts[i];
        FcCharSet* characters = nullptr;
        if (FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) != FcResultMatch) continue;
        const auto [slanted, weight, width] = DistanceFromRegular(face);
        // Where families of one name come from several foundries, the toolkit names each
        // "family [foundry]".
        FcChar8* foundry = nullptr;
        const QString from = FcPatternGetString(face, FC_FOUNDRY, 0, &foundry) == FcResultMatch
                                 ? QStringLiteral(" [%1]").arg(Utf8(foundry)).toLower()
                                 : QString();
        FcChar8* name = nullptr;
        for (int n = 0; FcPatternGetString(face, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
            const Nearest candidate{face, {n > 0, slanted, weight, width}};
            const QString family = Utf8(name).toLower();
            for (const QString& key : {family, family + from}) {
                auto known = nearest.find(key);
                if (known == nearest.end())
                    nearest.insert(key, candidate);
                else if (candidate.distance < known->distance)
                    *known = candidate;
            }
        }
    }
    // A face under several names is read once; the lists share their data.
    QHash<FcPattern*, CharacterRanges> read;
    for (auto it = nearest.cbegin(); it != nearest.cend(); ++it) {
        auto ranges = read.find(it->face);
        if (ranges == read.end()) {
            FcCharSet* characters = nullptr;
            FcPatternGetCharSet(it->face, FC_CHARSET, 0, &characters);
            ranges = read.insert(it->face, RangesOf(characters));
        }
        coverages.insert(it.key(), {*ranges, ChineseNameOf(it->face, it.key())});
    }
    FcFontSetDestroy(faces);
    return coverages;
}
