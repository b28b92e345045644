/*
 * Builds the handwriting dialog: the pad, a check box for the model, a row of pen widths, undo,
 * redo and clear with their keys, the figures of likeness, and the buttons that use or close. The
 * drawing and the best figure live in the HandWriting passed in, not in the dialog, so they
 * outlast it. Every change of strokes, whether a stroke finished on the pad or an undo, redo or
 * clear, ends in StrokesChanged, which measures the drawing against the placed model, raises the
 * best figure and sets which buttons are enabled. "用作签名" emits a copy of the drawing and accepts.
 */
#include "hand_pad_dialog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <array>

#include "hand_pad.h"
#include "hand_similarity.h"

namespace {

// A width's place in kWidths is also its radio button's id in the group, so an id from idToggled
// indexes straight back into this table.
struct WidthChoice {
    const char* text;
    PenWidth width;
};
const std::array<WidthChoice, 3> kWidths = {{
    {"细", PenWidth::Thin},
    {"中", PenWidth::Medium},
    {"粗", PenWidth::Thick},
}};

QPushButton* Button(QWidget* parent, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setAccessibleName(button->text());
    button->setObjectName(button->text());
    button->setAutoDefault(false);
    return button;
}

// A negative figure means there is nothing to measure: Percent("相似度：", 73) gives "相似度：73%", and
// Percent("相似度：", -1) gives "相似度：—".
QString Percent(const char* label, int figure) {
    return QString::fromUtf8(label) +
           (figure < 0 ? QStringLiteral("—") : QStringLiteral("%1%").arg(figure));
}

// The key goes through click(), so it does exactly what the button does, and it acts only while
// the button is enabled; Ctrl+Z with nothing to undo does nothing.
void Shortcut(QWidget* window, const QKeySequence& keys, QPushButton* button) {
    auto* shortcut = new QShortcut(keys, window);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled()) button->click();
    });
}

}  // namespace

// A function-local static is made on the first call and kept until the program ends, so a dialog
// opened again gets the earlier strokes and best figure.
HandWriting& HandWritingOfTheRun() {
    static HandWriting writing;
    return writing;
}

HandPadDialog::HandPadDialog(HandWriting& writing, const QList<QPainterPath>& model,
                             QWidget* parent)
    : QDialog(parent), writing_(writing), model_(ModelOnCanvas(model)) {
    setWindowTitle(QStringLiteral("手写签名"));
    setAccessibleName(windowTitle());

    pad_ = new HandPad(writing_.drawing, this);
    pad_->SetModel(model_);

    showModel_ = new QCheckBox(QStringLiteral("显示范本"), this);
    showModel_->setAccessibleName(showModel_->text());
    showModel_->setObjectName(showModel_->text());
    showModel_->setChecked(true);
    connect(showModel_, &QCheckBox::toggled, pad_, &HandPad::SetModelShown);

    auto* widthRow = new QWidget(this);
    widthRow->setAccessibleName(QStringLiteral("笔宽"));
    auto* widthLayout = new QHBoxLayout(widthRow);
    widthLayout->setContentsMargins(0, 0, 0, 0);
    widthLayout->addWidget(new QLabel(QStringLiteral("笔宽："), widthRow));
    widths_ = new QButtonGroup(this);
    for (int i = 0; i < int(kWidths.size()); ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(kWidths[std::size_t(i)].text), widthRow);
        button->setAccessibleName(QStringLiteral("笔宽 ") + button->text());
        widths_->addButton(button, i);
        widthLayout->addWidget(button);
        // The button for the drawing's current pen is checked before idToggled is connected, so
        // opening the dialog never calls SetPenWidth.
        if (kWidths[std::size_t(i)].width == writing_.drawing.Pen()) button->setChecked(true);
    }
    // In an exclusive group, a change toggles the old button off and the new one on; only the "on"
    // call sets the width.
    connect(widths_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) writing_.drawing.SetPenWidth(kWidths[std::size_t(id)].width);
    });

    undo_ = Button(this, "撤销");
    redo_ = Button(this, "重做");
    clear_ = Button(this, "清除");
    undo_->setToolTip(QStringLiteral("Ctrl+Z"));
    redo_->setToolTip(QStringLiteral("Ctrl+Shift+Z, Ctrl+Y"));
    // The order matters: the drawing changes first, then the pad paints itself again from it, then
    // the figures and button states are worked out from the new drawing.
    connect(undo_, &QPushButton::clicked, this, [this] {
        writing_.drawing.Undo();
        pad_->StrokesReplaced();
        StrokesChanged();
    });
    connect(redo_, &QPushButton::clicked, this, [this] {
        writing_.drawing.Redo();
        pad_->StrokesReplaced();
        StrokesChanged();
    });
    connect(clear_, &QPushButton::clicked, this, [this] {
        writing_.drawing.Clear();
        pad_->StrokesReplaced();
        StrokesChanged();
    });
    Shortcut(this, QKeySequence(Qt::CTRL | Qt::Key_Z), undo_);
    Shortcut(this, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), redo_);
    Shortcut(this, QKeySequence(Qt::CTRL | Qt::Key_Y), redo_);

    similarityLabel_ = new QLabel(this);
    similarityLabel_->setAccessibleName(QStringLiteral("相似度"));
    bestLabel_ = new QLabel(this);
    bestLabel_->setAccessibleName(QStringLiteral("最好"));

    use_ = Button(this, "用作签名");
    connect(use_, &QPushButton::clicked, this, [this] {
        // make_shared copy-constructs the drawing, so strokes added after this click do not alter
        // the emitted signature.
        emit UseAsSignature(std::make_shared<const HandDrawing>(writing_.drawing));
        accept();
    });
    auto* close = Button(this, "关闭");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* tools = new QHBoxLayout;
    tools->addWidget(showModel_);
    tools->addSpacing(16);
    tools->addWidget(widthRow);
    tools->addStretch();
    tools->addWidget(undo_);
    tools->addWidget(redo_);
    tools->addWidget(clear_);
    auto* figures = new QHBoxLayout;
    figures->addWidget(similarityLabel_);
    figures->addSpacing(24);
    figures->addWidget(bestLabel_);
    figures->addStretch();
    figures->addWidget(use_);
    figures->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pad_, 1);
    layout->addLayout(tools);
    layout->addLayout(figures);

    connect(pad_, &HandPad::StrokesChanged, this, &HandPadDialog::StrokesChanged);
    // Called once by hand so the labels and buttons match a drawing carried over from an earlier
    // opening before any stroke is made.
    StrokesChanged();
    pad_->setFocus(Qt::OtherFocusReason);
}

void HandPadDialog::StrokesChanged() {
    const HandDrawing& drawing = writing_.drawing;
    // An empty drawing gets -1. std::max keeps the best from ever falling: with a best of 60 and a
    // new figure of 45 it stays 60, and while both are -1 the best shows "—".
    similarity_ = drawing.IsEmpty() ? -1 : Similarity(drawing.Outlines(), model_);
    writing_.bestSimilarity = std::max(writing_.bestSimilarity, similarity_);
    similarityLabel_->setText(Percent("相似度：", similarity_));
    bestLabel_->setText(Percent("最好：", writing_.bestSimilarity));
    undo_->setEnabled(drawing.CanUndo());
    redo_->setEnabled(drawing.CanRedo());
    clear_->setEnabled(!drawing.IsEmpty());
    use_->setEnabled(!drawing.IsEmpty());
}
