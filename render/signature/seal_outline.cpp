#include "seal_outline.h"

#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>

#include "name_outlines.h"
#include "seal_layout.h"
#include "signature_design.h"

namespace {

// Even gaps between the characters and between them and the border, as a share of the
// side.
constexpr double kGapShare = 0.045;
constexpr double kOvalWidthShare = 0.72;
// A character fills its cell in width and height separately, but is stretched no more
// than this much one way against the other: a 一 stays a stroke.
constexpr double kMostStretch = 1.6;
// At full wear: notches bitten from the edge and chips taken out of the inside.
constexpr int kMostEdgeNotches = 48;
constexpr int kMostChips = 36;
constexpr int kNotchCorners = 7;

QPainterPath ShapePath(SealShape shape, const QRectF& box) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (shape == SealShape::Square)
        path.addRect(box);
    else
        path.addEllipse(box);
    return path;
}

QPainterPath CharacterOutline(const QString& character, const QFont& font) {
    const NameOutlines laid = LayOutName(character, font);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    for (const QPainterPath& glyph : laid.characters)
        outline.addPath(glyph);
    return outline;
}

// The character scaled to fill `cell`, within the limit of stretching, and centred in it.
QPainterPath FittedInto(const QPainterPath& character, const QRectF& cell) {
    const QRectF box = character.boundingRect();
    if (box.width() <= 0 || box.height() <= 0) return {};
    double across = cell.width() / box.width();
    double down = cell.height() / box.height();
    across = std::min(across, down * kMostStretch);
    down = std::min(down, across * kMostStretch);
    QTransform place;
    place.translate(cell.center().x(), cell.center().y());
    place.scale(across, down);
    place.translate(-box.center().x(), -box.center().y());
    return place.map(character);
}

// An irregular bite of about `radius` around `centre`.
QPainterPath Notch(QRandomGenerator& random, QPointF centre, double radius) {
    QPolygonF corners;
    for (int i = 0; i < kNotchCorners; ++i) {
        const double angle = 2 * M_PI * (i + random.bounded(0.8)) / kNotchCorners;
        const double reach = radius * (0.55 + random.bounded(0.45));
        corners << centre + QPointF(reach * std::cos(angle), reach * std::sin(angle));
    }
    QPainterPath notch;
    notch.addPolygon(corners);
    notch.closeSubpath();
    return notch;
}

// The wear as one path to take away. Every notch draws the same count of numbers, so
// more wear adds notches to those of less and keeps them where they were.
QPainterPath Wear(const SealDesign& design, const QPainterPath& edge, const QSize& pixels) {
    QPainterPath wear;
    wear.setFillRule(Qt::WindingFill);
    if (design.wearPercent <= 0) return wear;
    const double side = pixels.height();
    QRandomGenerator edgeRandom(design.wearPattern);
    const int notches = kMostEdgeNotches * design.wearPercent / kMostSealWearPercent;
    for (int i = 0; i < notches; ++i) {
        const QPointF at = edge.pointAtPercent(edgeRandom.bounded(1.0));
        const double radius = side * (0.008 + edgeRandom.bounded(0.022));
        wear.addPath(Notch(edgeRandom, at, radius));
    }
    // The chips from a stream of their own: more notches never move them.
    QRandomGenerator chipRandom(design.wearPattern ^ 0x9E3779B9u);
    const int chips = kMostChips * design.wearPercent / kMostSealWearPercent;
    for (int i = 0; i < chips; ++i) {
        const QPointF at(chipRandom.bounded(double(pixels.width())),
                         chipRandom.bounded(double(pixels.height())));
        const double radius = side * (0.004 + chipRandom.bounded(0.01));
        wear.addPath(Notch(chipRandom, at, radius));
    }
    return wear;
}

}  // namespace

QSize SealPixelSize(const SealDesign& design) {
    const SealDesign valid = ValidSeal(design);
    const int side = qRound(valid.sideMillimetres * kSignatureDotsPerInch / 25.4);
    const int width = valid.shape == SealShape::Oval ? qRound(side * kOvalWidthShare) : side;
    return {width, side};
}

SealOutline CutSeal(const SealDesign& asked) {
    const SealDesign design = ValidSeal(asked);
    SealOutline seal;
    seal.colour = design.colour;
    const QStringList characters = CarvedCharacters(design);
    if (characters.isEmpty()) return seal;
    const QSize pixels = SealPixelSize(design);
    const double side = pixels.height();
    const QRectF outerBox(QPointF(0, 0), QSizeF(pixels));
    const double border = side * design.borderPercent / 100.0;
    const double gap = side * kGapShare;
    const QRectF room = InscribedRoom(
        design.shape, outerBox.adjusted(border + gap, border + gap, -border - gap, -border - gap));
    const QList<QRectF> cells = SealCells(int(characters.size()), design.shape, room, gap);

    const QFont font = SealFontFor(design);
    QPainterPath carved;
    carved.setFillRule(Qt::WindingFill);
    for (qsizetype i = 0; i < characters.size() && i < cells.size(); ++i)
        carved.addPath(FittedInto(CharacterOutline(characters[i], font), cells[i]));

    const QPainterPath outer = ShapePath(design.shape, outerBox);
    QPainterPath ink;
    if (design.carving == SealCarving::WhiteText) {
        ink = outer.subtracted(carved);
    } else {
        // A ring of the outer edge and the inner one reversed, which the characters stand
        // clear of, so that adding them to it with the winding rule joins nothing.
        ink.setFillRule(Qt::WindingFill);
        if (border > 0) {
            ink.addPath(outer);
            ink.addPath(ShapePath(design.shape, outerBox.adjusted(border, border, -border, -border))
                            .toReversed());
        }
        ink.addPath(carved);
    }
    const QPainterPath wear = Wear(design, outer, pixels);
    if (!wear.isEmpty()) ink = ink.subtracted(wear);
    if (ink.isEmpty()) return seal;
    seal.ink = ink;
    seal.pixels = pixels;
    return seal;
}
