// Makes the README's pictures of the signature window and what it makes, from the program's
// own windows and drawings: docs_pictures <folder>. Run it on an X server (tools/screenshot
// runs it on a private one); the main window's picture is taken by tools/screenshot itself.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <utility>

#include "all_faces_dialog.h"
#include "hand_pad_dialog.h"
#include "hand_similarity.h"
#include "practice_sheet.h"
#include "program_fonts.h"
#include "seal_dialog.h"
#include "seal_drawing.h"
#include "signature_drawing.h"
#include "signature_window.h"
#include "traced_model.h"

namespace {

// Rows of the style table.
constexpr std::size_t kGrassStyle = 1;
constexpr std::size_t kRunningStyle = 2;
constexpr std::size_t kFirstEnglishStyle = 4;

// Pages are drawn at this many pixels a millimetre (about 90 dpi): the guides and the
// heading still read.
constexpr double kPagePixelsPerMillimetre = 3.5;

QString g_folder;
bool g_failed = false;

void Save(const QImage& image, const char* file) {
    const QString path = QDir(g_folder).filePath(QString::fromUtf8(file));
    if (image.isNull() || !image.save(path, "png")) {
        std::fprintf(stderr, "docs_pictures: could not make %s\n", qPrintable(path));
        g_failed = true;
        return;
    }
    std::printf("%s: %d × %d\n", qPrintable(path), image.width(), image.height());
}

// The window as it shows on screen, once it has been laid out and painted; the practice
// sheet's small page and the cards are drawn a moment after the window shows.
// `shown` runs once the window is on screen, for what only a shown window takes.
QImage Shown(QWidget& window, const std::function<void()>& shown = {}) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "docs_pictures: %s did not show\n", qPrintable(window.windowTitle()));
        g_failed = true;
    }
    if (shown) shown();
    QTest::qWait(800);
    return window.grab().toImage();
}

template <typename Button>
Button* Choice(QWidget& window, const char* text) {
    for (Button* button : window.findChildren<Button*>())
        if (button->text() == QString::fromUtf8(text)) return button;
    std::fprintf(stderr, "docs_pictures: no choice %s\n", text);
    std::exit(1);
}

template <typename Control>
Control* Named(QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromUtf8(name));
    if (control == nullptr) {
        std::fprintf(stderr, "docs_pictures: no control %s\n", name);
        std::exit(1);
    }
    return control;
}

void SignatureWindowPicture() {
    SignatureWindow window(nullptr, kGrassStyle, QStringLiteral("苏墨"));
    Choice<QRadioButton>(window, "蓝")->setChecked(true);
    Named<QSpinBox>(window, "高度")->setValue(220);
    Named<QSpinBox>(window, "倾斜")->setValue(8);
    Save(Shown(window), "signature-window.png");
}

// The written-over model: the pad with a careful tracing of the running style's 苏墨.
void HandPadPicture() {
    const QList<QPainterPath> model =
        SignatureDrawing(DefaultDesign(kRunningStyle, QStringLiteral("苏墨"))).Outlines();
    HandWriting writing;
    TraceModel(ModelOnCanvas(model), writing.drawing);
    HandPadDialog dialog(writing, model);
    Save(Shown(dialog), "hand-pad.png");
}

SealDesign SquareWhiteSeal() {
    SealDesign seal;
    seal.text = QStringLiteral("苏墨");
    seal.fill = SealFill::ZhiYin;
    seal.carving = SealCarving::WhiteText;
    seal.shape = SealShape::Square;
    seal.wearPercent = 25;
    return seal;
}

void SealPictures() {
    SealDesign start;
    start.text = QStringLiteral("苏墨");
    SealDialog dialog(nullptr, start);
    Choice<QRadioButton>(dialog, "之印")->setChecked(true);
    Choice<QRadioButton>(dialog, "白文")->setChecked(true);
    Named<QSpinBox>(dialog, "残损")->setValue(SquareWhiteSeal().wearPercent);
    Save(Shown(dialog), "seal-square-baiwen.png");

    SealDesign round;
    round.text = QStringLiteral("苏墨");
    round.carving = SealCarving::RedText;
    round.shape = SealShape::Round;
    Save(SealDrawing(round).ImageOnWhite(), "seal-round-zhuwen.png");

    SignatureDesign signature = DefaultDesign(kGrassStyle, QStringLiteral("苏墨"));
    signature.ground = SignatureGround::White;
    signature.seal = SquareWhiteSeal();
    Save(SignatureDrawing(signature).Image(), "signature-with-seal.png");
}

void AllFacesPicture() {
    // As the signature window opens it: with the window's one name.
    AllFacesDialog dialog(QStringLiteral("苏墨"), QString(), false);
    // A brush face chosen, as a user would pick one.
    const auto chooseBrushFace = [&dialog] {
        QListView* cards = dialog.Cards();
        const QModelIndexList found =
            cards->model()->match(cards->model()->index(0, 0), Qt::DisplayRole,
                                  QStringLiteral("Long Cang"), 1, Qt::MatchExactly);
        if (!found.isEmpty()) cards->setCurrentIndex(found.first());
    };
    Save(Shown(dialog, chooseBrushFace), "all-faces.png");
}

// Where a row's guides show, top and bottom: its cells and its four lines. Its band may
// reach further, empty.
std::pair<qreal, qreal> Guides(const PracticeSheet& sheet, const SheetRow& row) {
    QRectF shown;
    for (const QRectF& cell : row.cells)
        shown |= cell;
    const QList<qreal> lines = sheet.GuideLines(row);
    if (!lines.isEmpty())
        shown |= QRectF(row.band.left(), lines.first(), 1, lines.last() - lines.first());
    if (shown.isEmpty()) shown = row.band;
    return {shown.top(), shown.bottom()};
}

// The top of the sheet's page, down to its first row of empty guides, framed.
QImage SheetTop(const SignatureDesign& design) {
    const PracticeSheet sheet(design, PracticeSheetOptions{});
    if (sheet.IsNull()) return {};
    // Cut halfway between that row and the next, so that nothing of the next shows.
    int firstEmpty = -1;
    qreal bottom = 0;
    qreal cut = 0;
    for (const SheetRow& row : sheet.Rows()) {
        const auto [top, end] = Guides(sheet, row);
        if (row.kind == SheetRow::Kind::Guides && firstEmpty < 0) firstEmpty = row.practice;
        if (firstEmpty >= 0 && row.practice != firstEmpty) {
            cut = (bottom + top) / 2;
            break;
        }
        bottom = end;
        cut = bottom + kSheetMarginMillimetres / 2;
    }
    const QSizeF page = sheet.PageMillimetres();
    const QSize pixels = (QSizeF(page.width(), cut) * kPagePixelsPerMillimetre).toSize();
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.scale(kPagePixelsPerMillimetre, kPagePixelsPerMillimetre);
    sheet.Paint(painter);
    painter.restore();
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QImage SideBySide(const QImage& left, const QImage& right) {
    constexpr int kGap = 16;
    QImage both(left.width() + kGap + right.width(), std::max(left.height(), right.height()),
                QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + kGap, 0, right);
    return both;
}

void PracticeSheetPictures() {
    Save(SideBySide(SheetTop(DefaultDesign(kGrassStyle, QStringLiteral("苏墨"))),
                    SheetTop(DefaultDesign(kFirstEnglishStyle, QStringLiteral("Dadaz")))),
         "practice-sheet.png");

    SignatureDesign mixed = DefaultDesign(kRunningStyle, QStringLiteral("李 Nana"));
    mixed.ink = kSignatureBlueInk;
    Save(SheetTop(mixed), "practice-sheet-mixed.png");

    Save(SheetTop(
             DefaultDesign(kFirstEnglishStyle,
                           QStringLiteral("Maximilian Alexander Featherstonehaugh Wolfeschlegel"))),
         "practice-sheet-long.png");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2 || !QDir(QString::fromLocal8Bit(argv[1])).exists()) {
        std::fprintf(stderr, "usage: docs_pictures <folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    SetUpProgramFonts();
    PracticeSheetPictures();
    SealPictures();
    SignatureWindowPicture();
    HandPadPicture();
    AllFacesPicture();
    return g_failed ? 1 : 0;
}
