/*
 * Builds the dialog that shows every family able to write a chosen name as a card, and returns the
 * family the user picks. The combo box chooses which name is written, and ShowName hands that
 * name's families to the FamilyCards model. The filter line narrows the model through a proxy, and
 * Count refreshes the summary label and keeps a card current. CardPictures draws the names off the
 * GUI thread: the dialog starts it when shown and stops it when hidden or destroyed. Choose stores
 * the picked family and accepts, and ChooseFamily runs the whole dialog modally.
 */
#include "all_faces_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>

#include "card_pictures.h"
#include "family_cards.h"

namespace {

// The dialog's minimum size leaves room for a grid of this many cards across and down.
constexpr int kCardsAcross = 3;
constexpr int kCardsDown = 4;

}  // namespace

AllFacesDialog::AllFacesDialog(const QString& chineseName, const QString& latinName,
                               bool latinFirst, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("全部字体"));
    setAccessibleName(windowTitle());

    // In the order of the Tab key, top to bottom.
    names_ = new QComboBox(this);
    names_->setAccessibleName(QStringLiteral("显示的名字"));
    names_->setObjectName(names_->accessibleName());
    const QString chinese = chineseName.simplified();
    const QString latin = latinName.simplified();
    // Each item's data is the bare name, which ShowName passes on; the text adds a label. The
    // Latin name is listed before the Chinese one only when latinFirst is set.
    if (!latin.isEmpty() && latinFirst) names_->addItem(QStringLiteral("英文名：") + latin, latin);
    if (!chinese.isEmpty()) names_->addItem(QStringLiteral("中文名：") + chinese, chinese);
    if (!latin.isEmpty() && !latinFirst) names_->addItem(QStringLiteral("英文名：") + latin, latin);
    // With one name there is nothing to switch to. With none the box is empty, and ShowName is
    // given -1, whose item data reads as an empty string.
    names_->setEnabled(names_->count() > 1);

    filter_ = new QLineEdit(this);
    filter_->setAccessibleName(QStringLiteral("筛选"));
    filter_->setObjectName(filter_->accessibleName());
    filter_->setPlaceholderText(QStringLiteral("字体名，中文或英文"));
    filter_->setClearButtonEnabled(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("名字："), names_);
    form->addRow(QStringLiteral("筛选："), filter_);

    count_ = new QLabel(this);
    count_->setAccessibleName(QStringLiteral("字体数"));
    count_->setObjectName(count_->accessibleName());

    model_ = new FamilyCards(this);
    narrowed_ = new QSortFilterProxyModel(this);
    narrowed_->setSourceModel(model_);
    // FilterTextRole joins the Latin and Chinese family names, so the filter matches either one,
    // ignoring case.
    narrowed_->setFilterRole(FamilyCards::FilterTextRole);
    narrowed_->setFilterCaseSensitivity(Qt::CaseInsensitive);

    cards_ = new QListView(this);
    cards_->setAccessibleName(QStringLiteral("字体"));
    cards_->setObjectName(cards_->accessibleName());
    cards_->setModel(narrowed_);
    // The pictures object is parented to the view, and the delegate draws every card's name
    // through it.
    pictures_ = new CardPictures(cards_, FamilyCardDelegate::CardSize());
    cards_->setItemDelegate(new FamilyCardDelegate(pictures_, cards_));
    // A grid of cards of one size: the view lays it out without asking each card, and
    // draws only those it shows.
    cards_->setUniformItemSizes(true);
    cards_->setFlow(QListView::LeftToRight);
    cards_->setWrapping(true);
    cards_->setResizeMode(QListView::Adjust);
    cards_->setSpacing(4);
    cards_->setSelectionMode(QAbstractItemView::SingleSelection);
    cards_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    const QSize card = FamilyCardDelegate::CardSize();
    // With 260×104 cards this asks for at least 3×268+24 = 828 by 4×112+8 = 456 pixels. The 8
    // added per card covers the spacing of 4 on each side of an item.
    cards_->setMinimumSize(kCardsAcross * (card.width() + 8) + 24,
                           kCardsDown * (card.height() + 8) + 8);

    use_ = new QPushButton(QStringLiteral("使用"), this);
    use_->setAccessibleName(use_->text());
    use_->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setAccessibleName(cancel->text());
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(use_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(count_);
    layout->addWidget(cards_, 1);
    layout->addLayout(buttons);

    // The first item was added before this connection, so no signal reported it; that is why
    // ShowName is called by hand below.
    connect(names_, &QComboBox::currentIndexChanged, this, &AllFacesDialog::ShowName);
    connect(filter_, &QLineEdit::textChanged, this, &AllFacesDialog::Narrow);
    connect(cards_, &QAbstractItemView::activated, this, &AllFacesDialog::Choose);
    connect(use_, &QPushButton::clicked, this, [this] { Choose(cards_->currentIndex()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The 使用 button is enabled only while a card is current.
    connect(cards_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { use_->setEnabled(current.isValid()); });
    ShowName(names_->currentIndex());
    // Focus starts on the cards, so the arrow keys and Return act on them at once.
    cards_->setFocus(Qt::OtherFocusReason);
}

// Destroyed while shown, it is never hidden.
AllFacesDialog::~AllFacesDialog() {
    // Stopped before the children are deleted, so the drawing thread has ended while the view it
    // reports to still exists.
    pictures_->Stop();
}

void AllFacesDialog::showEvent(QShowEvent* event) {
    // Started before the dialog appears, so the pictures asked for by the first paint go straight
    // to the thread.
    pictures_->Start();
    QDialog::showEvent(event);
}

void AllFacesDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Ends the thread and drops every picture, so no faces stay open while the dialog is hidden.
    pictures_->Stop();
}

void AllFacesDialog::ShowName(int choice) {
    // Show resets the model, which clears the view's current card, so Count makes the first card
    // current again.
    model_->Show(FamiliesWritingName(names_->itemData(choice).toString()));
    Count();
}

void AllFacesDialog::Narrow(const QString& text) {
    // An empty or all-blank text matches every card.
    narrowed_->setFilterFixedString(text.trimmed());
    Count();
}

void AllFacesDialog::Count() {
    const NameFamilies& families = model_->Families();
    if (CharactersToWrite(families.name).isEmpty()) {
        count_->setText(QStringLiteral("没有要写的名字"));
    } else {
        // With 120 families writing the name and 15 lacking characters, this reads "120
        // 个字体能写出“…”，15 个缺字".
        QString text = QStringLiteral("%1 个字体能写出“%2”，%3 个缺字")
                           .arg(families.writing.size())
                           .arg(families.name)
                           .arg(families.lacking);
        // The filtered count is added only when the filter hides some cards; for example, 3 cards
        // left gives "；筛选出 3 个".
        if (narrowed_->rowCount() != model_->rowCount())
            text += QStringLiteral("；筛选出 %1 个").arg(narrowed_->rowCount());
        count_->setText(text);
    }
    // The first card is current whenever one is shown, so Return and 使用 always choose.
    if (!cards_->currentIndex().isValid() && narrowed_->rowCount() > 0)
        cards_->setCurrentIndex(narrowed_->index(0, 0));
    use_->setEnabled(cards_->currentIndex().isValid());
}

void AllFacesDialog::Choose(const QModelIndex& index) {
    if (!index.isValid()) return;
    // DisplayRole holds the family field as the toolkit lists it, not the Chinese shown name.
    chosen_ = index.data(Qt::DisplayRole).toString();
    accept();
}

QString ChooseFamily(const QString& chineseName, const QString& latinName, bool latinFirst,
                     QWidget* parent) {
    AllFacesDialog dialog(chineseName, latinName, latinFirst, parent);
    // ApplicationModal blocks every window of the application, not only the parent.
    dialog.setWindowModality(Qt::ApplicationModal);
    // The choice is read before the dialog goes out of scope.
    return dialog.exec() == QDialog::Accepted ? dialog.ChosenFamily() : QString();
}
