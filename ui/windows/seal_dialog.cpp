/*
 * The seal dialog: text limited to kMostSealCharacters visible characters, fill, carving, shape,
 * face, border, wear with a changeable pattern, colour and size. The constructor makes the asked
 * design valid, builds the controls, fills them from it, and connects their signals only
 * afterwards, so the first drawing happens once. Every change calls Redraw, which makes a new
 * SealDrawing from Design(), gives it to the preview, keeps it for copy and save, and emits
 * Redrawn. Saving uses the shared seal save dialog when one is given, and otherwise a dialog this
 * object owns.
 */
#include "seal_dialog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextBoundaryFinder>
#include <array>
#include <span>

#include "choice_row.h"
#include "file_dialog_control.h"
#include "form_grid.h"
#include "seal_drawing.h"
#include "seal_preview.h"
#include "seal_use.h"
#include "signature_save_dialogs.h"

namespace {

// A choice's place in its table is its button id, as Check reads it through group->button(i).
template <typename Value>
struct Choice {
    const char* text;
    Value value;
};
constexpr std::array<Choice<SealFill>, 3> kFills = {{
    {"无", SealFill::None},
    {"印", SealFill::Yin},
    {"之印", SealFill::ZhiYin},
}};
constexpr std::array<Choice<SealCarving>, 2> kCarvings = {{
    {"朱文", SealCarving::RedText},
    {"白文", SealCarving::WhiteText},
}};
constexpr std::array<Choice<SealShape>, 3> kShapes = {{
    {"方形", SealShape::Square},
    {"圆形", SealShape::Round},
    {"椭圆", SealShape::Oval},
}};

// Checks the button whose table entry holds `value`; when no entry matches, no button is checked
// here.
template <typename Value>
void Check(QButtonGroup* group, std::span<const Choice<Value>> choices, Value value) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].value == value) group->button(int(i))->setChecked(true);
}

// The name is both the accessible and the object name; the fixed policy keeps the box at its own
// width in the form.
QSpinBox* SpinBox(QWidget* parent, const char* name, int low, int high, const char* suffix) {
    auto* box = new QSpinBox(parent);
    box->setRange(low, high);
    box->setSuffix(QString::fromUtf8(suffix));
    box->setAccessibleName(QString::fromUtf8(name));
    box->setObjectName(box->accessibleName());
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

// A name given separately keeps a short caption apart from its accessible name: "换一换" is shown but
// named "换一种残损".
QPushButton* Button(QWidget* parent, const char* text, const char* name = nullptr) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setAccessibleName(QString::fromUtf8(name != nullptr ? name : text));
    button->setObjectName(button->accessibleName());
    button->setAutoDefault(false);
    return button;
}

// The vermilion ink is shown by name; any other colour as upper-case hex, so QColor(255, 0, 0)
// shows "#FF0000".
QString ColourText(const QColor& colour) {
    return colour == kVermilionInk ? QStringLiteral("朱红") : colour.name().toUpper();
}

// The seal's save dialog, as the signature's, for a dialog opened without the run's.
FileDialogSettings OwnSaveSettings() {
    return {
        .kind = FileDialogKind::Save,
        .title = "另存印章",
        .filter = "PNG 图片(*.png)|*.png|SVG 图片(*.svg)|*.svg|PDF 文档(*.pdf)|*.pdf",
        .initialFilter = 0,
        .initialFolder = "",
        .defaultExtension = "png",
        .promptOverwrite = true,
        .pathMustExist = true,
        .extensionNamesType = true,
    };
}

}  // namespace

// Counts grapheme clusters, not code units, and only those that are not all white space; blanks
// are kept but not counted. With most 4, "王 小明印章" counts 王, 小, 明, 印, and on 章 returns "王 小明印" with
// cut true; "王小明印 " is returned whole, and so is empty text, with cut false.
QString FirstSealCharacters(const QString& text, int most, bool* cut) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    int counted = 0;
    // toNextBoundary returns -1 past the last boundary, which ends the loop.
    for (int end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        if (!text.mid(start, end - start).trimmed().isEmpty()) {
            if (counted == most) {
                if (cut != nullptr) *cut = true;
                return text.left(start);
            }
            ++counted;
        }
        start = end;
    }
    if (cut != nullptr) *cut = false;
    return text;
}

SealDialog::SealDialog(QWidget* parent, const SealDesign& asked, SignatureSaveDialogs* dialogs)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("印章"));
    setAccessibleName(windowTitle());
    if (dialogs != nullptr) {
        saveDialog_ = &dialogs->Seal();
    } else {
        // The unique_ptr owns the fallback dialog for the dialog's lifetime; saveDialog_ points at
        // either one and is what the save button uses.
        ownDialog_ = std::make_unique<FileDialogControl>(nullptr, OwnSaveSettings());
        saveDialog_ = ownDialog_.get();
    }
    // The controls are filled from the valid design, not from `asked`. The wear pattern and the
    // colour have no control of their own that holds them, so they are kept in members.
    const SealDesign start = ValidSeal(asked);
    wearPattern_ = start.wearPattern;
    colour_ = start.colour;

    preview_ = new SealPreview(this);
    auto* columns = new QHBoxLayout;
    columns->addLayout(BuildChoices());
    columns->addWidget(preview_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(BuildActions());

    // Set before textChanged is connected, so a text that is too long is cut here without showing
    // the note or drawing.
    text_->setText(FirstSealCharacters(start.text, kMostSealCharacters, nullptr));
    Check<SealFill>(fill_, kFills, start.fill);
    Check<SealCarving>(carving_, kCarvings, start.carving);
    Check<SealShape>(shape_, kShapes, start.shape);
    // findData gives -1 for a family not among the seal faces; std::max then falls back to the
    // first face.
    face_->setCurrentIndex(std::max(face_->findData(start.family), 0));
    border_->setValue(start.borderPercent);
    wear_->setValue(start.wearPercent);
    side_->setValue(start.sideMillimetres);
    colourShown_->setText(ColourText(colour_));

    // Connected once the starting choices are in place, so the dialog draws once.
    connect(text_, &QLineEdit::textChanged, this, &SealDialog::TextChanged);
    for (QButtonGroup* group : {fill_, carving_, shape_})
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
            if (on) Redraw();
        });
    connect(face_, &QComboBox::currentIndexChanged, this, &SealDialog::Redraw);
    for (QSpinBox* box : {border_, wear_, side_})
        connect(box, &QSpinBox::valueChanged, this, &SealDialog::Redraw);
    // The single drawing of the starting choices.
    Redraw();
    text_->setFocus(Qt::OtherFocusReason);
}

SealDialog::~SealDialog() = default;

// The choices top to bottom, in the order of the Tab key.
QLayout* SealDialog::BuildChoices() {
    auto* form = new FormGrid;
    text_ = new QLineEdit(this);
    text_->setAccessibleName(QStringLiteral("文字"));
    text_->setObjectName(text_->accessibleName());
    text_->setPlaceholderText(QStringLiteral("一至四个字"));
    form->AddRow(QStringLiteral("文字："), text_);
    textNote_ = new QLabel(QStringLiteral("印章最多四个字，多出的字没有刻上。"), this);
    textNote_->setAccessibleName(QStringLiteral("文字提示"));
    textNote_->setWordWrap(true);
    textNote_->hide();
    form->addWidget(textNote_, form->rowCount(), 1);

    fill_ = new QButtonGroup(this);
    form->AddRow(QStringLiteral("补字："),
                 ChoiceRow(this, "补字", fill_, std::span<const Choice<SealFill>>(kFills)));
    carving_ = new QButtonGroup(this);
    form->AddRow(
        QStringLiteral("印文："),
        ChoiceRow(this, "印文", carving_, std::span<const Choice<SealCarving>>(kCarvings)));
    shape_ = new QButtonGroup(this);
    form->AddRow(QStringLiteral("形状："),
                 ChoiceRow(this, "形状", shape_, std::span<const Choice<SealShape>>(kShapes)));

    face_ = new QComboBox(this);
    for (const SealFace& face : SealFaces())
        face_->addItem(QString::fromUtf8(face.label), QString::fromUtf8(face.family));
    face_->setAccessibleName(QStringLiteral("字体"));
    face_->setObjectName(face_->accessibleName());
    form->AddRow(QStringLiteral("字体："), face_);

    border_ = SpinBox(this, "边框", 0, kThickestSealBorderPercent, " %");
    form->AddRow(QStringLiteral("边框："), border_);

    wear_ = SpinBox(this, "残损", 0, kMostSealWearPercent, " %");
    // Each arrow press moves the wear by 10 percent; typing can still give any value in the range.
    wear_->setSingleStep(10);
    auto* another = Button(this, "换一换", "换一种残损");
    // A new pattern of the same amount of wear; the percentage is left unchanged.
    connect(another, &QPushButton::clicked, this, [this] {
        ++wearPattern_;
        Redraw();
    });
    auto* wearRow = new QHBoxLayout;
    wearRow->addWidget(wear_);
    wearRow->addWidget(another);
    wearRow->addStretch();
    form->AddRow(QStringLiteral("残损："), wearRow, wear_);

    colourShown_ = new QLabel(this);
    colourShown_->setAccessibleName(QStringLiteral("颜色"));
    auto* ownColour = Button(this, "自定义…", "自定义颜色");
    connect(ownColour, &QPushButton::clicked, this, &SealDialog::ChooseOwnColour);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colourShown_);
    colourRow->addWidget(ownColour);
    colourRow->addStretch();
    form->AddRow(QStringLiteral("颜色："), colourRow, ownColour);

    side_ = SpinBox(this, "尺寸", kSmallestSealMillimetres, kLargestSealMillimetres, " 毫米");
    form->AddRow(QStringLiteral("尺寸："), side_);
    // A stretching empty row after the last one keeps the rows packed at the top when the dialog
    // grows.
    form->setRowStretch(form->rowCount(), 1);
    return form;
}

QLayout* SealDialog::BuildActions() {
    auto* copy = Button(this, "复制", "复制印章");
    auto* save = Button(this, "另存为…", "另存印章");
    auto* close = Button(this, "关闭");
    // drawing_ is always set by the constructor's Redraw before either button can be clicked.
    connect(copy, &QPushButton::clicked, this, [this] { CopySeal(*drawing_, this); });
    connect(save, &QPushButton::clicked, this, [this] { SaveSeal(*drawing_, *saveDialog_, this); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(copy);
    row->addWidget(save);
    row->addStretch();
    row->addWidget(close);
    return row;
}

SealDesign SealDialog::Design() const {
    SealDesign design;
    // The text field already holds no more than the allowed characters, because TextChanged cuts
    // it.
    design.text = text_->text();
    design.fill = Chosen(fill_, std::span<const Choice<SealFill>>(kFills)).value;
    design.carving = Chosen(carving_, std::span<const Choice<SealCarving>>(kCarvings)).value;
    design.shape = Chosen(shape_, std::span<const Choice<SealShape>>(kShapes)).value;
    design.family = face_->currentData().toString();
    design.borderPercent = border_->value();
    design.wearPercent = wear_->value();
    design.wearPattern = wearPattern_;
    design.colour = colour_;
    design.sideMillimetres = side_->value();
    return design;
}

void SealDialog::TextChanged(const QString& text) {
    bool cut = false;
    const QString kept = FirstSealCharacters(text, kMostSealCharacters, &cut);
    if (cut) {
        // The blocker keeps the shortened setText from calling TextChanged again.
        const QSignalBlocker quiet(text_);
        text_->setText(kept);
    }
    // Said until the text is changed again.
    textNote_->setVisible(cut);
    Redraw();
}

void SealDialog::ChooseOwnColour() {
    // A cancelled dialog returns an invalid colour, which keeps the old colour and skips the
    // redraw.
    const QColor chosen = QColorDialog::getColor(colour_, this, QStringLiteral("印章颜色"));
    if (!chosen.isValid()) return;
    colour_ = chosen;
    colourShown_->setText(ColourText(colour_));
    Redraw();
}

void SealDialog::Redraw() {
    // The preview is given the new drawing before drawing_ takes it over and frees the old one, so
    // the preview is never left pointing at a freed drawing.
    auto drawing = std::make_unique<SealDrawing>(Design());
    preview_->Show(drawing.get());
    drawing_ = std::move(drawing);
    // The accessible description is the characters actually carved, joined with no separator,
    // worked out again from a fresh Design().
    preview_->setAccessibleDescription(CarvedCharacters(Design()).join(QString()));
    emit Redrawn();
}
