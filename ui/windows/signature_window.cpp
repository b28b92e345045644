#include "signature_window.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <array>

#include "board_style.h"
#include "drawing_board.h"
#include "focus_return.h"
#include "practice_sheet_preview.h"
#include "practice_sheet_use.h"
#include "shown_name.h"
#include "signature_drawing.h"
#include "signature_preview.h"
#include "signature_save_dialogs.h"
#include "signature_use.h"
#include "style_table.h"

namespace {

// The inks offered side by side; the last opens the colour dialog.
struct InkChoice {
    const char* text;
    const char* description;  // for screen readers
    const QColor* colour;     // nullptr: the user's own
};
const std::array<InkChoice, 4> kInks = {{
    {"黑", "黑色墨水", &kBlackInk},
    {"蓝", "签名蓝：深蓝色墨水", &kSignatureBlueInk},
    {"红", "印章红", &kSealRedInk},
    {"自定义…", "选择自己的颜色", nullptr},
}};
constexpr int kCustomInk = 3;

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

// A row of radio buttons that a screen reader announces one by one, named as a group.
QWidget* ChoiceRow(QWidget* parent, const char* name, QButtonGroup* group,
                   const QStringList& texts) {
    auto* row = new QWidget(parent);
    row->setAccessibleName(QString::fromUtf8(name));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < texts.size(); ++i) {
        auto* button = new QRadioButton(texts[i], row);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    layout->addStretch();
    return row;
}

QPushButton* Button(QWidget* parent, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    // Return in the name box must not press a button or close the window.
    button->setAutoDefault(false);
    return button;
}

QString PrintedSizeText(const SignatureDrawing& drawing) {
    if (drawing.IsNull()) return QStringLiteral("打印尺寸：—");
    const QSize pixels = drawing.PixelSize();
    return QStringLiteral("打印尺寸：%1 × %2 毫米（%3 dpi）")
        .arg(PrintedMillimetres(pixels.width()), 0, 'f', 1)
        .arg(PrintedMillimetres(pixels.height()), 0, 'f', 1)
        .arg(kSignatureDotsPerInch);
}

}  // namespace

SignatureWindow::SignatureWindow(QWidget* mainWindow, std::size_t style, const QString& name,
                                 SignatureSaveDialogs* dialogs)
    : QDialog(mainWindow), dialogs_(dialogs != nullptr ? dialogs : new SignatureSaveDialogs(this)) {
    setWindowTitle(QStringLiteral("设计签名"));
    setAccessibleName(windowTitle());
    const SignatureDesign start = DefaultDesign(style, name);
    drawing_ = std::make_unique<SignatureDrawing>(start);
    BuildChoices();
    BuildActions();

    style_->setCurrentIndex(int(start.style));
    name_->setText(start.name);
    styleShown_ = start.style;
    inks_->button(0)->setChecked(true);
    size_->setValue(start.heightPixels);
    grounds_->button(0)->setChecked(true);
    // Connected once the starting choices are in place, so the window draws once.
    connect(style_, &QComboBox::currentIndexChanged, this, &SignatureWindow::StyleChosen);
    connect(name_, &QLineEdit::textChanged, this, &SignatureWindow::Redraw);
    connect(inks_, &QButtonGroup::idClicked, this, &SignatureWindow::InkChosen);
    for (QSpinBox* box : {size_, slant_, spacing_})
        connect(box, &QSpinBox::valueChanged, this, &SignatureWindow::Redraw);
    connect(grounds_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) Redraw();
    });
    Redraw();
    style_->setFocus(Qt::OtherFocusReason);
}

SignatureWindow::~SignatureWindow() = default;

void SignatureWindow::BuildChoices() {
    auto* form = new QFormLayout;
    // In the order of the Tab key, top to bottom.
    style_ = new QComboBox(this);
    for (std::size_t row = 0; row < kStyleTable.size(); ++row)
        style_->addItem(StyleEntry(row));
    style_->setAccessibleName(QStringLiteral("样式"));
    style_->setObjectName(style_->accessibleName());
    form->addRow(QStringLiteral("样式："), style_);

    name_ = new QLineEdit(this);
    name_->setAccessibleName(QStringLiteral("姓名"));
    name_->setObjectName(name_->accessibleName());
    form->addRow(QStringLiteral("姓名："), name_);

    inks_ = new QButtonGroup(this);
    QStringList inkTexts;
    for (const InkChoice& ink : kInks)
        inkTexts.append(QString::fromUtf8(ink.text));
    form->addRow(QStringLiteral("墨色："), ChoiceRow(this, "墨色", inks_, inkTexts));
    for (int i = 0; i < int(kInks.size()); ++i) {
        QAbstractButton* button = inks_->button(i);
        button->setAccessibleDescription(QString::fromUtf8(kInks[std::size_t(i)].description));
        if (kInks[std::size_t(i)].colour != nullptr)
            button->setIcon(Swatch(*kInks[std::size_t(i)].colour));
    }

    auto* sizeRow = new QHBoxLayout;
    size_ = SpinBox(this, "高度", kSmallestHeightPixels, kLargestHeightPixels, kSizeStep, " 像素");
    printedSize_ = new QLabel(this);
    printedSize_->setAccessibleName(QStringLiteral("打印尺寸"));
    sizeRow->addWidget(size_);
    sizeRow->addWidget(printedSize_, 1);
    form->addRow(QStringLiteral("高度："), sizeRow);

    slant_ = SpinBox(this, "倾斜", -kMostSlantDegrees, kMostSlantDegrees, 1, "°");
    form->addRow(QStringLiteral("倾斜："), slant_);
    spacing_ =
        SpinBox(this, "字距", kTightestSpacingPercent, kLoosestSpacingPercent, kSpacingStep, " %");
    form->addRow(QStringLiteral("字距："), spacing_);

    grounds_ = new QButtonGroup(this);
    QStringList groundTexts;
    for (const GroundChoice& ground : kGrounds)
        groundTexts.append(QString::fromUtf8(ground.text));
    form->addRow(QStringLiteral("底色："), ChoiceRow(this, "底色", grounds_, groundTexts));

    preview_ = new SignaturePreview(this);
    signatureColumn_ = new QVBoxLayout;
    signatureColumn_->addLayout(form);
    signatureColumn_->addWidget(preview_, 1);
}

// The signature's actions under its preview, the practice sheet beside it, and 关闭 at
// the bottom: the Tab key walks them in that order.
void SignatureWindow::BuildActions() {
    auto* copy = Button(this, "复制");
    auto* save = Button(this, "另存为…");
    auto* row = new QHBoxLayout;
    row->addWidget(copy);
    row->addWidget(save);
    row->addStretch();
    signatureColumn_->addLayout(row);
    connect(copy, &QPushButton::clicked, this, [this] { CopySignature(*drawing_, this); });
    connect(save, &QPushButton::clicked, this,
            [this] { SaveSignature(*drawing_, dialogs_->Signature(), this); });

    auto* columns = new QHBoxLayout;
    columns->addLayout(signatureColumn_, 1);
    columns->addWidget(BuildPractice());

    auto* close = Button(this, "关闭");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);
}

QWidget* SignatureWindow::BuildPractice() {
    auto* group = new QGroupBox(QStringLiteral("练习帖"), this);
    group->setAccessibleName(group->title());
    sheetPreview_ = new PracticeSheetPreview(group);
    auto* form = new QFormLayout;
    // Each option is a row of choices, the first chosen.
    auto choices = [&](const char* name, QButtonGroup*& buttons, const QStringList& texts) {
        buttons = new QButtonGroup(group);
        form->addRow(QString::fromUtf8(name) + QStringLiteral("："),
                     ChoiceRow(group, name, buttons, texts));
        buttons->button(0)->setChecked(true);
        connect(buttons, &QButtonGroup::idToggled, this, [this](int, bool on) {
            if (on) Redraw();
        });
    };
    choices("纸张", paper_, {"A4", "Letter"});
    choices("格子", cellGuides_, {"田字格", "米字格"});
    choices("描红", tracing_, {"灰色", "空心"});
    choices("格线", guideColour_, {"浅红", "灰色"});
    auto* sheet = Button(group, "练习帖…");
    auto* print = Button(group, "打印…");
    connect(sheet, &QPushButton::clicked, this,
            [this] { SavePracticeSheet(Design(), PracticeOptions(), dialogs_->Sheet(), this); });
    connect(print, &QPushButton::clicked, this,
            [this] { PrintPracticeSheet(Design(), PracticeOptions(), this); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sheet);
    buttons->addWidget(print);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(sheetPreview_, 0, Qt::AlignHCenter);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    return group;
}

PracticeSheetOptions SignatureWindow::PracticeOptions() const {
    PracticeSheetOptions options;
    options.paper = paper_->checkedId() == 1 ? SheetPaper::Letter : SheetPaper::A4;
    options.guides = cellGuides_->checkedId() == 1 ? CellGuides::Mi : CellGuides::Tian;
    options.tracing = tracing_->checkedId() == 1 ? TracingLook::Hollow : TracingLook::FadingGrey;
    options.guideColour =
        guideColour_->checkedId() == 1 ? GuideColour::Grey : GuideColour::LightRed;
    return options;
}

SignatureDesign SignatureWindow::Design() const {
    SignatureDesign design;
    design.style = std::size_t(std::max(style_->currentIndex(), 0));
    design.name = name_->text();
    const int ink = std::max(inks_->checkedId(), 0);
    design.ink = ink == kCustomInk ? customInk_ : *kInks[std::size_t(ink)].colour;
    design.heightPixels = size_->value();
    design.slantDegrees = slant_->value();
    design.spacingPercent = spacing_->value();
    design.ground = kGrounds[std::size_t(std::max(grounds_->checkedId(), 0))].ground;
    return design;
}

void SignatureWindow::StyleChosen(int style) {
    // A size the user has not changed follows the style's own default.
    if (size_->value() == DefaultHeightPixels(styleShown_)) {
        const QSignalBlocker quiet(size_);
        size_->setValue(DefaultHeightPixels(std::size_t(style)));
    }
    styleShown_ = std::size_t(style);
    Redraw();
}

void SignatureWindow::InkChosen(int ink) {
    if (ink == kCustomInk) {
        const QColor start = customInk_.isValid() ? customInk_ : Design().ink;
        const QColor chosen = QColorDialog::getColor(start, this, QStringLiteral("自定义墨色"));
        if (!chosen.isValid()) {
            // Cancelled: the ink stays what it was.
            inks_->button(lastInk_)->setChecked(true);
            return;
        }
        customInk_ = chosen;
        inks_->button(kCustomInk)->setIcon(Swatch(chosen));
        inks_->button(kCustomInk)
            ->setAccessibleDescription(QStringLiteral("自己的颜色 %1").arg(chosen.name()));
    }
    lastInk_ = ink;
    Redraw();
}

void SignatureWindow::Redraw() {
    const SignatureDesign design = Design();
    auto drawing = std::make_unique<SignatureDrawing>(design);
    preview_->Show(drawing.get());
    drawing_ = std::move(drawing);
    preview_->setAccessibleDescription(name_->text());
    printedSize_->setText(PrintedSizeText(*drawing_));
    sheetPreview_->Show(design, PracticeOptions());
    // Cells with 田 or 米 lines are for the Chinese styles; the English ones have lines.
    const bool chinese = kStyleTable[design.style].name == NameSource::ChineseName;
    for (QAbstractButton* button : cellGuides_->buttons())
        button->setEnabled(chinese);
    emit Redrawn();
}

void OpenSignatureWindow(DrawingBoard& board, SignatureSaveDialogs& dialogs) {
    QWidget* mainWindow = board.window();
    const FocusReturn focusReturn(mainWindow);
    SignatureWindow window(mainWindow, StyleOfBoard(board), ShownName(board), &dialogs);
    window.setWindowModality(Qt::ApplicationModal);
    window.exec();
}
