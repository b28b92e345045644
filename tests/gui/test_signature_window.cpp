#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "modal_script.h"
#include "practice_sheet.h"
#include "program_fonts.h"
#include "signature_drawing.h"
#include "signature_preview.h"
#include "signature_window.h"

namespace {

// The name a screen reader gives the widget that has the keyboard focus.
QString FocusedName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return {};
    return focus->accessibleName().isEmpty() ? focus->property("text").toString()
                                             : focus->accessibleName();
}

QAbstractButton* Button(QWidget& window, const QString& text) {
    for (auto* button : window.findChildren<QAbstractButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

}  // namespace

// The signature window in a real window: what it starts with, its keys, and how each
// choice reaches the drawing it shows and exports.
class SignatureWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void startsWithTheBoardsStyleAndNameAtTheDefaults();
    void tabWalksTheChoicesTopToBottomAndEscCloses();
    void heightFollowsTheStyleUntilTheUserChangesIt();
    void customInkComesFromTheColourDialog();
    void everyChoiceRedrawsThePreviewAndThePrintedSize();
    void nothingToDrawOffersNothing();
    void accessibleActionsChangeTheDrawing();
    void practicePageIsWholeFromTheFirstFrame();
    void failedSheetSaveSaysTheSheetWasNotSaved();
    void printsTheSheetThroughThePrintDialog();
};

void SignatureWindowTest::initTestCase() {
    QVERIFY(SetUpProgramFonts() >= 6);
}

void SignatureWindowTest::startsWithTheBoardsStyleAndNameAtTheDefaults() {
    SignatureWindow window(nullptr, 4, QStringLiteral("Dadaz"));
    QCOMPARE(window.windowTitle(), QString("设计签名"));
    QCOMPARE(window.findChild<QComboBox*>("样式")->currentText(), QString("5 英文签"));
    QCOMPARE(window.findChild<QLineEdit*>("姓名")->text(), QString("Dadaz"));
    const SignatureDesign design = window.Design();
    const SignatureDesign expected = DefaultDesign(4, "Dadaz");
    QCOMPARE(design.style, expected.style);
    QCOMPARE(design.heightPixels, 148);
    QCOMPARE(design.ink, kBlackInk);
    QCOMPARE(design.slantDegrees, 0);
    QCOMPARE(design.spacingPercent, 0);
    QCOMPARE(design.ground, SignatureGround::Transparent);
    QCOMPARE(window.Drawing().PixelSize(), SignatureDrawing(expected).PixelSize());
}

void SignatureWindowTest::tabWalksTheChoicesTopToBottomAndEscCloses() {
    SignatureWindow window(nullptr, 0, QStringLiteral("苏墨"));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The signature's choices and actions, then the practice sheet's beside them.
    const QStringList order = {"样式",     "全部字体", "姓名", "黑",     "自定义…", "高度",
                               "倾斜",     "字距",     "透明", "复制",   "另存为…", "手写…",
                               "加盖印章", "印章",     "A4",   "田字格", "灰色",    "浅红",
                               "练习帖…",  "打印…",    "关闭", "样式"};
    QCOMPARE(FocusedName(), order.first());
    for (const QString& next : order.mid(1)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedName(), next);
    }
    // The inks are one stop, walked with the arrows; past 红 they go round to 黑 and never
    // open the colour dialog, which has a button of its own.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusedName(), QString("黑"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(FocusedName(), QString("蓝"));
    QCOMPARE(window.Design().ink, kSignatureBlueInk);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(window.Design().ink, kSealRedInk);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(window.Design().ink, kSealRedInk);
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // Return in the name box neither copies nor closes; Esc closes.
    window.findChild<QLineEdit*>("姓名")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(window.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!window.isVisible());
}

void SignatureWindowTest::heightFollowsTheStyleUntilTheUserChangesIt() {
    SignatureWindow window(nullptr, 0, QStringLiteral("苏墨"));
    auto* style = window.findChild<QComboBox*>("样式");
    auto* height = window.findChild<QSpinBox*>("高度");
    QCOMPARE(height->value(), 192);
    style->setCurrentIndex(5);
    QCOMPARE(height->value(), 148);
    QCOMPARE(window.Design().style, std::size_t(5));
    height->setValue(300);
    style->setCurrentIndex(1);
    QCOMPARE(height->value(), 300);
    // At least twice each style's default is offered.
    QVERIFY(height->maximum() >= 2 * 192);
}

void SignatureWindowTest::customInkComesFromTheColourDialog() {
    SignatureWindow window(nullptr, 1, QStringLiteral("苏墨"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAbstractButton* custom = Button(window, "自定义…");
    QAbstractButton* red = Button(window, "红");
    const QColor chosen(0x33, 0x66, 0x99);
    {
        ModalScript script;
        script.On<QColorDialog>([&](QColorDialog* dialog) {
            // The toolkit's own dialog, in the program's language where its texts are
            // installed.
            QCOMPARE(dialog->windowTitle(), QString("自定义墨色"));
            dialog->setCurrentColor(chosen);
            dialog->accept();
        });
        custom->click();
        QTRY_VERIFY2(script.Finished(), qPrintable(script.Failure()));
    }
    // The colour joins the inks as a choice of its own, with its swatch.
    QAbstractButton* own = Button(window, "自选");
    QVERIFY(own != nullptr && own->isVisible() && own->isChecked());
    QVERIFY(!custom->isCheckable());
    QCOMPARE(window.Design().ink, chosen);
    QCOMPARE(window.Drawing().Ink(), chosen);

    // The dialog starts at the ink in use; cancelled, the ink stays what it was.
    red->click();
    {
        ModalScript script;
        script.On<QColorDialog>([](QColorDialog* dialog) {
            QCOMPARE(dialog->currentColor(), kSealRedInk);
            dialog->reject();
        });
        custom->click();
        QTRY_VERIFY2(script.Finished(), qPrintable(script.Failure()));
    }
    QVERIFY(red->isChecked());
    QCOMPARE(window.Design().ink, kSealRedInk);
    own->click();
    QCOMPARE(window.Design().ink, chosen);
}

void SignatureWindowTest::everyChoiceRedrawsThePreviewAndThePrintedSize() {
    SignatureWindow window(nullptr, 0, QStringLiteral("苏墨"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy redrawn(&window, &SignatureWindow::Redrawn);
    auto* printed = window.findChild<QLabel*>();
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->accessibleName() == "打印尺寸") printed = label;
    auto printedMatchesDrawing = [&] {
        const QSize pixels = window.Drawing().PixelSize();
        return printed->text().contains(QString("%1 × %2 毫米")
                                            .arg(PrintedMillimetres(pixels.width()), 0, 'f', 1)
                                            .arg(PrintedMillimetres(pixels.height()), 0, 'f', 1));
    };
    QVERIFY(printedMatchesDrawing());

    const QSize start = window.Drawing().PixelSize();
    window.findChild<QLineEdit*>("姓名")->setText("欧阳娜娜");
    QVERIFY(window.Drawing().PixelSize().width() > start.width());
    window.findChild<QSpinBox*>("高度")->setValue(384);
    QVERIFY(window.Drawing().PixelSize().height() > start.height() * 3 / 2);
    QVERIFY(printedMatchesDrawing());
    window.findChild<QSpinBox*>("倾斜")->setValue(-15);
    QCOMPARE(window.Design().slantDegrees, -15);
    window.findChild<QSpinBox*>("字距")->setValue(50);
    QCOMPARE(window.Design().spacingPercent, 50);
    Button(window, "白色")->click();
    QCOMPARE(window.Drawing().Ground(), SignatureGround::White);
    QCOMPARE(redrawn.count(), 5);
    QVERIFY(printedMatchesDrawing());
}

// A name that gives no ink: nothing is offered, and the preview says why.
void SignatureWindowTest::nothingToDrawOffersNothing() {
    SignatureWindow window(nullptr, 0, QStringLiteral("苏墨"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* name = window.findChild<QLineEdit*>("姓名");
    const QStringList actions = {"复制", "另存为…", "练习帖…", "打印…"};
    // Empty, spaces alone, and characters that no face has (unassigned code points), which
    // would only be boxes.
    const char32_t unassigned[] = {0x0378, 0x0380};
    for (const QString& text : {QString(), QString("   "), QString::fromUcs4(unassigned, 2)}) {
        name->setText(text);
        QVERIFY(window.Drawing().IsNull());
        QVERIFY(window.findChild<SignaturePreview*>()->PictureArea().isEmpty());
        for (const QString& action : actions) {
            QAbstractButton* button = Button(window, action);
            QVERIFY2(!button->isEnabled(), qPrintable(action));
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(button);
            QVERIFY(heard->state().disabled);
        }
        QVERIFY(window.findChild<QLabel*>() != nullptr);
        const QImage shown = window.findChild<SignaturePreview*>()->grab().toImage();
        QVERIFY(shown.width() > 0);
    }
    name->setText("苏墨");
    for (const QString& action : actions)
        QVERIFY2(Button(window, action)->isEnabled(), qPrintable(action));
}

// Each choice changed as an assistive tool changes it, through the control's accessible
// action or value, reaches the drawing as a click does.
void SignatureWindowTest::accessibleActionsChangeTheDrawing() {
    SignatureWindow window(nullptr, 0, QStringLiteral("苏墨"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto toggle = [&](const QString& text) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Button(window, text));
        QVERIFY(button != nullptr && button->actionInterface() != nullptr);
        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    toggle("蓝");
    QCOMPARE(window.Design().ink, kSignatureBlueInk);
    QCOMPARE(window.Drawing().Ink(), kSignatureBlueInk);
    toggle("白色");
    QCOMPARE(window.Drawing().Ground(), SignatureGround::White);

    auto setValue = [&](const char* name, int value) {
        QAccessibleInterface* box =
            QAccessible::queryAccessibleInterface(window.findChild<QSpinBox*>(name));
        QVERIFY(box != nullptr && box->valueInterface() != nullptr);
        box->valueInterface()->setCurrentValue(value);
    };
    const QSize before = window.Drawing().PixelSize();
    setValue("高度", 300);
    QCOMPARE(window.Design().heightPixels, 300);
    QVERIFY(window.Drawing().PixelSize().height() > before.height());
    setValue("倾斜", 10);
    QCOMPARE(window.Design().slantDegrees, 10);
    setValue("字距", 30);
    QCOMPARE(window.Design().spacingPercent, 30);

    QAccessibleInterface* name =
        QAccessible::queryAccessibleInterface(window.findChild<QLineEdit*>("姓名"));
    QVERIFY(name != nullptr && name->editableTextInterface() != nullptr);
    name->editableTextInterface()->insertText(2, QStringLiteral("娜"));
    QCOMPARE(window.Design().name, QString("苏墨娜"));
    QCOMPARE(window.findChild<SignaturePreview*>()->accessibleDescription(), QString("苏墨娜"));

    toggle("Letter");
    QCOMPARE(window.PracticeOptions().paper, QPageSize::Letter);
    toggle("米字格");
    QCOMPARE(window.PracticeOptions().guides, CellGuides::Mi);
    toggle("空心");
    QCOMPARE(window.PracticeOptions().tracing, TracingLook::Hollow);
}

// The sheet's small page fills its place from the first frame, at any pixel ratio, and
// after the window is resized.
void SignatureWindowTest::practicePageIsWholeFromTheFirstFrame() {
    SignatureWindow window(nullptr, 0, QStringLiteral("苏墨"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* page = window.findChild<QWidget*>();
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->accessibleName() == "练习帖预览") page = widget;
    auto whiteShare = [&] {
        const QImage shot = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
        long long white = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                white += qGray(shot.pixel(x, y)) > 240;
        return double(white) / (double(shot.width()) * shot.height());
    };
    // An A4 page in a 160 × 226 place: most of it white paper, not a speck in a corner.
    QVERIFY2(whiteShare() > 0.6, qPrintable(QString::number(whiteShare())));
    QCOMPARE(page->grab().devicePixelRatio(), page->devicePixelRatioF());
    window.resize(window.width() + 200, window.height() + 150);
    QTRY_VERIFY(whiteShare() > 0.6);
}

// Printed through the toolkit's own print dialog, to the file it offers in place of a
// printer: the page is the one the sheet's PDF has, on the paper chosen in the dialog.
void SignatureWindowTest::printsTheSheetThroughThePrintDialog() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SignatureWindow window(nullptr, 1, QStringLiteral("欧阳娜娜"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Button(window, "米字格")->click();
    const QString printed = dir.filePath("printed.pdf");
    {
        ModalScript script;
        script.On<QPrintDialog>([&](QPrintDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("打印练习帖"));
            auto* printers = dialog->findChild<QComboBox*>("printers");
            QVERIFY(printers != nullptr);
            const int toFile = printers->count() - 1;  // the file, after every printer
            printers->setCurrentIndex(toFile);
            auto* file = dialog->findChild<QLineEdit*>("filename");
            QVERIFY(file != nullptr && file->isEnabled());
            file->setText(printed);
            dialog->accept();
        });
        Button(window, "打印…")->click();
        QTRY_VERIFY2(script.Finished(), qPrintable(script.Failure()));
    }
    QTRY_VERIFY(QFileInfo(printed).size() > 0);
    const QString saved = dir.filePath("saved.pdf");
    {
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PracticeSheetPdf(PracticeSheet(window.Design(), window.PracticeOptions())));
    }
    auto draw = [&](const QString& pdf) {
        QProcess::execute("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, pdf});
        return QImage(pdf + ".png").convertToFormat(QImage::Format_RGB32);
    };
    const QImage printedPage = draw(printed);
    const QImage savedPage = draw(saved);
    QCOMPARE(printedPage.size(), savedPage.size());
    long long different = 0;
    for (int y = 0; y < savedPage.height(); ++y)
        for (int x = 0; x < savedPage.width(); ++x)
            if (qAbs(qGray(printedPage.pixel(x, y)) - qGray(savedPage.pixel(x, y))) > 40)
                ++different;
    QVERIFY2(different < savedPage.width() * savedPage.height() / 500,
             qPrintable(QString::number(different)));
}

// A folder where no file can be made, even by the superuser: the box says the sheet was
// not saved, not a picture.
void SignatureWindowTest::failedSheetSaveSaysTheSheetWasNotSaved() {
    SignatureWindow window(nullptr, 0, QStringLiteral("苏墨"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString warning;
    {
        ModalScript script;
        script
            .OnFileDialog(
                [&](QFileDialog* dialog) { TypeNameAndConfirm(dialog, "/proc/练习.pdf"); })
            .OnMessageBox([&](QMessageBox* box) {
                warning = box->windowTitle() + "\n" + box->text();
                box->accept();
            });
        Button(window, "练习帖…")->click();
        QTRY_VERIFY2(script.Finished(), qPrintable(script.Failure()));
    }
    QVERIFY2(warning.startsWith("保存练习帖\n练习帖没有保存到\n"), qPrintable(warning));
    QVERIFY(!QFileInfo::exists("/proc/练习.pdf"));
}

QTEST_MAIN(SignatureWindowTest)
#include "test_signature_window.moc"
