/*
 * Turns a seal design into what the cutting code needs: the faces offered, the text split into
 * characters as a reader counts them, the characters carved with their fill, a copy of the design
 * with every value brought into range, and the font to cut from. SealFontFor builds its font from
 * ValidSeal's result, so a family outside the face table becomes the first face before any font is
 * made.
 */
#include "seal_design.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "stand_in_fonts.h"

namespace {

// Pixel size the characters are outlined at; FittedInto later scales each one to its cell, so this
// only sets how finely the outline is drawn.
constexpr int kCuttingEm = 256;

}  // namespace

const std::array<SealFace, 7>& SealFaces() {
    // The style table's Chinese faces in its order (the seal style's first), the first
    // English style's face, whose stand-in has a Chinese brush face, then the installed
    // Kai and Song.
    static const std::array<SealFace, 7> faces = {{
        {"方正小篆体", "篆体（方正小篆体）"},
        {"方正黄草简体", "草书（方正黄草简体）"},
        {"方正硬笔行书简体", "行书（方正硬笔行书简体）"},
        {"琮翊签名体", "签名体（琮翊签名体）"},
        {"华文行楷", "行楷（华文行楷）"},
        {"LXGW WenKai", "楷体（霞鹜文楷）"},
        {"Noto Serif CJK SC", "宋体（思源宋体）"},
    }};
    return faces;
}

QStringList SealCharacters(const QString& text) {
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    // On empty text there is no boundary past 0, so the loop never runs and the list stays empty.
    for (int end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const QString character = text.mid(start, end - start);
        // Graphemes that are only whitespace are dropped, so "张 三" gives two characters, not
        // three.
        if (!character.trimmed().isEmpty()) characters.append(character);
        start = end;
    }
    return characters;
}

QStringList CarvedCharacters(const SealDesign& design) {
    // The text is cut to kMostSealCharacters before the fill is looked at, so the name always wins
    // over the fill.
    QStringList carved = SealCharacters(design.text).mid(0, kMostSealCharacters);
    if (carved.isEmpty()) return carved;
    QStringList fill;
    if (design.fill == SealFill::ZhiYin) fill = {QStringLiteral("之"), QStringLiteral("印")};
    if (design.fill == SealFill::Yin) fill = {QStringLiteral("印")};
    // Example: three characters with ZhiYin make 3 + 2 = 5, so 之 is removed and 印 stays; four
    // characters remove both.
    while (carved.size() + fill.size() > kMostSealCharacters)
        fill.removeFirst();
    return carved + fill;
}

SealDesign ValidSeal(const SealDesign& design) {
    SealDesign valid = design;
    valid.borderPercent = std::clamp(design.borderPercent, 0, kThickestSealBorderPercent);
    valid.wearPercent = std::clamp(design.wearPercent, 0, kMostSealWearPercent);
    valid.sideMillimetres =
        std::clamp(design.sideMillimetres, kSmallestSealMillimetres, kLargestSealMillimetres);
    if (!valid.colour.isValid()) valid.colour = kVermilionInk;
    const auto& faces = SealFaces();
    // An empty family or one not in the table fails every comparison, and the seal style's face,
    // first in the table, is used.
    const bool offered = std::any_of(faces.begin(), faces.end(), [&](const SealFace& face) {
        return valid.family == QString::fromUtf8(face.family);
    });
    if (!offered) valid.family = QString::fromUtf8(faces.front().family);
    return valid;
}

QFont SealFontFor(const SealDesign& design) {
    QFont font;
    font.setFamilies(FamilyWithStandIns(ValidSeal(design).family));
    font.setPixelSize(kCuttingEm);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}
