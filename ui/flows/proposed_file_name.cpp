#include "proposed_file_name.h"

#include <QTextBoundaryFinder>

#include "document_text.h"
#include "typed_save_path.h"

namespace {

// File systems take 255 bytes a name; the temporary file adds seven, and a title this
// long is read by its start anyway.
constexpr qsizetype kMostTitleBytes = 120;

// `text` cut at the last character's end (never inside a pair or before a mark) that
// keeps it within `most` bytes of UTF-8.
QString CutToBytes(const QString& text, qsizetype most) {
    if (text.toUtf8().size() <= most) return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (text.left(end).toUtf8().size() > most) break;
        kept = end;
    }
    return text.left(kept);
}

}  // namespace

QString ProposedFileName(const QString& title, const QString& suffix) {
    QString name = DocumentTitle(title, title.size());
    const QString refused = CharactersRefusedInNames() + u'/' + u'\\';
    for (QChar& c : name)
        if (refused.contains(c)) c = u'_';
    name = CutToBytes(name, kMostTitleBytes).trimmed();
    // A leading dot hides the file; trailing dots and spaces Windows drops.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    if (name.isEmpty()) name = QStringLiteral("签名");
    return name + u'.' + suffix;
}
