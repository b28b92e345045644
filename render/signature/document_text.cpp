#include "document_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

bool AllowedInXml(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

QString DocumentTitle(const QString& text, qsizetype most) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kept.append(unit);
            kept.append(text[++i]);
            continue;
        }
        // A lone half of a pair is no character.
        if (unit.isSurrogate() || !AllowedInXml(unit.unicode())) continue;
        kept.append(unit);
    }
    kept = kept.simplified();
    if (kept.size() <= most) return kept;
    // Cut where a reader's character ends: never inside a surrogate pair or before a mark.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, kept);
    characters.setPosition(int(most));
    if (!characters.isAtBoundary()) characters.toPreviousBoundary();
    return kept.left(std::max<qsizetype>(0, characters.position())).trimmed();
}

QString XmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}
