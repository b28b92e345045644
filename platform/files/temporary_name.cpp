/*
 * Builds and recognises the names of temporary save files. The stem is the target's name, unless
 * that name, the mark and the random part together would pass kLongestFileName bytes. In that case
 * the stem is a prefix cut at a grapheme boundary, followed by "~" and eight hex digits of the
 * name's SHA-256 digest. Recognition rebuilds the same stem and checks that the rest is the random
 * part.
 */
#include "temporary_name.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTextBoundaryFinder>

namespace {

const QString kMark = QStringLiteral(".glyphora-");

// Counts the bytes QFile::encodeName gives, not UTF-16 units, so a character that takes several
// bytes counts for each of them.
qsizetype StoredLength(const QString& name) {
    return QFile::encodeName(name).size();
}

// Everything of the temporary name but its random part.
QString StemFor(const QString& targetName) {
    // With the ten-character mark and six random characters, this leaves 255 - 10 - 6 = 239 bytes
    // for the stem.
    const qsizetype room = kLongestFileName - kMark.size() - kTemporaryRandomLength;
    if (StoredLength(targetName) <= room) return targetName;
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(targetName), QCryptographicHash::Sha256)
            .toHex()
            .left(8));
    const QString tail = QStringLiteral("~") + digest;
    // Cut between whole characters (graphemes), so no character is split or loses a mark.
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, targetName);
    qsizetype cut = 0;
    // Keeps the longest whole-grapheme prefix that still fits with the tail; if even the first
    // grapheme is too long, cut stays 0 and the stem is the tail alone.
    for (qsizetype next = boundaries.toNextBoundary(); next != -1;
         next = boundaries.toNextBoundary()) {
        if (StoredLength(targetName.left(next) + tail) > room) break;
        cut = next;
    }
    return targetName.left(cut) + tail;
}

bool IsRandomPart(QStringView part) {
    // The length must match exactly, so a longer remainder, such as a second mark, is not taken
    // for a random part.
    if (part.size() != kTemporaryRandomLength) return false;
    for (const QChar c : part)
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
    return true;
}

}  // namespace

QString TemporaryNameFor(const QString& targetName, const QString& random) {
    return StemFor(targetName) + kMark + random;
}

bool IsTemporaryNameOf(const QString& entryName, const QString& targetName) {
    const QString start = StemFor(targetName) + kMark;
    return entryName.startsWith(start) && IsRandomPart(QStringView(entryName).mid(start.size()));
}
