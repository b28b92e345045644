// The Chinese name box keeps the place and size its window gives it, and shows its text
// whole inside its frame under any style, a dark one with a thicker frame included;
// where the style leaves the text room enough, the box draws as a plain edit box does.
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QtTest>

#include "main_window_fixture.h"

namespace {

const QString kName = QStringLiteral("欧阳娜娜");

// The rows in which `with` differs from `without`: the ink of the text alone.
QPair<int, int> InkRows(const QImage& with, const QImage& without) {
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

// How many rows the text's ink takes drawn alone, with nothing to cut it.
int WholeInkHeight(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    QImage canvas(metrics.horizontalAdvance(text) + 8, 3 * metrics.height(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QImage blank = canvas;
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(4, metrics.height() + metrics.ascent()), text);
    painter.end();
    const auto [top, bottom] = InkRows(canvas, blank);
    return bottom - top + 1;
}

QImage Drawn(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class EditBoxTextTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void nameIsWholeInsideTheFrame_data();
    void nameIsWholeInsideTheFrame();

  private:
    QString defaultStyle_;
};

void EditBoxTextTest::initTestCase() {
    defaultStyle_ = QApplication::style()->name();
}

void EditBoxTextTest::cleanup() {
    UnloadMainWindow();
    QApplication::setStyle(defaultStyle_);
}

void EditBoxTextTest::nameIsWholeInsideTheFrame_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("beforeLoading");  // the style set before the window is made
    QTest::newRow("default style") << QString() << false;
    for (const QString style : {"Adwaita", "Adwaita-Dark"}) {
        QTest::addRow("%s, then loaded", qPrintable(style)) << style << true;
        QTest::addRow("loaded, then %s", qPrintable(style)) << style << false;
    }
}

void EditBoxTextTest::nameIsWholeInsideTheFrame() {
    QFETCH(QString, style);
    QFETCH(bool, beforeLoading);
    if (!style.isEmpty() && !QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        QSKIP("the style (adwaita-qt6) is not installed");
    if (beforeLoading) QApplication::setStyle(style);
    LoadedWindow* window = LoadMainWindow();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (!style.isEmpty() && !beforeLoading) QApplication::setStyle(style);
    QCOMPARE(QApplication::style()->name().toLower(),
             (style.isEmpty() ? defaultStyle_ : style).toLower());

    auto* box = window->findChild<QLineEdit*>("编辑框1");
    QVERIFY(box != nullptr);
    // Without the focus, so that no cursor blinks in the pictures.
    window->findChild<QWidget*>("按钮1")->setFocus();
    QTRY_VERIFY(!box->hasFocus());
    QCOMPARE(box->geometry(), QRect(80, 8, 120, 20));

    box->setText(kName);
    const QImage with = Drawn(box);
    box->setText(QString());
    const QImage without = Drawn(box);
    const auto [top, bottom] = InkRows(with, without);
    QStyleOptionFrame option;
    option.initFrom(box);
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QString seen = QString("ink rows %1 to %2, frame %3").arg(top).arg(bottom).arg(frame);
    QVERIFY2(top >= frame && bottom <= box->height() - 1 - frame, qPrintable(seen));
    QVERIFY2(bottom - top + 1 == WholeInkHeight(box->font(), kName), qPrintable(seen));

    // Beside it, a plain edit box as the style makes it. The text keeps the style's own
    // margins at its sides, and where the style leaves room enough for the text the box
    // draws as the plain one.
    QLineEdit plain(kName, box->parentWidget());
    plain.setFont(box->font());
    plain.setPalette(box->palette());
    plain.setGeometry(box->geometry());
    plain.show();
    box->setText(kName);
    QCOMPARE(box->textMargins().left(), plain.textMargins().left());
    QCOMPARE(box->textMargins().right(), plain.textMargins().right());
    QStyleOptionFrame plainOption;
    plainOption.initFrom(&plain);
    plainOption.lineWidth = frame;
    plainOption.state |= QStyle::State_Sunken;
    const QRect contents = plain.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &plainOption, &plain)
                               .marginsRemoved(plain.textMargins());
    if (contents.height() >= plain.fontMetrics().height()) QCOMPARE(Drawn(box), Drawn(&plain));
}

QTEST_MAIN(EditBoxTextTest)
#include "test_edit_box_text.moc"
