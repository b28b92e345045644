#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "files_on_disk.h"
#include "modal_script.h"
#include "program_fonts.h"
#include "seal_dialog.h"
#include "seal_drawing.h"
#include "signature_drawing.h"
#include "signature_window.h"

namespace {

// A picture's pixels with their colours apart from their coverage.
QImage Straight(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// Inked at least a quarter, in about the seal's vermilion.
bool SealRed(QRgb pixel) {
    return qAlpha(pixel) > 64 && qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

// Inked at least a quarter, near black: the signature's ink. Vermilion is as dark in grey.
bool Dark(QRgb pixel) {
    return qAlpha(pixel) > 64 && qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// The box of the pixels of a transparent picture that `kind` accepts.
QRect BoxOf(const QImage& picture, bool (*kind)(QRgb)) {
    const QImage image = Straight(picture);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (kind(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// Share of the pixels in `area` that `kind` accepts.
double ShareOf(const QImage& picture, const QRect& area, bool (*kind)(QRgb)) {
    const QImage image = Straight(picture);
    long long count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += kind(image.pixel(x, y)) ? 1 : 0;
    return double(count) / (double(area.width()) * area.height());
}

QAbstractButton* ButtonTexted(QWidget* window, const QString& text) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// Clicks the button with the text as a user does; false when there is none.
bool ClickOn(QWidget* window, const QString& text) {
    QAbstractButton* button = ButtonTexted(window, text);
    if (button == nullptr || !button->isEnabled()) return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Clicks 另存为… and answers the save dialog with `path`; false when no file was asked.
bool SaveThroughTheDialog(QWidget* window, const QString& path) {
    ModalScript script;
    script.OnFileDialog([&path](QFileDialog* dialog) { TypeNameAndConfirm(dialog, path); });
    if (!ClickOn(window, QStringLiteral("另存为…"))) return false;
    return script.Finished();
}

// The PNG that 复制 has put on the clipboard.
QByteArray CopiedPng(QWidget* window) {
    QGuiApplication::clipboard()->clear();
    if (!ClickOn(window, QStringLiteral("复制"))) return {};
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr ? data->data(QStringLiteral("image/png")) : QByteArray();
}

}  // namespace

// The seal dialog in a real window, and the seal stamped from the signature window.
class SealDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(SetUpProgramFonts() >= 6); }
    void everyControlIsNamed();
    void aLongerTextIsCutToFourCharactersAndSaysSo();
    void choicesFollowTheControlsState();
    void anotherPatternWearsDifferently();
    void signatureWindowStampsTheSeal();
    void sealIsSavedAndCopiedTransparentAroundItsInk_data();
    void sealIsSavedAndCopiedTransparentAroundItsInk();
    void stampedSealIsCopiedAndSavedAtTheSignaturesRight();

  private:
    QTemporaryDir dir_;
};

void SealDialogTest::everyControlIsNamed() {
    SealDesign start;
    start.text = "苏墨";
    SealDialog dialog(nullptr, start);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("印章"));
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        // The line edits inside spin boxes are named by their box.
        if (!widget->focusPolicy() || widget->parentWidget()->inherits("QAbstractSpinBox"))
            continue;
        if (widget->inherits("QAbstractSpinBox") || widget->inherits("QComboBox") ||
            qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QPushButton*>(widget))
            QVERIFY2(!widget->accessibleName().isEmpty(), widget->metaObject()->className());
    }
    // Esc closes.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void SealDialogTest::aLongerTextIsCutToFourCharactersAndSaysSo() {
    SealDialog dialog(nullptr, SealDesign{});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* text = dialog.findChild<QLineEdit*>("文字");
    QVERIFY(text != nullptr);
    QLabel* note = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->accessibleName() == "文字提示") note = label;
    QVERIFY(note != nullptr);
    // Four characters of two UTF-16 units each fit; a fifth does not.
    text->setText(QString::fromUtf8("𠀀𠀁𠀂𠀃"));
    QCOMPARE(text->text(), QString::fromUtf8("𠀀𠀁𠀂𠀃"));
    QVERIFY(!note->isVisible());
    text->selectAll();
    text->insert("爱新觉罗溥仪");  // as a paste
    QCOMPARE(text->text(), QStringLiteral("爱新觉罗"));
    QVERIFY(note->isVisible());
    QCOMPARE(CarvedCharacters(dialog.Design()), (QStringList{"爱", "新", "觉", "罗"}));
    text->setText("苏");
    QVERIFY(!note->isVisible());
}

void SealDialogTest::choicesFollowTheControlsState() {
    SealDesign start;
    start.text = "苏墨";
    SealDialog dialog(nullptr, start);
    QSignalSpy redrawn(&dialog, &SealDialog::Redrawn);
    const QByteArray before = dialog.Drawing().Png();
    // Set by the program, not clicked: the drawing follows.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text() == "白文") button->setChecked(true);
    QCOMPARE(dialog.Design().carving, SealCarving::WhiteText);
    QVERIFY(redrawn.count() >= 1);
    QVERIFY(dialog.Drawing().Png() != before);
    dialog.findChild<QSpinBox*>("尺寸")->setValue(30);
    QCOMPARE(dialog.Drawing().PixelSize().height(), qRound(30 * 300 / 25.4));
}

void SealDialogTest::anotherPatternWearsDifferently() {
    SealDesign start;
    start.text = "苏墨";
    start.wearPercent = 50;
    SealDialog dialog(nullptr, start);
    const QByteArray first = dialog.Drawing().Png();
    auto* another = dialog.findChild<QPushButton*>("换一种残损");
    QVERIFY(another != nullptr);
    another->click();
    QVERIFY(dialog.Drawing().Png() != first);
    // The same pattern number makes the same seal again.
    QCOMPARE(SealDrawing(dialog.Design()).Png(), dialog.Drawing().Png());
}

void SealDialogTest::signatureWindowStampsTheSeal() {
    SignatureWindow window(nullptr, 0, "苏墨");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QByteArray plain = window.Drawing().Png();
    const int width = window.Drawing().PixelSize().width();
    QCheckBox* stamp = nullptr;
    for (QCheckBox* box : window.findChildren<QCheckBox*>())
        if (box->accessibleName() == "加盖印章") stamp = box;
    QVERIFY(stamp != nullptr);
    stamp->setChecked(true);
    QVERIFY(window.Design().seal.has_value());
    QCOMPARE(CarvedCharacters(*window.Design().seal), (QStringList{"苏", "墨"}));
    QVERIFY(window.Drawing().PixelSize().width() > width);
    stamp->setChecked(false);
    // Off, the signature is as it was, byte for byte.
    QCOMPARE(window.Drawing().Png(), plain);
}

void SealDialogTest::sealIsSavedAndCopiedTransparentAroundItsInk_data() {
    QTest::addColumn<QString>("carving");
    QTest::addColumn<QString>("shape");
    // Least share of the seal's box that is bare: around the characters of 朱文, the
    // characters themselves in 白文, the corners of a round seal.
    QTest::addColumn<double>("bare");
    QTest::newRow("square 朱文") << "朱文"
                                 << "方形" << 0.4;
    QTest::newRow("round 朱文") << "朱文"
                                << "圆形" << 0.4;
    QTest::newRow("square 白文") << "白文"
                                 << "方形" << 0.05;
    QTest::newRow("oval 白文") << "白文"
                               << "椭圆" << 0.15;
}

// The dialog's own buttons, clicked: the real save dialog writes the PNG, 复制 puts the
// same PNG on the clipboard; no pixel of either is paper.
void SealDialogTest::sealIsSavedAndCopiedTransparentAroundItsInk() {
    QFETCH(QString, carving);
    QFETCH(QString, shape);
    QFETCH(double, bare);
    SealDesign start;
    start.text = "苏墨";
    SealDialog dialog(nullptr, start);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(ClickOn(&dialog, carving));
    QVERIFY(ClickOn(&dialog, shape));

    const QString path = dir_.filePath(QString("%1 %2.png").arg(carving, shape));
    QVERIFY(SaveThroughTheDialog(&dialog, path));
    const QByteArray saved = ReadAll(path);
    QVERIFY(saved.startsWith("\x89PNG"));
    const QImage png = QImage::fromData(saved, "PNG");
    QVERIFY(png.hasAlphaChannel());
    // 20 mm at 300 dots per inch.
    QCOMPARE(png.dotsPerMeterY(), 11811);
    QCOMPARE(png.height(), qRound(20 * 300 / 25.4));

    const QImage pixels = Straight(png);
    int paper = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            // Coverage at the edges only; its colour is still the seal's.
            if (qAlpha(pixel) > 64 && !SealRed(pixel)) ++paper;
        }
    QVERIFY2(paper == 0, qPrintable(QString("%1 pixels of paper").arg(paper)));
    const QRect box = BoxOf(png, SealRed);
    QVERIFY(!box.isEmpty());
    const double red = ShareOf(png, box, SealRed);
    QVERIFY2(red > 0.1 && red < 1 - bare, qPrintable(QString::number(red)));
    if (carving == "白文")
        QVERIFY2(red > 0.5, qPrintable(QString::number(red)));
    else
        QVERIFY2(red < 0.5, qPrintable(QString::number(red)));

    QCOMPARE(CopiedPng(&dialog), saved);
    // Beside it, for programs without transparency: the same seal on white.
    const QImage onWhite =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onWhite.size(), png.size());
    int notWhite = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(pixels.pixel(x, y)) == 0 && onWhite.pixel(x, y) != QColor(Qt::white).rgb())
                ++notWhite;
    QVERIFY2(notWhite == 0, qPrintable(QString("%1 bare pixels not white").arg(notWhite)));
    QCOMPARE(BoxOf(onWhite, SealRed), box);
}

// 加盖印章 in the signature window, and the seal chosen in its dialog, reach the copy and
// the saved file: the seal's vermilion at the right of the signature's black, its lower
// edge on the lowest ink.
void SealDialogTest::stampedSealIsCopiedAndSavedAtTheSignaturesRight() {
    SignatureWindow window(nullptr, 0, "苏墨");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage plain = QImage::fromData(CopiedPng(&window), "PNG");
    QVERIFY(!plain.isNull());
    QVERIFY(BoxOf(plain, SealRed).isEmpty());
    const QRect name = BoxOf(plain, Dark);

    QVERIFY(ClickOn(&window, "加盖印章"));
    QList<double> redShares;
    for (const bool whiteText : {false, true}) {
        if (whiteText) {
            // Chosen in the seal's dialog while the seal is stamped.
            ModalScript script;
            script.On<SealDialog>([](SealDialog* dialog) {
                QVERIFY(ClickOn(dialog, "白文"));
                QVERIFY(ClickOn(dialog, "关闭"));
            });
            QVERIFY(ClickOn(&window, "印章…"));
            QVERIFY2(script.Finished(), qPrintable(script.Failure()));
        }
        const QByteArray copied = CopiedPng(&window);
        const QString path = dir_.filePath(whiteText ? "白文.png" : "朱文.png");
        QVERIFY(SaveThroughTheDialog(&window, path));
        QCOMPARE(ReadAll(path), copied);

        const QImage stamped = QImage::fromData(copied, "PNG");
        QVERIFY(stamped.hasAlphaChannel());
        const QRect seal = BoxOf(stamped, SealRed);
        const QRect signature = BoxOf(stamped, Dark);
        qInfo() << "signature" << signature << "seal" << seal;
        QVERIFY(!seal.isEmpty());
        // The signature as it was, the seal after it with room between them.
        QCOMPARE(signature.size(), name.size());
        QVERIFY(seal.left() > signature.right() + seal.height() / 10);
        QVERIFY(qAbs(seal.bottom() - signature.bottom()) <= 2);
        QVERIFY(seal.height() < signature.height());
        redShares.append(ShareOf(stamped, seal, SealRed));
    }
    // The 白文 block is mostly red, the 朱文 seal mostly bare.
    QVERIFY2(redShares[0] < 0.5 && redShares[1] > 0.5,
             qPrintable(QString("%1 %2").arg(redShares[0]).arg(redShares[1])));

    // Off again, the copy has no seal.
    QVERIFY(ClickOn(&window, "加盖印章"));
    QVERIFY(BoxOf(QImage::fromData(CopiedPng(&window), "PNG"), SealRed).isEmpty());
}

QTEST_MAIN(SealDialogTest)
#include "test_seal_dialog.moc"
