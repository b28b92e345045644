#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

// How a name seal is to look: the choices of the seal window.
enum class SealFill { None, Yin, ZhiYin };      // 无, 印, 之印 after the name
enum class SealCarving { RedText, WhiteText };  // 朱文: red characters; 白文: cut out of red
enum class SealShape { Square, Round, Oval };

struct SealDesign {
    QString text;  // one to four characters; more are cut, whitespace is dropped
    SealFill fill = SealFill::None;
    SealCarving carving = SealCarving::RedText;
    SealShape shape = SealShape::Square;
    QString family;            // one of SealFaces(); empty: the first
    int borderPercent = 6;     // of the printed side
    int wearPercent = 0;       // 0: a new seal; 100: much worn
    quint32 wearPattern = 1;   // the same number always wears the same way
    QColor colour;             // invalid: kVermilionInk
    int sideMillimetres = 20;  // the printed height (and width, but for an oval)
};

inline constexpr int kMostSealCharacters = 4;
inline constexpr int kSmallestSealMillimetres = 10;
inline constexpr int kLargestSealMillimetres = 40;
inline constexpr int kThickestSealBorderPercent = 15;
inline constexpr int kMostSealWearPercent = 100;
// 朱红: the red of seal paste.
inline const QColor kVermilionInk = QColor(0xD2, 0x2B, 0x1E);

// A face offered for seals: its family (drawn with its stand-ins) and the name shown.
struct SealFace {
    const char* family;
    const char* label;
};
// The program's Chinese faces: the seal style's own first, the other styles' faces, then
// the Kai and Song faces that stand behind them.
const std::array<SealFace, 7>& SealFaces();

// The characters of `text` as a reader counts them (a base with its marks, a surrogate
// pair as one), whitespace left out.
QStringList SealCharacters(const QString& text);
// The characters carved: the text's first four, then as much of the fill as still fits
// (印 alone where 之印 would make five).
QStringList CarvedCharacters(const SealDesign& design);

// The design with every number in its range and the face and colour filled in.
SealDesign ValidSeal(const SealDesign& design);
// The font the characters are cut from, unhinted, at a large em; they are scaled to
// their cells afterwards.
QFont SealFontFor(const SealDesign& design);
