#include "name_families.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>

#include "cmap_characters.h"
#include "family_coverage.h"
#include "family_local_name.h"

namespace {

// The face a design in this family is drawn with, on its own: a character it lacks is
// lacking, not found in another face.
QRawFont FaceOf(const QString& family) {
    QFont font;
    font.setFamilies({family});
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(12);
    return QRawFont::fromFont(font);
}

// A family the platform's catalogue does not know, read from its face once. The face is
// let go at once; only its characters and its Chinese name are kept.
FamilyCoverage CoverageFromFace(const QString& family) {
    const QRawFont face = FaceOf(family);
    if (!face.isValid()) return {};
    FamilyCoverage coverage{CmapCharacters(face.fontTable("cmap")),
                            ChineseFamilyName(face.fontTable("name"), family)};
    // A face with no such table (Type 1, bitmap) is asked character by character, over
    // the basic plane only.
    if (coverage.characters.IsEmpty()) {
        for (char32_t c = 1; c <= 0xFFFF; ++c)
            if (face.supportsCharacter(uint(c))) coverage.characters.Add(c, c);
        coverage.characters.Finish();
    }
    return coverage;
}

bool HasAll(const CharacterRanges& characters, const QList<char32_t>& wanted) {
    if (wanted.isEmpty()) return false;
    for (char32_t c : wanted)
        if (!characters.Has(c)) return false;
    return true;
}

// What is known of the families, for one list of them: read at the first ask after the
// list changes, never once per name or card.
struct Cache {
    QStringList families;  // the list the rest was made from
    bool catalogueRead = false;
    FamilyCoverages catalogue;  // what the platform's catalogue records
    FamilyCoverages fromFaces;  // families it does not know, by their names as asked
    QHash<QString, std::shared_ptr<const NameFamilies>> answers;
};

Cache& CurrentCache() {
    static Cache cache;
    const QStringList families = QFontDatabase::families();
    if (families != cache.families) {
        cache = Cache();
        cache.families = families;
    }
    if (!cache.catalogueRead) {
        if (FamilyCoverageReader read = TheFamilyCoverageReader()) cache.catalogue = read();
        cache.catalogueRead = true;
    }
    return cache;
}

const FamilyCoverage& CoverageOf(Cache& cache, const QString& family) {
    auto known = cache.catalogue.constFind(family.toLower());
    if (known != cache.catalogue.constEnd()) return *known;
    auto read = cache.fromFaces.constFind(family);
    if (read == cache.fromFaces.constEnd())
        read = cache.fromFaces.insert(family, CoverageFromFace(family));
    return *read;
}

}  // namespace

QList<char32_t> CharactersToWrite(const QString& name) {
    QList<char32_t> characters;
    for (char32_t c : name.toUcs4()) {
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format) continue;
        if (!characters.contains(c)) characters.append(c);
    }
    return characters;
}

bool FamilyWritesName(const QString& family, const QString& name) {
    return HasAll(CoverageOf(CurrentCache(), family).characters, CharactersToWrite(name));
}

std::shared_ptr<const NameFamilies> FamiliesWritingName(const QString& name) {
    Cache& cache = CurrentCache();
    auto known = cache.answers.constFind(name);
    if (known != cache.answers.constEnd()) return *known;

    auto answer = std::make_shared<NameFamilies>();
    answer->name = name;
    const QList<char32_t> characters = CharactersToWrite(name);
    for (const QString& family : cache.families) {
        if (QFontDatabase::isPrivateFamily(family)) continue;
        const FamilyCoverage& coverage = CoverageOf(cache, family);
        if (HasAll(coverage.characters, characters))
            answer->writing.append({family, coverage.chinese});
        else
            ++answer->lacking;
    }
    cache.answers.insert(name, answer);
    return answer;
}
