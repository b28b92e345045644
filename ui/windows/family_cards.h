#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <memory>

#include "name_families.h"

class CardPictures;

// The families that write a name, one card each: the model lists them, the delegate draws
// a card (the family's name above the name drawn in it) only when the view asks, which is
// only for cards on screen. The name in the family is a picture drawn off this thread.

class FamilyCards : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role {
        // The family as the toolkit lists it is the display text, so that typing a
        // family's first letters finds it.
        ShownFamilyRole = Qt::UserRole,  // the Chinese name where the face has one
        FilterTextRole,                  // every name of the family, to narrow by
        NameRole,                        // the name the card writes
    };

    explicit FamilyCards(QObject* parent = nullptr);

    void Show(std::shared_ptr<const NameFamilies> families);
    const NameFamilies& Families() const { return *families_; }
    QString Name() const { return families_->name; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    std::shared_ptr<const NameFamilies> families_;
};

class FamilyCardDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    // Every card has this size in the screen's pixels.
    static QSize CardSize();

    // The names are drawn by `pictures`, which outlives the delegate's use.
    FamilyCardDelegate(CardPictures* pictures, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    CardPictures* pictures_;
};
