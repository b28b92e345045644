/*
 * Makes a copy of an sfnt font whose directory entry for the 'name' table points to a newly built
 * name table appended at the end. The old table's bytes stay in the copy, but nothing refers to
 * them. FontWithFamily reads the table directory from the input: the table count at offset 4 and
 * 16-byte records after the 12-byte header. It then rewrites the offset and length fields of the
 * name record in the copy, at record offsets 8 and 12. NameTable builds a format 0 table of
 * Windows Unicode records with UTF-16BE strings.
 */
#include "font_renaming.h"

#include <QtEndian>

namespace {

quint32 Read32(const QByteArray& d, qsizetype at) {
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(d.constData() + at));
}
quint16 Read16(const QByteArray& d, qsizetype at) {
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(d.constData() + at));
}
void Append16(QByteArray& d, quint16 v) {
    d.append(char(v >> 8));
    d.append(char(v & 0xFF));
}
void Put32(QByteArray& d, qsizetype at, quint32 v) {
    qToBigEndian(v, reinterpret_cast<uchar*>(d.data() + at));
}

// Writes UTF-16 code units big-endian, so a character outside the BMP becomes its surrogate pair.
// For example, "Ab" gives 00 41 00 62.
QByteArray Utf16(const QString& text) {
    QByteArray utf16;
    for (QChar c : text)
        Append16(utf16, c.unicode());
    return utf16;
}

QByteArray NameTable(const QString& family, const QString& chineseFamily) {
    const QByteArray utf16 = Utf16(family);
    const QByteArray chinese = Utf16(chineseFamily.isEmpty() ? family : chineseFamily);
    // Family, subfamily, full name and typographic family, for English and Chinese.
    struct Record {
        quint16 language, id;
        QByteArray text;
    };
    const QByteArray regular = Utf16(QStringLiteral("Regular"));
    const Record records[] = {{0x0409, 1, utf16},   {0x0409, 2, regular}, {0x0409, 4, utf16},
                              {0x0804, 1, chinese}, {0x0804, 2, regular}, {0x0804, 4, chinese}};
    const quint16 count = sizeof(records) / sizeof(records[0]);
    QByteArray table;
    Append16(table, 0);
    Append16(table, count);
    // The strings start after the 6-byte header and the 12-byte records: with six records that is
    // 6 + 72 = 78.
    Append16(table, 6 + 12 * count);
    QByteArray strings;
    for (const Record& r : records) {
        Append16(table, 3);  // Windows
        Append16(table, 1);  // Unicode BMP
        Append16(table, r.language);
        Append16(table, r.id);
        Append16(table, quint16(r.text.size()));
        // Each string's offset is counted from the start of the string area, which is the strings'
        // size so far.
        Append16(table, quint16(strings.size()));
        strings += r.text;
    }
    return table + strings;
}

}  // namespace

QByteArray FontWithFamily(const QByteArray& sfnt, const QString& family,
                          const QString& chineseFamily) {
    // Anything shorter than the 12-byte header, or with fewer bytes than its table directory
    // needs, gives an empty result.
    if (sfnt.size() < 12) return {};
    const quint16 tables = Read16(sfnt, 4);
    if (sfnt.size() < 12 + 16 * qsizetype(tables)) return {};
    QByteArray font = sfnt;
    // Pads the copy to a multiple of 4 so the appended table starts on a 4-byte boundary. A size
    // of 1001 gets 3 zero bytes, and a size of 1000 gets none.
    font += QByteArray((4 - font.size() % 4) % 4, '\0');
    for (quint16 i = 0; i < tables; ++i) {
        const qsizetype record = 12 + 16 * qsizetype(i);
        // Reads the directory from the input, which has the same offsets as the copy because
        // padding was only appended.
        if (Read32(sfnt, record) != 0x6E616D65) continue;  // 'name'
        const QByteArray names = NameTable(family, chineseFamily);
        Put32(font, record + 8, quint32(font.size()));
        Put32(font, record + 12, quint32(names.size()));
        font += names;
        return font;
    }
    // A font without a name table gives an empty result.
    return {};
}
