// Names of every length through the real main window: a name that fits its board is
// drawn as it always was, a longer one is made smaller until it fits whole, and one too
// long for any readable size is drawn at the smallest size and cut.
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include "centring.h"
#include "composite_picture.h"
#include "drawing_board.h"
#include "main_window_fixture.h"
#include "shared_lists.h"

namespace {

const QString kBoards[] = {"画板1", "画板2", "画板3", "画板4", "画板5", "画板6"};
constexpr int kStylePixels[] = {48, 48, 48, 48, 37, 37};
constexpr int kSmallestPixels = 12;

// Pixels that differ from the background inside `area`.
QRect InkIn(const QImage& image, QRgb background, QRect area) {
    QRect ink;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// The board as a preview draws it without fitting: the label, then the name in the
// style's family at the style's size, centred.
QImage DrawnAtStyleSize(int index, const QString& name) {
    DrawingBoard board(nullptr, 180, 100, 0xFFFFFF, 0x000000);
    board.SetTextColour(0xFFFFFF);
    board.SetBackColour(0x000000);
    board.SetFontFamily(Text::FromUtf8("宋体"));
    board.SetFontSize(9);
    board.SetFontBold(false);
    board.WriteAt(5, 5, styleLabels.At(index));
    board.SetFontFamily(styleFonts.At(index));
    board.SetFontSize(index <= 4 ? 36 : 28);
    board.SetFontBold(false);
    const Text text = Text::FromQString(name);
    board.WriteAt(CentredOffset(180, board.TextWidth(text)),
                  CentredOffset(100, board.TextHeight(text)), text);
    return board.Snapshot();
}

// The ink of `name` in `font` drawn alone on a canvas wide enough for all of it.
QRect WholeInk(const QFont& font, const QString& name) {
    const QFontMetrics metrics(font);
    QImage canvas(metrics.horizontalAdvance(name) + 4 * metrics.height(), 3 * metrics.height(),
                  QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(2 * metrics.height(), metrics.height() + metrics.ascent()), name);
    painter.end();
    return InkIn(canvas, qRgb(0, 0, 0), canvas.rect());
}

}  // namespace

class LongNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void namesThatFitKeepTheirPixels_data();
    void namesThatFitKeepTheirPixels();
    void longerNamesAreShrunkToFitWhole_data();
    void longerNamesAreShrunkToFitWhole();
    void fortyThousandCharactersStayAtTheSmallestSizeAndCut();

  private:
    DrawingBoard* Board(int index) const {
        return window_->findChild<DrawingBoard*>(kBoards[index - 1]);
    }
    void Preview(const QString& chinese, const QString& latin) {
        window_->findChild<QLineEdit*>("编辑框1")->setText(chinese);
        window_->findChild<QLineEdit*>("编辑框2")->setText(latin);
        QTest::mouseClick(window_->findChild<QPushButton*>("按钮1"), Qt::LeftButton);
    }
    // The composite that a save writes holds each board as it is shown.
    void VerifySavedPictureHoldsTheBoards() {
        const DrawingBoard* composite = ComposePreviews();
        QVERIFY(composite != nullptr);
        const QImage saved = composite->Snapshot();
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(saved.copy(180 * ((i - 1) % 2), 100 * ((i - 1) / 2), 180, 100),
                     Board(i)->Snapshot());
    }

    LoadedWindow* window_ = nullptr;
};

void LongNamesTest::init() {
    window_ = LoadMainWindow();
    QVERIFY(window_ != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void LongNamesTest::cleanup() {
    UnloadMainWindow();
}

void LongNamesTest::namesThatFitKeepTheirPixels_data() {
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("latin");
    QTest::newRow("starting names") << "苏墨"
                                    << "Dadaz";
    QTest::newRow("three characters, short Latin") << "王小明"
                                                   << "Li Na";
    QTest::newRow("one character, one letter") << "王"
                                               << "W";
    QTest::newRow("Vietnamese and Polish letters") << "陈静"
                                                   << "Đức Łoś";
}

void LongNamesTest::namesThatFitKeepTheirPixels() {
    QFETCH(QString, chinese);
    QFETCH(QString, latin);
    Preview(chinese, latin);
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(Board(i)->CurrentFont().pixelSize(), kStylePixels[i - 1]);
        QCOMPARE(Board(i)->Snapshot(), DrawnAtStyleSize(i, i <= 4 ? chinese : latin));
    }
    VerifySavedPictureHoldsTheBoards();
}

void LongNamesTest::longerNamesAreShrunkToFitWhole_data() {
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("latin");
    QTest::newRow("four characters") << "欧阳娜娜"
                                     << "Wang Xiaoming";
    QTest::newRow("four characters, Vietnamese") << "诸葛孔明"
                                                 << "Nguyễn Thị Minh Khai";
    QTest::newRow("six characters, Polish") << "爱新觉罗溥仪"
                                            << "Małgorzata Wójcik-Żółć";
    QTest::newRow("twelve characters") << "爱新觉罗溥仪爱新觉罗溥仪"
                                       << "Alexander Hamilton";
}

void LongNamesTest::longerNamesAreShrunkToFitWhole() {
    QFETCH(QString, chinese);
    QFETCH(QString, latin);
    Preview(chinese, latin);
    for (int i = 1; i <= 6; ++i) {
        const QString name = i <= 4 ? chinese : latin;
        const QString where = QString("%1 %2").arg(kBoards[i - 1], name);
        const QFont font = Board(i)->CurrentFont();
        QVERIFY2(font.pixelSize() < kStylePixels[i - 1], qPrintable(where));
        QVERIFY2(font.pixelSize() >= kSmallestPixels, qPrintable(where));
        // Below the label, the name's ink keeps clear of the board's outer columns and
        // is as wide as the whole name drawn in the board's font: nothing is cut off.
        const QImage shot = Board(i)->Snapshot();
        const QRect ink = InkIn(shot, qRgb(0, 0, 0), QRect(0, 22, 180, 78));
        QVERIFY2(ink.left() >= 2 && ink.right() <= 177,
                 qPrintable(where + QString(": ink %1 to %2").arg(ink.left()).arg(ink.right())));
        QVERIFY2(ink.bottom() <= 97, qPrintable(where));
        QCOMPARE(ink.width(), WholeInk(font, name).width());
        // And it is the largest size that fits: a pixel more would not.
        DrawingBoard probe(nullptr, 180, 100, 0x000000, 0xFFFFFF);
        probe.SetFontFamily(styleFonts.At(i));
        probe.SetFontPixels(font.pixelSize() + 1);
        QVERIFY2(probe.TextWidth(Text::FromQString(name)) > 172 ||
                     probe.TextHeight(Text::FromQString(name)) > 92,
                 qPrintable(where));
    }
    VerifySavedPictureHoldsTheBoards();
}

// 40,000 characters fit no board at a size that can be read: they are drawn at the
// smallest size, centred and cut on both sides.
void LongNamesTest::fortyThousandCharactersStayAtTheSmallestSizeAndCut() {
    const QString name = QString("苏墨").repeated(10000) + QString("Dadaz").repeated(4000);
    Preview(name, name);
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(Board(i)->CurrentFont().pixelSize(), kSmallestPixels);
        QCOMPARE(Board(i)->CurrentFont().stretch(), int(QFont::AnyStretch));
        QVERIFY(Board(i)->TextWidth(Text::FromQString(name)) > 180 * 100);
        // Ink up to both edges, but for the side bearing of a glyph.
        const QRect ink = InkIn(Board(i)->Snapshot(), qRgb(0, 0, 0), QRect(0, 22, 180, 78));
        QVERIFY2(ink.left() <= 2 && ink.right() >= 177, qPrintable(kBoards[i - 1]));
        QCOMPARE(Board(i)->accessibleDescription(), name);
    }
    VerifySavedPictureHoldsTheBoards();
}

QTEST_MAIN(LongNamesTest)
#include "test_long_names.moc"
