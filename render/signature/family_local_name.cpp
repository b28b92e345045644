/*
 * Finds a font's Chinese family name in its 'name' table. It walks the name records, keeps the
 * best-ranked Windows record of a Chinese language, and gives it back only when it differs from
 * the given family.
 */
#include "family_local_name.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <climits>

namespace {

constexpr quint16 kWindowsPlatform = 3;
constexpr quint16 kFamilyId = 1;
constexpr quint16 kTypographicFamilyId = 16;
// Windows language ids of Chinese: mainland, Singapore, Taiwan, Hong Kong, Macao.
constexpr std::array<quint16, 5> kChineseLanguages = {0x0804, 0x1004, 0x0404, 0x0C04, 0x1404};

// No bounds check here: callers test the header, the records and each string's end before reading.
quint16 Read16(const QByteArray& data, qsizetype at) {
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(data.constData() + at));
}

QString Utf16BigEndian(const QByteArray& data, qsizetype at, qsizetype length) {
    QString text;
    // Each character is two bytes, and a stray odd byte at the end is dropped.
    for (qsizetype i = 0; i + 1 < length; i += 2)
        text.append(QChar(Read16(data, at + i)));
    return text;
}

}  // namespace

QString ChineseFamilyName(const QByteArray& nameTable, const QString& family) {
    constexpr qsizetype kHeader = 6;
    constexpr qsizetype kRecord = 12;
    if (nameTable.size() < kHeader) return {};
    const qsizetype count = Read16(nameTable, 2);
    const qsizetype strings = Read16(nameTable, 4);
    // Each record is twelve bytes: platform, encoding, language, name id, length and offset.
    if (nameTable.size() < kHeader + count * kRecord) return {};
    // The best record so far: a lower rank is a preferred language, then the typographic
    // family before the plain one.
    int bestRank = INT_MAX;
    QString best;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype record = kHeader + i * kRecord;
        const quint16 platform = Read16(nameTable, record);
        const quint16 language = Read16(nameTable, record + 4);
        const quint16 id = Read16(nameTable, record + 6);
        const qsizetype length = Read16(nameTable, record + 8);
        const qsizetype at = strings + Read16(nameTable, record + 10);
        if (platform != kWindowsPlatform || (id != kFamilyId && id != kTypographicFamilyId))
            continue;
        const auto found = std::find(kChineseLanguages.begin(), kChineseLanguages.end(), language);
        if (found == kChineseLanguages.end() || at + length > nameTable.size()) continue;
        // For example, a Taiwan typographic family ranks 4 and a mainland plain family ranks 1, so
        // the mainland one wins.
        const int rank = int(found - kChineseLanguages.begin()) * 2 + (id == kFamilyId ? 1 : 0);
        if (rank >= bestRank) continue;
        const QString name = Utf16BigEndian(nameTable, at, length).trimmed();
        // An empty name leaves the rank unchanged, so a later record of the same rank can still be
        // taken.
        if (name.isEmpty()) continue;
        bestRank = rank;
        best = name;
    }
    return best.compare(family, Qt::CaseInsensitive) == 0 ? QString() : best;
}
