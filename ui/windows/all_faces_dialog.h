#pragma once

#include <QDialog>
#include <QString>

class CardPictures;
class FamilyCards;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;

// "全部字体": a name drawn in every installed family that can write it, one card each, to
// choose the family a signature is drawn in. Cards are drawn only while on screen; the
// names in them are drawn on a thread that runs while the dialog is shown and takes the
// faces it opened with it when the dialog closes.
class AllFacesDialog : public QDialog {
    Q_OBJECT

  public:
    // Offers the names that are not blank, the Latin one first when `latinFirst`.
    AllFacesDialog(const QString& chineseName, const QString& latinName, bool latinFirst,
                   QWidget* parent = nullptr);
    ~AllFacesDialog() override;

    // The family chosen with 使用, Return or a double click; empty until then.
    QString ChosenFamily() const { return chosen_; }

    QListView* Cards() const { return cards_; }
    CardPictures* Pictures() const { return pictures_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void ShowName(int choice);
    void Narrow(const QString& text);
    void Count();
    void Choose(const QModelIndex& index);

    QComboBox* names_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* count_ = nullptr;
    QListView* cards_ = nullptr;
    QPushButton* use_ = nullptr;
    FamilyCards* model_ = nullptr;
    CardPictures* pictures_ = nullptr;
    QSortFilterProxyModel* narrowed_ = nullptr;
    QString chosen_;
};

// Opens the dialog modally; returns the family chosen, or an empty text when it was closed
// without a choice.
QString ChooseFamily(const QString& chineseName, const QString& latinName, bool latinFirst,
                     QWidget* parent);
