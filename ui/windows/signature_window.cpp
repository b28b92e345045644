/*
 * Builds the signature dialog: the choices form, the preview and the copy and save buttons in one
 * column, the practice sheet panel beside it, and 关闭 below. Each Changed from the choices runs
 * Redraw, which makes a fresh drawing from the current design, hands it to the preview, shows its
 * printed size, enables copy and save only when it has ink, passes the design to the practice
 * panel and emits Redrawn. The buttons act on whichever drawing Redraw last kept.
 * OpenSignatureWindow runs the dialog modally as a local and returns once it closes.
 */
#include "signature_window.h"

#include <QBoxLayout>
#include <QPushButton>

#include "board_style.h"
#include "drawing_board.h"
#include "focus_return.h"
#include "practice_sheet_panel.h"
#include "shown_name.h"
#include "signature_choices.h"
#include "signature_drawing.h"
#include "signature_preview.h"
#include "signature_save_dialogs.h"
#include "signature_use.h"

namespace {

QPushButton* Button(QWidget* parent, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    // Return in the name box must not press a button or close the window.
    button->setAutoDefault(false);
    return button;
}

QString PrintedSizeText(const SignatureDrawing& drawing) {
    // A null drawing has no size to convert, so a dash stands in the text.
    if (drawing.IsNull()) return QStringLiteral("打印尺寸：—");
    const QSize pixels = drawing.PixelSize();
    // Each side is converted by PrintedMillimetres and shown with one decimal place.
    return QStringLiteral("打印尺寸：%1 × %2 毫米（%3 dpi）")
        .arg(PrintedMillimetres(pixels.width()), 0, 'f', 1)
        .arg(PrintedMillimetres(pixels.height()), 0, 'f', 1)
        .arg(kSignatureDotsPerInch);
}

// Why the preview is empty, in a short line.
QString NothingToDraw(const SignatureDesign& design) {
    // A name of only whitespace counts as empty; any other null drawing gets the second line.
    if (design.name.trimmed().isEmpty()) return QStringLiteral("姓名是空的：没有可以显示的签名");
    return QStringLiteral("这个名字没有可以写出的字，或者太长");
}

}  // namespace

// Without shared dialogs a SignatureSaveDialogs is made with this window as its parent; shared
// ones are only borrowed.
SignatureWindow::SignatureWindow(QWidget* mainWindow, std::size_t style, const QString& name,
                                 SignatureSaveDialogs* dialogs)
    : QDialog(mainWindow), dialogs_(dialogs != nullptr ? dialogs : new SignatureSaveDialogs(this)) {
    setWindowTitle(QStringLiteral("设计签名"));
    setAccessibleName(windowTitle());
    const SignatureDesign start = DefaultDesign(style, name);
    drawing_ = std::make_unique<SignatureDrawing>(start);

    // The signature's choices, its preview and actions; the practice sheet beside them;
    // 关闭 at the bottom: the Tab key walks them in that order.
    choices_ = new SignatureChoices(this, start);
    preview_ = new SignaturePreview(this);
    auto* signature = new QVBoxLayout;
    signature->addWidget(choices_);
    signature->addWidget(preview_, 1);
    signature->addLayout(BuildActions());
    // dialogs_ is already set by the member initializer, which both the practice panel here and
    // the save button rely on.
    practice_ = new PracticeSheetPanel(this, dialogs_->Sheet());
    auto* columns = new QHBoxLayout;
    columns->addLayout(signature, 1);
    columns->addWidget(practice_);

    auto* close = Button(this, "关闭");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);

    // Connected before the first Redraw, which fills the preview, the printed size and the button
    // states for the starting design; copy_ and save_ exist by then because BuildActions ran
    // above.
    connect(choices_, &SignatureChoices::Changed, this, &SignatureWindow::Redraw);
    Redraw();
    choices_->FocusFirst();
}

SignatureWindow::~SignatureWindow() = default;

QLayout* SignatureWindow::BuildActions() {
    copy_ = Button(this, "复制");
    save_ = Button(this, "另存为…");
    connect(copy_, &QPushButton::clicked, this, [this] { CopySignature(*drawing_, this); });
    connect(save_, &QPushButton::clicked, this,
            [this] { SaveSignature(*drawing_, dialogs_->Signature(), this); });
    auto* row = new QHBoxLayout;
    row->addWidget(copy_);
    row->addWidget(save_);
    row->addStretch();
    return row;
}

SignatureDesign SignatureWindow::Design() const {
    return choices_->Design();
}

PracticeSheetOptions SignatureWindow::PracticeOptions() const {
    return practice_->Options();
}

void SignatureWindow::Redraw() {
    const SignatureDesign design = Design();
    auto drawing = std::make_unique<SignatureDrawing>(design);
    // The preview is pointed at the new drawing before the move releases the old one, so at no
    // step does it point at a freed drawing.
    preview_->Show(drawing.get(), NothingToDraw(design));
    drawing_ = std::move(drawing);
    preview_->setAccessibleDescription(design.name);
    choices_->ShowPrintedSize(PrintedSizeText(*drawing_));
    // Nothing to draw, nothing offered: the buttons say so to a screen reader too.
    const bool hasInk = !drawing_->IsNull();
    copy_->setEnabled(hasInk);
    save_->setEnabled(hasInk);
    // The panel is told whether there is ink along with the design.
    practice_->Show(design, hasInk);
    emit Redrawn();
}

void OpenSignatureWindow(DrawingBoard& board, SignatureSaveDialogs& dialogs) {
    QWidget* mainWindow = board.window();
    // Held across exec, so it lasts until the window has closed.
    const FocusReturn focusReturn(mainWindow);
    // A local window: exec blocks until it closes, and it is destroyed when this function returns.
    SignatureWindow window(mainWindow, StyleOfBoard(board), ShownName(board), &dialogs);
    window.setWindowModality(Qt::ApplicationModal);
    window.exec();
}
