#include "sheet_name_lines.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "name_outlines.h"

namespace {

// The name is laid out at this em, in pixels, then scaled to millimetres.
constexpr int kLayoutEm = 200;
// A character fills this much of its cell's side, leaving room for the hand.
constexpr qreal kCharacterInCell = 0.8;

enum class Script { Han, Letters, Neutral, Space };

Script ScriptOf(const QString& grapheme) {
    if (grapheme.trimmed().isEmpty()) return Script::Space;
    const QList<uint> points = grapheme.toUcs4();
    switch (QChar::script(char32_t(points.first()))) {
        case QChar::Script_Han:
            return Script::Han;
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Unknown:
            return Script::Neutral;
        default:
            return Script::Letters;
    }
}

struct Grapheme {
    QString text;
    Script script;
};

// The name's characters as a reader counts them; digits, marks and signs take the script
// of the letters before them (or after them, at the start), so "罗·溥" stays in cells.
QList<Grapheme> Graphemes(const QString& name) {
    QList<Grapheme> graphemes;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    int start = 0;
    for (int end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const QString text = name.mid(start, end - start);
        graphemes.append({text, ScriptOf(text)});
        start = end;
    }
    Script previous = Script::Neutral;
    for (Grapheme& grapheme : graphemes) {
        if (grapheme.script == Script::Neutral) grapheme.script = previous;
        if (grapheme.script != Script::Space) previous = grapheme.script;
    }
    Script next = Script::Letters;
    for (auto it = graphemes.rbegin(); it != graphemes.rend(); ++it) {
        if (it->script == Script::Neutral) it->script = next;
        if (it->script != Script::Space) next = it->script;
    }
    return graphemes;
}

QTransform Shear(int slantDegrees) {
    const int slant = std::clamp(slantDegrees, -kMostSlantDegrees, kMostSlantDegrees);
    // y grows downwards: what stands above the baseline moves right.
    return QTransform(1, 0, -std::tan(qDegreesToRadians(double(slant))), 1, 0, 0);
}

// The letters of a word, each sheared and scaled, at its pen's place on the word's line.
QList<SheetLetter> Letters(const QString& word, const QFont& font, const QTransform& toSheet) {
    const NameOutlines laid = LayOutName(word, font);
    QList<SheetLetter> letters;
    // The characters' text, in the order LayOutName gives their outlines.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    QStringList texts;
    int start = 0;
    for (int end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        texts.append(word.mid(start, end - start));
        start = end;
    }
    const qreal scale = toSheet.m22();
    for (qsizetype i = 0; i < laid.characters.size(); ++i) {
        SheetLetter letter;
        letter.ink = toSheet.map(laid.characters[i]);
        letter.start = laid.characterStarts[i] * scale;
        letter.end = laid.characterEnds[i] * scale;
        // A character without ink is left out by LayOutName; the texts then drift, which
        // only shows in a line's text.
        letter.text = i < texts.size() ? texts[i] : QString();
        letters.append(letter);
    }
    return letters;
}

// Where a run of a word's letters reaches, from its first letter's pen: ink and advance.
QPair<qreal, qreal> Reach(const QList<SheetLetter>& letters, qsizetype from, qsizetype to) {
    const qreal origin = letters[from].start;
    qreal left = 0;
    qreal right = letters[to - 1].end - origin;
    for (qsizetype i = from; i < to; ++i) {
        const QRectF ink = letters[i].ink.boundingRect();
        if (ink.isEmpty()) continue;
        left = std::min(left, ink.left() + letters[i].start - origin);
        right = std::max(right, ink.right() + letters[i].start - origin);
    }
    return {left, right};
}

}  // namespace

qreal SheetName::RowHeight() const {
    return std::max(hasCells ? cell : 0, hasLines ? above + below : 0);
}

qreal SheetName::CellTop() const {
    return (RowHeight() - cell) / 2;
}

qreal SheetName::Baseline() const {
    return (RowHeight() - above - below) / 2 + above;
}

SheetName MeasureSheetName(const SignatureDesign& design, qreal cell, qreal xHeight) {
    SheetName name;
    name.cell = cell;
    name.xHeight = xHeight;
    name.cellGap = cell / 4;
    SignatureDesign laidOut = design;
    laidOut.heightPixels = kLayoutEm;
    const QFont letterFont = SignatureFontFor(laidOut);
    // Cells set the characters' places; the spacing applies to the flowing letters.
    laidOut.spacingPercent = 0;
    const QFont cellFont = SignatureFontFor(laidOut);
    const QTransform shear = Shear(design.slantDegrees);

    // Words first, at the layout's em; then each kind scaled to its size.
    const QList<Grapheme> graphemes = Graphemes(design.name.simplified());
    QList<QPair<QString, bool>> words;  // text, is a cell
    QList<bool> spaces;
    bool space = false;
    for (const Grapheme& grapheme : graphemes) {
        if (grapheme.script == Script::Space) {
            space = true;
            continue;
        }
        const bool isCell = grapheme.script == Script::Han;
        if (isCell || words.isEmpty() || words.last().second || space) {
            words.append({grapheme.text, isCell});
            spaces.append(space);
        } else {
            words.last().first += grapheme.text;
        }
        space = false;
    }

    QList<QPainterPath> cellInk;
    qreal widest = 0;
    qreal tallest = 0;
    qreal letterScale = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        SheetWord word;
        word.cell = words[i].second;
        word.spaceBefore = spaces[i];
        if (word.cell) {
            QPainterPath ink;
            ink.setFillRule(Qt::WindingFill);
            for (const QPainterPath& glyph : LayOutName(words[i].first, cellFont).glyphs)
                ink.addPath(shear.map(glyph));
            if (ink.isEmpty()) continue;
            widest = std::max(widest, ink.boundingRect().width());
            tallest = std::max(tallest, ink.boundingRect().height());
            word.letters.append({ink, 0, cell, words[i].first});
            name.hasCells = true;
        } else {
            if (letterScale == 0) {
                // The first word's face gives the lines.
                const NameOutlines laid = LayOutName(words[i].first, letterFont);
                if (laid.glyphs.isEmpty()) continue;
                const qreal faceXHeight = laid.xHeight > 0 ? laid.xHeight : laid.ascent / 2;
                letterScale = xHeight / faceXHeight;
                name.guideAscent = laid.ascent * letterScale;
                name.guideDescent = laid.descent * letterScale;
                name.wordGap = std::max(
                    QFontMetricsF(letterFont).horizontalAdvance(QLatin1Char(' ')) * letterScale,
                    xHeight);
            }
            word.letters = Letters(words[i].first, letterFont,
                                   shear * QTransform::fromScale(letterScale, letterScale));
            if (word.letters.isEmpty()) continue;
            name.hasLines = true;
        }
        name.words.append(word);
    }

    // One scale for every character, at which the largest still fits its cell.
    const qreal room = kCharacterInCell * cell;
    const qreal cellScale =
        std::min({room / kLayoutEm, room / std::max(widest, 1.0), room / std::max(tallest, 1.0)});
    for (SheetWord& word : name.words) {
        if (word.cell) {
            QPainterPath& ink = word.letters.first().ink;
            ink = QTransform::fromScale(cellScale, cellScale).map(ink);
            ink.translate(-ink.boundingRect().center());
            continue;
        }
        for (const SheetLetter& letter : word.letters) {
            const QRectF ink = letter.ink.boundingRect();
            name.above = std::max(name.above, -ink.top());
            name.below = std::max(name.below, ink.bottom());
        }
    }
    name.above = std::max(name.above, name.guideAscent);
    name.below = std::max(name.below, name.guideDescent);
    return name;
}

QList<SheetLine> BreakSheetName(const SheetName& name, qreal width) {
    QList<SheetLine> lines;
    SheetLine line;
    qreal cursor = 0;
    bool lastWasCell = false;
    const qreal cellTop = name.CellTop();
    const qreal baseline = name.Baseline();
    auto newLine = [&] {
        lines.append(line);
        line = SheetLine();
        cursor = 0;
    };
    for (const SheetWord& whole : name.words) {
        if (whole.cell) {
            const qreal gap = line.cells.isEmpty() && line.writing.isEmpty() ? 0
                              : lastWasCell && !whole.spaceBefore            ? 0
                                                                             : name.cellGap;
            if (cursor + gap + name.cell > width && cursor > 0) newLine();
            const qreal left = cursor > 0 ? cursor + gap : 0;
            if (cursor > 0 && gap > 0) line.text += QLatin1Char(' ');
            line.cells.append({left, left + name.cell});
            line.writing.append(whole.letters.first().ink.translated(left + name.cell / 2,
                                                                     cellTop + name.cell / 2));
            line.text += whole.letters.first().text;
            cursor = left + name.cell;
            line.width = cursor;
            lastWasCell = true;
            continue;
        }
        const QList<SheetLetter>& letters = whole.letters;
        qsizetype from = 0;
        while (from < letters.size()) {
            const qreal gap = cursor == 0 ? 0 : lastWasCell ? name.cellGap : name.wordGap;
            qsizetype to = letters.size();
            QPair<qreal, qreal> reach = Reach(letters, from, to);
            if (cursor > 0 && cursor + gap + reach.second - reach.first > width) {
                newLine();
                continue;
            }
            // A word alone wider than a line: as many of its letters as fit, at least one.
            while (to - from > 1 && reach.second - reach.first > width) {
                --to;
                reach = Reach(letters, from, to);
            }
            const qreal pen = (cursor > 0 ? cursor + gap : 0) - reach.first;
            if (cursor > 0) line.text += QLatin1Char(' ');
            for (qsizetype i = from; i < to; ++i) {
                line.writing.append(letters[i].ink.translated(
                    pen + letters[i].start - letters[from].start, baseline));
                line.text += letters[i].text;
            }
            cursor = pen + reach.second;
            line.width = cursor;
            lastWasCell = false;
            from = to;
            if (from < letters.size()) newLine();
        }
    }
    if (line.width > 0) lines.append(line);
    return lines;
}
