#include "name_families.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>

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

bool FaceHasAll(const QRawFont& face, const QList<char32_t>& characters) {
    if (!face.isValid() || characters.isEmpty()) return false;
    for (char32_t c : characters)
        if (!face.supportsCharacter(uint(c))) return false;
    return true;
}

struct Cache {
    QStringList families;  // the list the answers were made from
    QHash<QString, std::shared_ptr<const NameFamilies>> answers;
    QHash<QString, QString> chineseNames;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

QString ChineseNameOf(Cache& cache, const QString& family, const QRawFont& face) {
    auto known = cache.chineseNames.constFind(family);
    if (known != cache.chineseNames.constEnd()) return *known;
    const QString chinese = ChineseFamilyName(face.fontTable("name"), family);
    cache.chineseNames.insert(family, chinese);
    return chinese;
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
    return FaceHasAll(FaceOf(family), CharactersToWrite(name));
}

std::shared_ptr<const NameFamilies> FamiliesWritingName(const QString& name) {
    Cache& cache = TheCache();
    const QStringList families = QFontDatabase::families();
    if (families != cache.families) {
        cache = Cache();
        cache.families = families;
    }
    auto known = cache.answers.constFind(name);
    if (known != cache.answers.constEnd()) return *known;

    auto answer = std::make_shared<NameFamilies>();
    answer->name = name;
    const QList<char32_t> characters = CharactersToWrite(name);
    for (const QString& family : families) {
        if (QFontDatabase::isPrivateFamily(family)) continue;
        const QRawFont face = FaceOf(family);
        if (FaceHasAll(face, characters))
            answer->writing.append({family, ChineseNameOf(cache, family, face)});
        else
            ++answer->lacking;
    }
    cache.answers.insert(name, answer);
    return answer;
}
