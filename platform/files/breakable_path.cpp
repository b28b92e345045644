/*
 * Prepares file paths for display. WithLineBreaks lets a label wrap a long path, and
 * CutInTheMiddle shortens one around an ellipsis. Both count whole user-visible characters from
 * Characters, so a character made of several code units is never split.
 */
#include "breakable_path.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace {

// Marks a place where a line may break without drawing anything.
constexpr QChar kZeroWidthSpace(0x200B);

// The whole characters of a text, each as the text it is made of.
QList<QStringView> Characters(const QString& text) {
    QList<QStringView> characters;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // toNextBoundary returns -1 once the last boundary has been passed, which ends the loop.
    for (qsizetype end = boundaries.toNextBoundary(); end != -1;
         end = boundaries.toNextBoundary()) {
        characters.append(QStringView(text).mid(start, end - start));
        start = end;
    }
    return characters;
}

bool IsSeparator(QStringView character) {
    return character == QStringView(u"/") || character == QStringView(u"\\");
}

}  // namespace

QString WithLineBreaks(const QString& path, int run) {
    QString broken;
    int unbroken = 0;
    for (const QStringView character : Characters(path)) {
        broken += character;
        // The counter only advances when the character is not a separator. With run 3, "abcdef"
        // gets a zero-width space after the "c" and after the "f". With a run of zero or less,
        // breaks come only after separators.
        const bool breakHere = IsSeparator(character) || ++unbroken == run;
        if (breakHere) {
            broken += kZeroWidthSpace;
            unbroken = 0;
        }
    }
    return broken;
}

QString CutInTheMiddle(const QString& path, qsizetype keep) {
    const QList<QStringView> characters = Characters(path);
    if (characters.size() <= keep) return path;
    // More of the end, where the file's name is.
    const qsizetype tail = keep * 2 / 3;
    const qsizetype head = keep - tail;
    QString cut;
    for (qsizetype i = 0; i < head; ++i)
        cut += characters[i];
    cut += u'…';
    for (qsizetype i = characters.size() - tail; i < characters.size(); ++i)
        cut += characters[i];
    return cut;
}
