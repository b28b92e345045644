/*
 * Serves the families that can write a name as a flat list model, and paints each one as a card:
 * the family's shown name at the top, the name written in that family below it. Show swaps in a
 * whole NameFamilies under a model reset, and data answers from its writing list. On every paint
 * the delegate asks the shared CardPictures for the drawn name, and paints a faint placeholder
 * band until it arrives. A picture drawn in black is recoloured to the card's text ink.
 */
#include "family_cards.h"

#include <QApplication>
#include <QPainter>

#include "card_pictures.h"

namespace {

constexpr int kCardWidth = 260;
constexpr int kCardHeight = 104;
constexpr int kPadding = 8;

// What a card shows until its name is drawn: a faint band where the name will be.
void PaintPlaceholder(QPainter* painter, const QRect& area, const QPalette& palette) {
    QColor band = palette.color(QPalette::Mid);
    band.setAlphaF(0.25f);
    // For a name area 60 high and 244 wide, the band is 20 high and 162 wide, centred on the
    // area's middle line.
    const int height = area.height() / 3;
    painter->fillRect(
        QRect(area.left(), area.center().y() - height / 2, area.width() * 2 / 3, height), band);
}

// The picture is drawn in black; another ink (a selected card's) takes its shape.
QImage InInk(const QImage& picture, const QColor& ink) {
    // Black needs no change, so the cached picture is returned as it is.
    if (ink == QColor(Qt::black)) return picture;
    QImage inked = picture;
    QPainter painter(&inked);
    // SourceIn keeps each pixel's coverage from the picture and takes the colour from the ink.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // Filled in logical size, because the picture carries a device pixel ratio; that still covers
    // every device pixel.
    painter.fillRect(QRectF(QPointF(), inked.deviceIndependentSize()), ink);
    return inked;
}

}  // namespace

FamilyCards::FamilyCards(QObject* parent)
    : QAbstractListModel(parent), families_(std::make_shared<NameFamilies>()) {}

void FamilyCards::Show(std::shared_ptr<const NameFamilies> families) {
    beginResetModel();
    // A null set is replaced by an empty one, so families_ is never null for Families(), Name(),
    // rowCount and data.
    families_ = families ? std::move(families) : std::make_shared<NameFamilies>();
    endResetModel();
}

int FamilyCards::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(families_->writing.size());
}

QVariant FamilyCards::data(const QModelIndex& index, int role) const {
    // An index past the current rows, such as one kept from before a reset, gets no data.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const NameFamily& family = families_->writing[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            return family.family;
        case ShownFamilyRole:
            return family.Shown();
        case FilterTextRole:
            // The newline keeps the two names apart, so a fixed filter string matches within one
            // name and never across both.
            return family.family + QLatin1Char('\n') + family.chinese;
        case NameRole:
            return families_->name.simplified();
        case Qt::AccessibleTextRole:
            // A screen reader hears the shown family, then the name it writes.
            return family.Shown() + QStringLiteral("：") + families_->name.simplified();
        case Qt::ToolTipRole:
            // The tooltip shows "Chinese（Latin）" when the face has a Chinese name, otherwise just
            // the family.
            return family.chinese.isEmpty() ? family.family
                                            : family.chinese + QStringLiteral("（") +
                                                  family.family + QStringLiteral("）");
        default:
            return {};
    }
}

FamilyCardDelegate::FamilyCardDelegate(CardPictures* pictures, QObject* parent)
    : QStyledItemDelegate(parent), pictures_(pictures) {}

QSize FamilyCardDelegate::CardSize() {
    return {kCardWidth, kCardHeight};
}

QSize FamilyCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return CardSize();
}

void FamilyCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem card = option;
    initStyleOption(&card, index);
    // With no text, the style draws only the panel: the selection and hover background.
    card.text.clear();  // the card draws its own texts
    const QWidget* view = option.widget;
    QStyle* style = view != nullptr ? view->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &card, painter, view);

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QColor ink = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // A 260×104 card leaves an inside area of 244×96.
    const QRect inside = option.rect.adjusted(kPadding, kPadding / 2, -kPadding, -kPadding / 2);
    painter->save();
    // Clipped to the card, so a name or picture wider than it stays inside.
    painter->setClipRect(option.rect);
    painter->setPen(ink);
    painter->setFont(option.font);
    const QFontMetrics labelMetrics(option.font);
    const QRect label(inside.topLeft(), QSize(inside.width(), labelMetrics.height()));
    painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                      labelMetrics.elidedText(index.data(FamilyCards::ShownFamilyRole).toString(),
                                              Qt::ElideRight, label.width()));

    // The name in the family as a signature draws it, drawn off this thread so that the
    // faces are not opened here.
    const QRect nameArea(inside.left(), label.bottom() + 1, inside.width(),
                         inside.bottom() - label.bottom());
    // The painter's device pixel ratio is part of the picture's key, so a card painted on a screen
    // of another density gets its own picture.
    const CardName name{index.data(Qt::DisplayRole).toString(),
                        index.data(FamilyCards::NameRole).toString(), nameArea.size(),
                        painter->device()->devicePixelRatioF()};
    // Without a pictures object, every card keeps its placeholder.
    const QImage picture = pictures_ != nullptr ? pictures_->Picture(index, name) : QImage();
    if (picture.isNull())
        PaintPlaceholder(painter, nameArea, option.palette);
    else
        painter->drawImage(nameArea.topLeft(), InInk(picture, ink));
    painter->restore();
}
