#include "signature_choices.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <array>

#include "choice_row.h"
#include "focus_return.h"
#include "form_grid.h"
#include "style_table.h"

namespace {

struct InkChoice {
    const char* text;
    const char* description;  // for screen readers
    QColor colour;
};
const std::array<InkChoice, 3> kInks = {{
    {"黑", "黑色墨水", kBlackInk},
    {"蓝", "签名蓝：深蓝色墨水", kSignatureBlueInk},
    {"红", "印章红", kSealRedInk},
}};
// The id of the user's own colour in the ink group, after the named inks.
constexpr int kOwnInk = int(kInks.size());

struct GroundChoice {
    const char* text;
    SignatureGround ground;
};
const std::array<GroundChoice, 2> kGrounds = {{
    {"透明", SignatureGround::Transparent},
    {"白色", SignatureGround::White},
}};

constexpr int kSizeStep = 4;
constexpr int kSpacingStep = 5;
constexpr int kSwatchSide = 12;

// The style list names each board's style with its number, which tells the two English
// styles apart and matches the keys that open the window.
QString StyleEntry(std::size_t row) {
    return QStringLiteral("%1 %2").arg(row + 1).arg(QString::fromUtf8(kStyleTable[row].label));
}

QIcon Swatch(const QColor& colour) {
    // Made at twice its size, so it stays sharp on a high-resolution screen.
    QPixmap swatch(2 * kSwatchSide, 2 * kSwatchSide);
    swatch.setDevicePixelRatio(2);
    swatch.fill(colour);
    QPainter painter(&swatch);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, kSwatchSide - 1, kSwatchSide - 1);
    return QIcon(swatch);
}

QSpinBox* SpinBox(QWidget* parent, const char* name, int low, int high, int step,
                  const char* suffix) {
    auto* box = new QSpinBox(parent);
    box->setRange(low, high);
    box->setSingleStep(step);
    box->setSuffix(QString::fromUtf8(suffix));
    box->setAccessibleName(QString::fromUtf8(name));
    box->setObjectName(box->accessibleName());
    // A number needs no more room than its widest value.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

}  // namespace

SignatureChoices::SignatureChoices(QWidget* parent, const SignatureDesign& start)
    : QWidget(parent), styleShown_(start.style) {
    auto* form = new FormGrid;
    form->setContentsMargins(0, 0, 0, 0);
    setLayout(form);
    // In the order of the Tab key, top to bottom.
    style_ = new QComboBox(this);
    for (std::size_t row = 0; row < kStyleTable.size(); ++row)
        style_->addItem(StyleEntry(row));
    style_->setAccessibleName(QStringLiteral("样式"));
    style_->setObjectName(style_->accessibleName());
    form->AddRow(QStringLiteral("样式："), style_);

    name_ = new QLineEdit(this);
    name_->setAccessibleName(QStringLiteral("姓名"));
    name_->setObjectName(name_->accessibleName());
    form->AddRow(QStringLiteral("姓名："), name_);

    BuildInks(form);

    auto* sizeRow = new QHBoxLayout;
    size_ = SpinBox(this, "高度", kSmallestHeightPixels, kLargestHeightPixels, kSizeStep, " 像素");
    printedSize_ = new QLabel(this);
    printedSize_->setAccessibleName(QStringLiteral("打印尺寸"));
    sizeRow->addWidget(size_);
    sizeRow->addWidget(printedSize_, 1);
    form->AddRow(QStringLiteral("高度："), sizeRow, size_);

    slant_ = SpinBox(this, "倾斜", -kMostSlantDegrees, kMostSlantDegrees, 1, "°");
    form->AddRow(QStringLiteral("倾斜："), slant_);
    spacing_ =
        SpinBox(this, "字距", kTightestSpacingPercent, kLoosestSpacingPercent, kSpacingStep, " %");
    form->AddRow(QStringLiteral("字距："), spacing_);

    grounds_ = new QButtonGroup(this);
    form->AddRow(QStringLiteral("底色："),
                 ChoiceRow(this, "底色", grounds_, std::span<const GroundChoice>(kGrounds)));

    style_->setCurrentIndex(int(start.style));
    name_->setText(start.name);
    size_->setValue(start.heightPixels);
    // Connected once the starting choices are in place. Each control's own change signal,
    // so that a choice made by mouse, keyboard, an accessible action or the program draws
    // the same.
    connect(style_, &QComboBox::currentIndexChanged, this, &SignatureChoices::StyleChosen);
    connect(name_, &QLineEdit::textChanged, this, &SignatureChoices::Changed);
    for (QSpinBox* box : {size_, slant_, spacing_})
        connect(box, &QSpinBox::valueChanged, this, &SignatureChoices::Changed);
    for (QButtonGroup* group : {inks_, grounds_})
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
            if (on) emit Changed();
        });
}

void SignatureChoices::BuildInks(FormGrid* form) {
    inks_ = new QButtonGroup(this);
    QWidget* row = ChoiceRow(this, "墨色", inks_, std::span<const InkChoice>(kInks));
    for (std::size_t i = 0; i < kInks.size(); ++i) {
        QAbstractButton* button = inks_->button(int(i));
        button->setAccessibleDescription(QString::fromUtf8(kInks[i].description));
        button->setIcon(Swatch(kInks[i].colour));
    }
    // The user's own colour joins the group once chosen; the button that opens the colour
    // dialog stands apart, so the arrow keys never open it.
    ownInk_ = new QRadioButton(QStringLiteral("自选"), row);
    ownInk_->setVisible(false);
    inks_->addButton(ownInk_, kOwnInk);
    auto* choose = new QPushButton(QStringLiteral("自定义…"), row);
    choose->setAutoDefault(false);
    choose->setAccessibleDescription(QStringLiteral("选择自己的颜色"));
    auto* layout = static_cast<QHBoxLayout*>(row->layout());
    layout->insertWidget(int(kInks.size()), ownInk_);
    layout->insertWidget(int(kInks.size()) + 1, choose);
    connect(choose, &QPushButton::clicked, this, &SignatureChoices::ChooseOwnInk);
    form->AddRow(QStringLiteral("墨色："), row, inks_->button(0));
}

void SignatureChoices::ChooseOwnInk() {
    const FocusReturn focusReturn(window());
    const QColor chosen =
        QColorDialog::getColor(Design().ink, window(), QStringLiteral("自定义墨色"));
    // Cancelled, the ink stays what it was.
    if (!chosen.isValid()) return;
    ownColour_ = chosen;
    ownInk_->setIcon(Swatch(chosen));
    ownInk_->setAccessibleDescription(QStringLiteral("自己的颜色 %1").arg(chosen.name()));
    ownInk_->setVisible(true);
    if (ownInk_->isChecked())
        emit Changed();
    else
        ownInk_->setChecked(true);
}

void SignatureChoices::StyleChosen(int style) {
    // A size the user has not changed follows the style's own default.
    if (size_->value() == DefaultHeightPixels(styleShown_)) {
        const QSignalBlocker quiet(size_);
        size_->setValue(DefaultHeightPixels(std::size_t(style)));
    }
    styleShown_ = std::size_t(std::max(style, 0));
    emit Changed();
}

SignatureDesign SignatureChoices::Design() const {
    SignatureDesign design;
    design.style = std::size_t(std::max(style_->currentIndex(), 0));
    design.name = name_->text();
    design.ink = inks_->checkedId() == kOwnInk
                     ? ownColour_
                     : Chosen(inks_, std::span<const InkChoice>(kInks)).colour;
    design.heightPixels = size_->value();
    design.slantDegrees = slant_->value();
    design.spacingPercent = spacing_->value();
    design.ground = Chosen(grounds_, std::span<const GroundChoice>(kGrounds)).ground;
    return design;
}

void SignatureChoices::FocusFirst() {
    style_->setFocus(Qt::OtherFocusReason);
}

void SignatureChoices::ShowPrintedSize(const QString& text) {
    printedSize_->setText(text);
}
