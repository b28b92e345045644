/*
 * Reads a font's 'cmap' table and turns the Unicode subtables it finds into the set of characters
 * that have glyphs. CmapCharacters scans the encoding records, keeps the first format 12 and the
 * first format 4 subtable, and reads only one of them, preferring format 12. Every read goes
 * through Read, so a short or damaged table yields zeros instead of reading past the data.
 */
#include "cmap_characters.h"

#include <QtEndian>
#include <algorithm>

namespace {

constexpr quint16 kUnicodePlatform = 0;
constexpr quint16 kWindowsPlatform = 3;
constexpr quint16 kWindowsBasicPlane = 1;
constexpr quint16 kWindowsEveryPlane = 10;
constexpr char32_t kLastCharacter = 0x10FFFF;

template <typename Number>
Number Read(const QByteArray& data, qsizetype at) {
    // Reading past either end gives 0, which callers meet as an empty count, a glyph 0 or an
    // unknown format.
    if (at < 0 || at + qsizetype(sizeof(Number)) > data.size()) return 0;
    return qFromBigEndian<Number>(reinterpret_cast<const uchar*>(data.constData() + at));
}

// Format 4: segments of the basic plane; a character is mapped unless its glyph is 0.
void ReadFormat4(const QByteArray& cmap, qsizetype table, CharacterRanges& ranges) {
    // The header stores twice the segment count, and the four parallel arrays of end codes, start
    // codes, deltas and range offsets follow, with a two-byte pad after the end codes.
    const qsizetype segments = Read<quint16>(cmap, table + 6) / 2;
    const qsizetype ends = table + 14;
    const qsizetype starts = ends + segments * 2 + 2;
    const qsizetype deltas = starts + segments * 2;
    const qsizetype offsets = deltas + segments * 2;
    // If the last array does not fit, no segment is read at all.
    if (offsets + segments * 2 > cmap.size()) return;
    for (qsizetype s = 0; s < segments; ++s) {
        const quint16 first = Read<quint16>(cmap, starts + s * 2);
        const quint16 last = Read<quint16>(cmap, ends + s * 2);
        const quint16 delta = Read<quint16>(cmap, deltas + s * 2);
        const qsizetype offsetAt = offsets + s * 2;
        const quint16 offset = Read<quint16>(cmap, offsetAt);
        // The closing segment that starts at 0xFFFF maps nothing.
        if (first > last || first == 0xFFFF) continue;
        if (offset == 0) {
            // Glyphs by adding the delta: only the character that lands on glyph 0 is
            // missing.
            const quint16 missing = quint16(-delta);
            if (missing < first || missing > last) {
                ranges.Add(first, last);
            } else {
                if (missing > first) ranges.Add(first, missing - 1);
                if (missing < last) ranges.Add(missing + 1, last);
            }
            continue;
        }
        // A 32-bit counter keeps a segment that ends at 0xFFFF from wrapping round forever. A
        // glyph entry is found at its offset from the range-offset word itself, and a nonzero
        // entry counts as mapped.
        for (quint32 c = first; c <= last; ++c) {
            const qsizetype glyphAt = offsetAt + offset + qsizetype(c - first) * 2;
            if (glyphAt + 2 > cmap.size()) break;
            if (Read<quint16>(cmap, glyphAt) != 0) ranges.Add(c, c);
        }
    }
}

// Format 12: groups of characters over every plane, each mapped to consecutive glyphs.
void ReadFormat12(const QByteArray& cmap, qsizetype table, CharacterRanges& ranges) {
    const qsizetype groups = Read<quint32>(cmap, table + 12);
    const qsizetype first = table + 16;
    // A group count larger than the remaining bytes can hold is taken as damage, so nothing is
    // read.
    if (groups < 0 || groups > (cmap.size() - first) / 12) return;
    for (qsizetype g = 0; g < groups; ++g) {
        const qsizetype group = first + g * 12;
        const char32_t start = Read<quint32>(cmap, group);
        // Ends past the last Unicode character are clamped to it.
        const char32_t end = std::min<char32_t>(Read<quint32>(cmap, group + 4), kLastCharacter);
        const quint32 glyph = Read<quint32>(cmap, group + 8);
        // A group that starts on glyph 0 does not map its first character.
        ranges.Add(glyph == 0 ? start + 1 : start, end);
    }
}

}  // namespace

CharacterRanges CmapCharacters(const QByteArray& cmap) {
    CharacterRanges ranges;
    const qsizetype count = Read<quint16>(cmap, 2);
    qsizetype basicPlane = -1;
    qsizetype everyPlane = -1;
    for (qsizetype i = 0; i < count; ++i) {
        // Each encoding record is eight bytes: platform, encoding and the subtable's offset from
        // the start of 'cmap'.
        const qsizetype record = 4 + i * 8;
        const quint16 platform = Read<quint16>(cmap, record);
        const quint16 encoding = Read<quint16>(cmap, record + 2);
        const qsizetype table = Read<quint32>(cmap, record + 4);
        // Any Unicode-platform encoding is accepted, but a Windows one only for the basic plane
        // (1) or every plane (10).
        if (platform != kUnicodePlatform && platform != kWindowsPlatform) continue;
        if (platform == kWindowsPlatform && encoding != kWindowsBasicPlane &&
            encoding != kWindowsEveryPlane)
            continue;
        const quint16 format = Read<quint16>(cmap, table);
        if (format == 12 && everyPlane < 0) everyPlane = table;
        if (format == 4 && basicPlane < 0) basicPlane = table;
    }
    if (everyPlane >= 0)
        ReadFormat12(cmap, everyPlane, ranges);
    else if (basicPlane >= 0)
        ReadFormat4(cmap, basicPlane, ranges);
    ranges.Finish();
    return ranges;
}
