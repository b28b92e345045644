#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#include "board_style.h"
#include "drawing_board.h"
#include "main_window_fixture.h"
#include "modal_script.h"
#include "shown_name.h"
#include "signature_drawing.h"
#include "signature_shape.h"
#include "signature_use.h"

namespace {

const QString kBoards[] = {"画板1", "画板2", "画板3", "画板4", "画板5", "画板6"};
// Where the labels are drawn, left out of the comparisons of shape.
const QRect kLabel(0, 0, 48, 23);

// The bounding box of the pixels with any alpha.
QRect AlphaBox(const QImage& picture) {
    QRect box;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) box |= QRect(x, y, 1, 1);
    return box;
}

struct MenuItem {
    QString text;
    bool enabled = false;
    bool operator==(const MenuItem&) const = default;
};

// The signature window opens for a board without a name too: a name can be typed there.
QList<MenuItem> Items(bool enabled) {
    return {{"复制签名", enabled}, {"另存签名…", enabled}, {"设计签名…", true}};
}

// The signature a board's menu copies and saves.
QImage BoardSignature(const DrawingBoard& board, const QString& name) {
    return SignatureDrawing(DefaultDesign(StyleOfBoard(board), name)).Image();
}

}  // namespace

// The signature of a preview board, and the board's menu, in a real main window.
class SignatureTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void signatureIsTheBoardsNameInBlackAtTheStylesHeight_data();
    void signatureIsTheBoardsNameInBlackAtTheStylesHeight();
    void signatureFollowsThePreviewNotTheEditBox();
    void showMenuActionOpensTheMenuWithoutFocus();
    void boardWithoutANameOffersNothing();
    void signatureWithoutInkIsNotCopiedAndSaysSo();

  private:
    DrawingBoard* Board(int index) const {
        return window_->findChild<DrawingBoard*>(kBoards[index - 1]);
    }
    void Preview(const QString& chinese, const QString& latin, bool inverted) {
        window_->findChild<QLineEdit*>("编辑框1")->setText(chinese);
        window_->findChild<QLineEdit*>("编辑框2")->setText(latin);
        window_->findChild<QCheckBox*>("选择框1")->setChecked(inverted);
        QTest::mouseClick(window_->findChild<QPushButton*>("按钮1"), Qt::LeftButton);
    }
    // Opens the board's menu as a screen reader does and reads its items from inside the
    // menu's own event loop, then closes it. Empty when no menu showed.
    QList<MenuItem> MenuOpenedByReader(DrawingBoard* board) {
        QList<MenuItem> items;
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(board);
        if (picture == nullptr || picture->actionInterface() == nullptr) return items;
        bool done = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || !menu->isVisible()) return;
            for (const QAction* action : menu->actions())
                items.append({action->text(), action->isEnabled()});
            menu->close();
            done = true;
        });
        poll.start();
        picture->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        if (!QTest::qWaitFor([&] { return done; })) return {};
        return items;
    }

    LoadedWindow* window_ = nullptr;
};

void SignatureTest::init() {
    window_ = LoadMainWindow();
    QVERIFY(window_ != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void SignatureTest::cleanup() {
    UnloadMainWindow();
}

void SignatureTest::signatureIsTheBoardsNameInBlackAtTheStylesHeight_data() {
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("latin");
    QTest::addColumn<bool>("inverted");
    QTest::newRow("start names, white on black") << "苏墨"
                                                 << "Dadaz" << true;
    QTest::newRow("black on white") << "苏墨"
                                    << "Dadaz" << false;
    // 䶮 comes from a fallback face on every Chinese board, ễ from another script face on
    // the last board.
    QTest::newRow("fallback faces") << "苏䶮"
                                    << "Nguyễn" << true;
}

void SignatureTest::signatureIsTheBoardsNameInBlackAtTheStylesHeight() {
    QFETCH(QString, chinese);
    QFETCH(QString, latin);
    QFETCH(bool, inverted);
    Preview(chinese, latin, inverted);
    for (int i = 1; i <= 6; ++i) {
        DrawingBoard* board = Board(i);
        const QString name = i <= 4 ? chinese : latin;
        QCOMPARE(ShownName(*board), name);
        const QImage signature = BoardSignature(*board, name);
        QVERIFY(!signature.isNull());
        QVERIFY(signature.hasAlphaChannel());
        // Black ink, whatever the board's colours; the corners are clear.
        const QImage plain = signature.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                QCOMPARE(plain.pixel(x, y) & 0xFFFFFF, 0u);
        QCOMPARE(qAlpha(plain.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(plain.pixel(plain.width() - 1, plain.height() - 1)), 0);
        QVERIFY(TransparentShare(signature) > 0.4);
        // Cut to the ink with a margin of a few pixels on every side.
        const QRect ink = AlphaBox(signature);
        for (int gap : {ink.left(), ink.top(), signature.width() - 1 - ink.right(),
                        signature.height() - 1 - ink.bottom()})
            QVERIFY2(gap >= 2 && gap <= 32, qPrintable(QString::number(gap)));
        // As tall as the style's signatures are, whatever the board's fitted size.
        const int inkHeight = InkBox(AlphaInk(signature)).height();
        QVERIFY2(qAbs(inkHeight - DefaultHeightPixels(StyleOfBoard(*board))) <= 2,
                 qPrintable(QString::number(inkHeight)));
        // The board's shape, larger.
        const QImage shot = board->Snapshot();
        const QRgb background = shot.pixel(179, 99);
        const InkGrid boardInk = BoardInk(shot, background, kLabel);
        const double mismatch = ShapeMismatch(
            AlphaInkScaledToHeight(signature, InkBox(boardInk).height()), boardInk, kLabel);
        QVERIFY2(mismatch < 0.1, qPrintable(QString("board %1: mismatch %2").arg(i).arg(mismatch)));
        // The comparison tells another name apart, the same characters the other way round,
        // by twice the mismatch it allows the board's own name, even in the thick brush
        // strokes of the signature style.
        QString reversed = name;
        std::reverse(reversed.begin(), reversed.end());
        const QImage other = BoardSignature(*board, reversed);
        const double otherMismatch = ShapeMismatch(
            AlphaInkScaledToHeight(other, InkBox(boardInk).height()), boardInk, kLabel);
        QVERIFY2(otherMismatch > 0.2,
                 qPrintable(
                     QString("board %1, %2: mismatch %3").arg(i).arg(reversed).arg(otherMismatch)));
        qInfo("board %d, %s: %d x %d pixels, mismatch %.3f", i, qPrintable(name), signature.width(),
              signature.height(), mismatch);
    }
}

void SignatureTest::signatureFollowsThePreviewNotTheEditBox() {
    window_->findChild<QLineEdit*>("编辑框1")->setText("王");
    QCOMPARE(ShownName(*Board(1)), QString("苏墨"));
    Preview("王", "Dadaz", true);
    QCOMPARE(ShownName(*Board(1)), QString("王"));
}

void SignatureTest::showMenuActionOpensTheMenuWithoutFocus() {
    for (int i = 1; i <= 6; ++i) {
        DrawingBoard* board = Board(i);
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(board);
        QVERIFY(picture->actionInterface() != nullptr);
        QVERIFY(picture->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
        QCOMPARE(MenuOpenedByReader(board), Items(true));
        QCOMPARE(board->focusPolicy(), Qt::NoFocus);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }
    // The hidden composition board has no menu to offer.
    auto* composite = window_->findChild<DrawingBoard*>("保存图片");
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(composite);
    QVERIFY(!picture->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
}

void SignatureTest::boardWithoutANameOffersNothing() {
    Preview("", "Dadaz", true);
    QCOMPARE(MenuOpenedByReader(Board(1)), Items(false));
    QCOMPARE(MenuOpenedByReader(Board(5)), Items(true));
}

// A signature that cannot be made (a name of spaces leaves no ink) leaves the clipboard as
// it was and says so in a warning box owned by the window it was copied from; once the
// box is closed, the focus is where it was.
void SignatureTest::signatureWithoutInkIsNotCopiedAndSaysSo() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("held before");
    auto* name = window_->findChild<QLineEdit*>("编辑框1");
    name->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), name);

    struct {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget* owner = nullptr;
    } box;
    ModalScript script;
    script.OnMessageBox([&](QMessageBox* shown) {
        box = {shown->windowTitle(), shown->text(), shown->icon(), shown->parentWidget()};
        shown->button(QMessageBox::Ok)->click();
    });
    const SignatureDrawing nothing(DefaultDesign(0, "   "));
    QVERIFY(nothing.IsNull());
    CopySignature(nothing, window_);

    QVERIFY2(script.Finished(), qPrintable(script.Failure()));
    QCOMPARE(box.title, QString("复制签名"));
    QCOMPARE(box.text, QString("签名没有复制。\n\n无法生成图片。"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.owner, window_);
    QCOMPARE(clipboard->text(), QString("held before"));
    QTRY_COMPARE(QApplication::focusWidget(), name);
}

QTEST_MAIN(SignatureTest)
#include "test_signature.moc"
