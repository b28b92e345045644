/*
 * Finds which font face draws each character by laying out that character alone with the given
 * font. FaceOf takes the raw font of the first glyph run that has a glyph other than 0, which is
 * the missing glyph, so a character that no face has gives an empty name.
 */
#include "glyph_faces.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace {

QString FaceOf(const QFont& font, const QString& character) {
    QTextLayout layout(character, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            if (glyph != 0) return run.rawFont().familyName();
    return {};
}

}  // namespace

QStringList FacesOfCharacters(const QFont& font, const QString& text) {
    QStringList faces;
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate followed by a low one is taken together, so an ideograph outside the
        // BMP yields one entry, not two.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        faces += FaceOf(font, text.mid(i, length));
        i += length;
    }
    return faces;
}
