/*
 * Builds the practice sheet group box: the page preview, four rows of radio choices (paper, cell
 * lines, tracing, line colour) made from small tables, and the save and print buttons. Any choice
 * switched on calls Redraw, which passes the stored design and the options read fresh from the
 * button groups to the preview. Show stores a new design, enables the buttons and the cell choices
 * to suit it, and then redraws. Saving and printing read the stored design and the current options
 * at the moment of the click.
 */
#include "practice_sheet_panel.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "choice_row.h"
#include "form_grid.h"
#include "practice_sheet_preview.h"
#include "practice_sheet_use.h"

namespace {

// One radio choice: the text on its button and the value Options returns when that button is
// checked.
template <typename Value>
struct SheetChoice {
    const char* text;
    Value value;
};

const std::array<SheetChoice<QPageSize::PageSizeId>, 2> kPapers = {{
    {"A4", QPageSize::A4},
    {"Letter", QPageSize::Letter},
}};
const std::array<SheetChoice<CellGuides>, 2> kCellGuides = {{
    {"田字格", CellGuides::Tian},
    {"米字格", CellGuides::Mi},
}};
const std::array<SheetChoice<TracingLook>, 2> kTracings = {{
    {"灰色", TracingLook::FadingGrey},
    {"空心", TracingLook::Hollow},
}};
const std::array<SheetChoice<GuideColour>, 2> kGuideColours = {{
    {"浅红", GuideColour::LightRed},
    {"灰色", GuideColour::Grey},
}};

// N is deduced so any of the tables converts to a span; Chosen gives back the entry of the checked
// button.
template <typename Value, std::size_t N>
Value ChosenValue(const QButtonGroup* group, const std::array<SheetChoice<Value>, N>& choices) {
    return Chosen(group, std::span<const SheetChoice<Value>>(choices)).value;
}

QPushButton* Button(QWidget* parent, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    // Return in the name box must not press a button or close the window.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

PracticeSheetPanel::PracticeSheetPanel(QWidget* parent, FileDialogControl& dialog)
    : QGroupBox(QStringLiteral("练习帖"), parent), dialog_(dialog) {
    setAccessibleName(title());
    preview_ = new PracticeSheetPreview(this);
    auto* form = new FormGrid;
    // decltype(table) is a reference to a const std::array, so removing the reference gives the
    // array type, whose value_type is the table's SheetChoice. Only the "on" half of a switch
    // redraws, so each change draws once.
    auto choices = [&](const char* name, QButtonGroup*& buttons, auto& table) {
        buttons = new QButtonGroup(this);
        using Choice = typename std::remove_reference_t<decltype(table)>::value_type;
        form->AddRow(QString::fromUtf8(name) + QStringLiteral("："),
                     ChoiceRow(this, name, buttons, std::span<const Choice>(table)));
        connect(buttons, &QButtonGroup::idToggled, this, [this](int, bool on) {
            if (on) Redraw();
        });
    };
    choices("纸张", paper_, kPapers);
    choices("格子", cellGuides_, kCellGuides);
    choices("描红", tracing_, kTracings);
    choices("格线", guideColour_, kGuideColours);
    save_ = Button(this, "练习帖…");
    print_ = Button(this, "打印…");
    // The lambdas read design_ and Options() when clicked, not when connected, so they use the
    // latest design and choices.
    connect(save_, &QPushButton::clicked, this,
            [this] { SavePracticeSheet(design_, Options(), dialog_, window()); });
    connect(print_, &QPushButton::clicked, this,
            [this] { PrintPracticeSheet(design_, Options(), window()); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save_);
    buttons->addWidget(print_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(preview_, 0, Qt::AlignHCenter);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
}

PracticeSheetOptions PracticeSheetPanel::Options() const {
    PracticeSheetOptions options;
    options.paper = ChosenValue(paper_, kPapers);
    options.guides = ChosenValue(cellGuides_, kCellGuides);
    options.tracing = ChosenValue(tracing_, kTracings);
    options.guideColour = ChosenValue(guideColour_, kGuideColours);
    return options;
}

void PracticeSheetPanel::Show(const SignatureDesign& design, bool canWrite) {
    design_ = design;
    save_->setEnabled(canWrite);
    print_->setEnabled(canWrite);
    // Cells with 田 or 米 lines are for Han characters; other letters have lines, and a
    // drawn signature a baseline alone.
    const QList<uint> characters = design.name.toUcs4();
    // Cell lines fit only a typed name with at least one Han character: "张A" enables the 田/米
    // choice, while "Ann", or any drawn signature, disables it. Disabled buttons keep their check,
    // so Options still reads a value. toUcs4 gives whole code points, so a character outside the
    // basic plane is tested as one.
    const bool cells =
        !design.drawing && std::any_of(characters.begin(), characters.end(), [](uint character) {
            return QChar::script(char32_t(character)) == QChar::Script_Han;
        });
    for (QAbstractButton* button : cellGuides_->buttons())
        button->setEnabled(cells);
    Redraw();
}

// The preview's Show draws at its first paint and afterwards only after its 120 ms timer runs out,
// so a burst of changes costs one drawing.
void PracticeSheetPanel::Redraw() {
    preview_->Show(design_, Options());
}
