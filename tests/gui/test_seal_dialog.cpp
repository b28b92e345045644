#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "program_fonts.h"
#include "seal_dialog.h"
#include "seal_drawing.h"
#include "signature_drawing.h"
#include "signature_window.h"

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

QTEST_MAIN(SealDialogTest)
#include "test_seal_dialog.moc"
