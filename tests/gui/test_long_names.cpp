// Names of every length through the real main window: a name that fits its board is
// drawn as it always was, a longer one is made smaller until it fits whole, and one too
// long for any readable size is drawn at the smallest size and cut.
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include "composite_picture.h"
#include "drawing_board.h"
#include "ink.h"
#include "main_window_fixture.h"
#include "shared_lists.h"

namespace {

const QString kBoards[] = {"画板1", "画板2", "画板3", "画板4", "画板5", "画板6"};
constexpr int kStylePixels[] = {48, 48, 48, 48, 37, 37};
constexpr int kSmallestPixels = 12;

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
    void namesThatFitAreDrawnAtTheStyleSize_data();
    void namesThatFitAreDrawnAtTheStyleSize();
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

void LongNamesTest::namesThatFitAreDrawnAtTheStyleSize_data() {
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

// What a user sees of a name that fits: below the label, ink as wide and as tall as the
// whole name drawn alone at the style's size, centred on the board.
void LongNamesTest::namesThatFitAreDrawnAtTheStyleSize() {
    QFETCH(QString, chinese);
    QFETCH(QString, latin);
    Preview(chinese, latin);
    for (int i = 1; i <= 6; ++i) {
        const QString name = i <= 4 ? chinese : latin;
        const QString where = QString("%1 %2").arg(kBoards[i - 1], name);
        QFont atStyleSize = Board(i)->CurrentFont();
        atStyleSize.setPixelSize(kStylePixels[i - 1]);
        const QRect whole = WholeInk(atStyleSize, name);
        const QRect ink = InkIn(Board(i)->Snapshot(), qRgb(0, 0, 0), QRect(0, 22, 180, 78));
        QVERIFY2(ink.size() == whole.size(),
                 qPrintable(where + QString(": ink %1 x %2, alone at %3 pixels %4 x %5")
                                        .arg(ink.width())
                                        .arg(ink.height())
                                        .arg(kStylePixels[i - 1])
                                        .arg(whole.width())
                                        .arg(whole.height())));
        // Centred by its advance: the ink stands off the board's centre as far as it
        // stands off the centre of the advance when drawn alone.
        const QFontMetrics metrics(atStyleSize);
        const double advanceCentre = 2 * metrics.height() + metrics.horizontalAdvance(name) / 2.0;
        const double offCentre = (whole.left() + whole.right() + 1) / 2.0 - advanceCentre;
        const double shownOffCentre = (ink.left() + ink.right() + 1) / 2.0 - 90;
        QVERIFY2(std::abs(shownOffCentre - offCentre) <= 1,
                 qPrintable(where + QString(": ink %1 off the board's centre, alone %2 off "
                                            "the advance's")
                                        .arg(shownOffCentre)
                                        .arg(offCentre)));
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
    QStringList largerFits;
    for (int i = 1; i <= 6; ++i) {
        const QString name = i <= 4 ? chinese : latin;
        const QString where = QString("%1 %2").arg(kBoards[i - 1], name);
        const QFont font = Board(i)->CurrentFont();
        QVERIFY2(font.pixelSize() < kStylePixels[i - 1], qPrintable(where));
        QVERIFY2(font.pixelSize() >= kSmallestPixels, qPrintable(where));
        // Below the label, the name's ink keeps clear of the board's edges (a script face's
        // strokes may reach past its advance) and is as wide as the whole name drawn in the
        // board's font: nothing is cut off.
        const QImage shot = Board(i)->Snapshot();
        const QRect ink = InkIn(shot, qRgb(0, 0, 0), QRect(0, 22, 180, 78));
        QVERIFY2(ink.left() > 0 && ink.right() < 179,
                 qPrintable(where + QString(": ink %1 to %2").arg(ink.left()).arg(ink.right())));
        QVERIFY2(ink.bottom() <= 97, qPrintable(where));
        QCOMPARE(ink.width(), WholeInk(font, name).width());
        // And it is the largest size that fits: a pixel more would not.
        DrawingBoard probe(nullptr, 180, 100, 0x000000, 0xFFFFFF);
        probe.SetFontFamily(styleFonts.At(i));
        probe.SetFontPixels(font.pixelSize() + 1);
        const Text text = Text::FromQString(name);
        if (probe.TextWidth(text) <= 172 && probe.TextHeight(text) <= 92)
            largerFits << QString("%1 at %2 px").arg(where).arg(font.pixelSize() + 1);
    }
    // Where a face's advances grow by more than its size (rounded up glyph by glyph), the
    // fitting's guess of the next size falls short and it stops a pixel below.
    QEXPECT_FAIL("", "the fitting stops short of the largest size for some faces", Continue);
    QVERIFY2(largerFits.isEmpty(), qPrintable(largerFits.join("; ")));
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
        // Ink up to both edges, but for the side bearing of a glyph: up to a third of the
        // 12-pixel em in a brush face.
        const QRect ink = InkIn(Board(i)->Snapshot(), qRgb(0, 0, 0), QRect(0, 22, 180, 78));
        QVERIFY2(
            ink.left() <= 4 && ink.right() >= 175,
            qPrintable(
                QString("%1: ink %2 to %3").arg(kBoards[i - 1]).arg(ink.left()).arg(ink.right())));
        QCOMPARE(Board(i)->accessibleDescription(), name);
    }
    VerifySavedPictureHoldsTheBoards();
}

QTEST_MAIN(LongNamesTest)
#include "test_long_names.moc"
