/*
 * Tests a hand-written signature from pen input through to every output. Mouse, tablet and key
 * events are sent to a HandPadDialog, and the resulting HandDrawing is checked for stroke count,
 * width under pressure and speed, tapered ends, undo and redo, and its Similarity figure against a
 * style's model. The drawing is then put into a SignatureDesign and followed through
 * SignatureDrawing's picture, the saved PNG, SVG and PDF, a PracticeSheet and the SignatureWindow.
 * HandWritingOfTheRun() is one writing shared by every dialog, and init() empties it before each
 * test. Within a test it persists, so a second dialog sees what the first wrote.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabletEvent>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "files_on_disk.h"
#include "hand_drawing.h"
#include "hand_pad.h"
#include "hand_pad_dialog.h"
#include "hand_similarity.h"
#include "ink.h"
#include "modal_script.h"
#include "practice_sheet.h"
#include "program_fonts.h"
#include "run_tool.h"
#include "signature_design.h"
#include "signature_drawing.h"
#include "signature_shape.h"
#include "signature_window.h"

// Needs rsvg-convert, pdftoppm and ImageMagick's identify to read the saved files back.

namespace {

// Style positions passed to DefaultDesign. kSeal is also the combo-box index the window test
// switches back to, and kFirstEnglish is used for Latin names.
constexpr std::size_t kSeal = 0;
constexpr std::size_t kFirstEnglish = 4;

// A canvas-sized picture of outlines, one pixel a canvas unit.
QImage Rasterised(const QList<QPainterPath>& outlines) {
    // The image is exactly canvas-sized, so an outline's canvas x is also the pixel column that
    // ColumnInk reads.
    QImage image(kHandCanvas.toSize(), QImage::Format_ARGB32_Premultiplied);
    // Starts transparent, so a pixel's alpha comes only from ink.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // With no pen only the filled area counts; a pen would add its own width to every column
    // measured.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPainterPath& outline : outlines)
        painter.drawPath(outline);
    return image;
}

// The ink across the picture's column `x`, in pixels, partly covered ones in part.
double ColumnInk(const QImage& image, int x) {
    double inked = 0;
    for (int y = 0; y < image.height(); ++y)
        inked += qAlpha(image.pixel(x, y)) / 255.0;
    return inked;
}

// A stroke along `way`, pen points `millisecondsApart`, with pressure where given.
void Write(HandDrawing& drawing, const QPolygonF& way, qint64 millisecondsApart,
           qreal pressure = -1) {
    // The stroke's timestamps start at 0, and each later point is millisecondsApart after the one
    // before. The default pressure of -1 goes to every point and is how a stroke without pressure
    // is written.
    qint64 time = 0;
    drawing.BeginStroke({way.first(), pressure, time});
    for (qsizetype i = 1; i < way.size(); ++i)
        drawing.AddPoint({way[i], pressure, time += millisecondsApart});
    drawing.EndStroke();
}

// A straight way from `from` to `to` in steps of about `step`.
QPolygonF Line(QPointF from, QPointF to, qreal step = 4) {
    // At least one step, so a way shorter than `step` still has its two ends. From (100,120) to
    // (620,120) with step 4 this gives 130 steps, which is 131 points 4 units apart; with step 6
    // it gives 86 steps about 6.05 apart.
    const int steps = std::max(1, int(QLineF(from, to).length() / step));
    QPolygonF way;
    for (int i = 0; i <= steps; ++i)
        way << from + (to - from) * (qreal(i) / steps);
    return way;
}

// The model's outlines on the canvas, and a drawing that writes over them: the pen follows
// every contour of the model's ink.
QList<QPainterPath> Model(std::size_t style, const QString& name) {
    // The style's own outlines for the name, passed through ModelOnCanvas so they sit where the
    // pad's strokes would be.
    return ModelOnCanvas(SignatureDrawing(DefaultDesign(style, name)).Outlines());
}

// Each subpath of each glyph becomes one stroke, and the corners are joined by Line pieces with
// points about 4 units apart.
void WriteOver(HandDrawing& drawing, const QList<QPainterPath>& model) {
    for (const QPainterPath& glyph : model)
        for (const QPolygonF& contour : glyph.toSubpathPolygons()) {
            QPolygonF way;
            for (qsizetype i = 0; i + 1 < contour.size(); ++i) {
                const QPolygonF piece = Line(contour[i], contour[i + 1]);
                // The first piece keeps all its points. Later pieces drop their first point, which
                // is the previous piece's last, so no point is repeated where pieces meet.
                way << (way.isEmpty() ? QList<QPointF>(piece) : piece.mid(1));
            }
            // A contour with a single corner gives a way of one point and no stroke. Points are
            // written 8 ms apart.
            if (way.size() > 1) Write(drawing, way, 8);
        }
}

QRectF InkOf(const QList<QPainterPath>& outlines) {
    // Starts null and grows by each outline's bounds. An empty list stays null, which the isEmpty
    // check in the likeness test catches.
    QRectF ink;
    for (const QPainterPath& outline : outlines)
        ink |= outline.boundingRect();
    return ink;
}

// The pen's event at `at` on the widget with the given pressure.
void SendTablet(QWidget* widget, const QPointingDevice* pen, QEvent::Type type, QPointF at,
                qreal pressure) {
    // Press and move report the left button held. The release still names LeftButton as the button
    // that changed, but reports no button held after it.
    const Qt::MouseButtons buttons =
        type == QEvent::TabletRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    // The five zeros are tilt, tangential pressure, rotation and z, none of which the pen device
    // declares.
    QTabletEvent event(type, pen, at, widget->mapToGlobal(at), pressure, 0, 0, 0, 0, 0,
                       Qt::NoModifier, Qt::LeftButton, buttons);
    // Delivered synchronously, so the drawing already holds the point when this returns.
    QApplication::sendEvent(widget, &event);
}

}  // namespace

// A signature written by hand: the pad under real input, the strokes' shape, the history,
// the figure of likeness, and the drawing used as the signature in every output.
class HandSignatureTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        SetUpProgramFonts();
        QVERIFY(dir_.isValid());
    }
    // A fresh writing before each test, so strokes from an earlier test never reach a later
    // dialog.
    void init() { HandWritingOfTheRun() = HandWriting(); }

    void mouseDragWritesOneSmoothStroke();
    void risingPressureWidensTheStroke();
    void fasterWritingIsThinner();
    void strokeEndsAreTapered();
    void undoRedoAndClearByKeysAndButtons();
    void writingOverTheModelScoresFarAboveOtherMarks_data();
    void writingOverTheModelScoresFarAboveOtherMarks();
    void theFigureShowsAfterEachStrokeWithTheBest();
    void reopeningThePadShowsTheDrawing();
    void drawnSignatureTakesHeightSlantAndNotSpacing();
    void savedFilesHoldOneOutlinePerStroke();
    void practiceSheetOfADrawingHasRowsWithoutCells();
    void signatureWindowUsesTheDrawingWhileItIsChosen();

  private:
    QTemporaryDir dir_;
};

void HandSignatureTest::mouseDragWritesOneSmoothStroke() {
    // Opened over the seal style's model of 苏墨.
    HandPadDialog dialog(HandWritingOfTheRun(), Model(kSeal, QStringLiteral("苏墨")));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    HandPad& pad = dialog.Pad();
    QVERIFY(pad.width() >= 720 && pad.height() >= 240);
    QCOMPARE(pad.accessibleName(), QStringLiteral("手写板"));
    // The description counts strokes as "N 笔", and it starts at 0.
    QCOMPARE(pad.accessibleDescription(), QStringLiteral("0 笔"));

    // The drag moves 20 times, 15 px right each time with a sine wobble of up to 40 px up or down,
    // then releases 300 px right of the start.
    const QPoint start(pad.width() / 4, pad.height() / 2);
    QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(&pad, start + QPoint(step * 15, int(40 * std::sin(step / 3.0))), 10);
    QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, start + QPoint(300, 0));

    const HandDrawing& drawing = HandWritingOfTheRun().drawing;
    QCOMPARE(drawing.StrokeCount(), 1);
    QVERIFY(drawing.Strokes().first().points.size() >= 15);
    QCOMPARE(pad.accessibleDescription(), QStringLiteral("1 笔"));
    // One closed outline, not a trail of dots.
    QCOMPARE(drawing.Outlines().first().toSubpathPolygons().size(), 1);

    // The pad shows the stroke where the mouse went, and nothing far from it.
    const QImage shown = pad.grab().toImage();
    // One pixel is cut from each edge before looking for pixels darker than 160.
    const QRect ink = InkBox(DarkInk(shown.copy(1, 1, shown.width() - 2, shown.height() - 2)), 160);
    // The ink must begin within 10 px of the press and reach past 250 px, so the stroke covers
    // most of the drag. The ±60 bounds below allow for the ±40 wobble plus the stroke's width.
    QVERIFY2(ink.left() < start.x() + 10 && ink.right() > start.x() + 250,
             qPrintable(QStringLiteral("%1 %2").arg(ink.left()).arg(ink.right())));
    QVERIFY(ink.top() > start.y() - 60 && ink.bottom() < start.y() + 60);
}

void HandSignatureTest::risingPressureWidensTheStroke() {
    HandPadDialog dialog(HandWritingOfTheRun(), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    HandPad& pad = dialog.Pad();
    // The device declares pressure, so the pad can read the pressure values in the events.
    QPointingDevice pen(QStringLiteral("pen"), 7, QInputDevice::DeviceType::Stylus,
                        QPointingDevice::PointerType::Pen,
                        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1,
                        1);
    // Points are given in canvas units and mapped to the widget, so the columns measured later
    // (200 and 520) are canvas columns.
    const QTransform toPad = pad.CanvasToWidget();
    SendTablet(&pad, &pen, QEvent::TabletPress, toPad.map(QPointF(100, 120)), 0.05);
    // Pressure rises linearly from 0.05 at x=100 to 1.0 at x=620. At column 200 it is about 0.23,
    // and at 520 about 0.82.
    for (int x = 104; x <= 620; x += 4)
        SendTablet(&pad, &pen, QEvent::TabletMove, toPad.map(QPointF(x, 120)),
                   0.05 + 0.95 * (x - 100) / 520.0);
    SendTablet(&pad, &pen, QEvent::TabletRelease, toPad.map(QPointF(620, 120)), 0);

    const HandDrawing& drawing = HandWritingOfTheRun().drawing;
    QCOMPARE(drawing.StrokeCount(), 1);
    const QImage stroke = Rasterised(drawing.Outlines());
    const double light = ColumnInk(stroke, 200);
    const double firm = ColumnInk(stroke, 520);
    qInfo("width at light pressure %.2f, at firm pressure %.2f", light, firm);
    // At least half a pixel of ink at light pressure, so the doubling below cannot come from a
    // stroke that nearly vanishes.
    QVERIFY(light >= 0.5);
    QVERIFY(firm >= 2 * light);
}

void HandSignatureTest::fasterWritingIsThinner() {
    // Without pressure, the same line written slowly and quickly.
    struct Case {
        qint64 millisecondsApart;
        double width = 0;
    };
    // Points 6 units apart: a slow hand, a brisk one, and the quickest the pad counts.
    QList<Case> cases = {{40}, {8}, {1}};
    for (Case& c : cases) {
        HandDrawing drawing;
        drawing.SetPenWidth(PenWidth::Thick);
        Write(drawing, Line({100, 120}, {620, 120}, 6), c.millisecondsApart);
        // Column 360 is the line's middle, far from both tapered ends.
        c.width = ColumnInk(Rasterised(drawing.Outlines()), 360);
    }
    qInfo("widths slow to fast: %.2f %.2f %.2f", cases[0].width, cases[1].width, cases[2].width);
    QVERIFY(cases[0].width > cases[1].width);
    QVERIFY(cases[1].width > cases[2].width);
    // Clamped: the fastest hand still leaves a line.
    QVERIFY(cases[2].width >= 0.35 * BaseWidth(PenWidth::Thick));
}

void HandSignatureTest::strokeEndsAreTapered() {
    HandDrawing drawing;
    drawing.SetPenWidth(PenWidth::Thick);
    // A 520-unit line, with points 4 units and 20 ms apart.
    Write(drawing, Line({100, 120}, {620, 120}), 20);
    const QImage stroke = Rasterised(drawing.Outlines());
    const double middle = ColumnInk(stroke, 360);
    // Columns 102 and 618 lie 2 units inside the line's ends, and each must carry under 60% of the
    // middle's ink.
    QVERIFY(ColumnInk(stroke, 102) < 0.6 * middle);
    QVERIFY(ColumnInk(stroke, 618) < 0.6 * middle);
}

void HandSignatureTest::undoRedoAndClearByKeysAndButtons() {
    HandPadDialog dialog(HandWritingOfTheRun(), {});
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    HandPad& pad = dialog.Pad();
    const HandDrawing& drawing = HandWritingOfTheRun().drawing;
    // Two separate 200-px strokes, at a third and at two thirds of the pad's height.
    for (int row : {1, 2}) {
        const QPoint start(pad.width() / 4, row * pad.height() / 3);
        QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&pad, start + QPoint(step * 20, 0), 10);
        QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, start + QPoint(200, 0));
    }
    QCOMPARE(drawing.StrokeCount(), 2);
    auto* clear = dialog.findChild<QPushButton*>(QStringLiteral("清除"));

    struct Step {
        const char* what;
        std::function<void()> act;
        int strokes;
    };
    // Each action paired with the stroke count it must leave. Ctrl+Shift+Z and Ctrl+Y both redo.
    // 清除 is itself undone by Ctrl+Z, bringing both strokes back, and Ctrl+Z with nothing left
    // keeps 0.
    const QList<Step> steps = {
        {"Ctrl+Z", [&] { QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier); }, 1},
        {"Ctrl+Shift+Z",
         [&] { QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }, 2},
        {"Ctrl+Z again", [&] { QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier); }, 1},
        {"Ctrl+Y", [&] { QTest::keyClick(&dialog, Qt::Key_Y, Qt::ControlModifier); }, 2},
        {"清除", [&] { clear->click(); }, 0},
        {"Ctrl+Z after 清除", [&] { QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier); }, 2},
        {"Ctrl+Z to one", [&] { QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier); }, 1},
        {"Ctrl+Z to none", [&] { QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier); }, 0},
        {"Ctrl+Z on nothing", [&] { QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier); }, 0},
    };
    for (const Step& step : steps) {
        step.act();
        QVERIFY2(drawing.StrokeCount() == step.strokes, step.what);
        QCOMPARE(pad.accessibleDescription(), QStringLiteral("%1 笔").arg(step.strokes));
        // The pad shows exactly what the drawing holds.
        const QImage shown = pad.grab().toImage();
        // Two pixels are cut from each edge, so only ink inside the pad decides whether anything
        // shows.
        const bool inked =
            !InkBox(DarkInk(shown.copy(2, 2, shown.width() - 4, shown.height() - 4)), 160)
                 .isEmpty();
        QVERIFY2(inked == (step.strokes > 0), step.what);
    }
}

void HandSignatureTest::writingOverTheModelScoresFarAboveOtherMarks_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");
    QTest::newRow("seal, Chinese") << int(kSeal) << QStringLiteral("苏墨");
    QTest::newRow("English") << int(kFirstEnglish) << QStringLiteral("Mona Lee");
}

void HandSignatureTest::writingOverTheModelScoresFarAboveOtherMarks() {
    QFETCH(int, style);
    QFETCH(QString, name);
    // The same model serves as the target of every figure below.
    const QList<QPainterPath> model = Model(std::size_t(style), name);
    const QRectF ink = InkOf(model);
    QVERIFY(!ink.isEmpty());

    // Each contour of the model traced as its own stroke.
    HandDrawing over;
    WriteOver(over, model);
    // A scribble in the room beside the model, and a straight line under it.
    HandDrawing beside;
    QPolygonF scribble;
    for (int i = 0; i <= 40; ++i)
        scribble << QPointF(ink.right() + 10 + (i % 2) * (kHandCanvas.width() - ink.right() - 20),
                            ink.top() + i * ink.height() / 40);
    Write(beside, scribble, 8);
    HandDrawing under;
    Write(under, Line({ink.left(), ink.bottom() + 20}, {ink.right(), ink.bottom() + 20}), 8);
    // The same line through the model's middle crosses some of its ink, but follows little.
    HandDrawing through;
    Write(through, Line({ink.left(), ink.center().y()}, {ink.right(), ink.center().y()}), 8);

    const int overFigure = Similarity(over.Outlines(), model);
    const int besideFigure = Similarity(beside.Outlines(), model);
    const int underFigure = Similarity(under.Outlines(), model);
    const int throughFigure = Similarity(through.Outlines(), model);
    qInfo("over %d, beside %d, under %d, through the middle %d", overFigure, besideFigure,
          underFigure, throughFigure);
    // Tracing the model must beat each other mark by at least 30 points of a figure that runs from
    // 0 to 100.
    QVERIFY(overFigure >= besideFigure + 30);
    QVERIFY(overFigure >= underFigure + 30);
    QVERIFY(overFigure >= throughFigure + 30);
    QVERIFY(overFigure <= 100 && besideFigure >= 0);
    // The same drawing always scores the same, and a copy of it too.
    QCOMPARE(Similarity(HandDrawing(over).Outlines(), model), overFigure);
    // No ink on either side: no figure.
    QCOMPARE(Similarity({}, model), -1);
    // Both an empty drawing and an empty model give -1, which is distinct from any real figure.
    QCOMPARE(Similarity(over.Outlines(), {}), -1);
}

void HandSignatureTest::theFigureShowsAfterEachStrokeWithTheBest() {
    // The dialog gets the style's raw outlines. The mouse below follows the same outlines after
    // ModelOnCanvas, where the pad draws the model.
    const QList<QPainterPath> face = SignatureDrawing(DefaultDesign(kSeal, "苏墨")).Outlines();
    HandPadDialog dialog(HandWritingOfTheRun(), face);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    HandPad& pad = dialog.Pad();
    QLabel* similarity = nullptr;
    QLabel* best = nullptr;
    // Both labels are found by accessible name, not object name.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->accessibleName() == QStringLiteral("相似度")) similarity = label;
        if (label->accessibleName() == QStringLiteral("最好")) best = label;
    }
    QVERIFY(similarity && best);
    QCOMPARE(similarity->text(), QStringLiteral("相似度：—"));
    QCOMPARE(best->text(), QStringLiteral("最好：—"));

    // The model's contours written with the mouse, stroke by stroke.
    const QTransform toPad = pad.CanvasToWidget();
    // Each contour is one mouse stroke through its corners, 5 ms apart, mapped to widget pixels
    // and rounded.
    for (const QPainterPath& glyph : ModelOnCanvas(face))
        for (const QPolygonF& contour : glyph.toSubpathPolygons()) {
            QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier,
                              toPad.map(contour.first()).toPoint());
            for (const QPointF& corner : contour)
                QTest::mouseMove(&pad, toPad.map(corner).toPoint(), 5);
            QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier,
                                toPad.map(contour.last()).toPoint());
        }
    // The figure after the last stroke must match the label's text.
    const int written = dialog.SimilarityShown();
    QCOMPARE(similarity->text(), QStringLiteral("相似度：%1%").arg(written));
    QVERIFY2(written >= 60, qPrintable(similarity->text()));

    // A line under the model lowers the figure; the best stays.
    QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(20, pad.height() - 20));
    QTest::mouseMove(&pad, QPoint(pad.width() / 2, pad.height() - 20), 5);
    QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier,
                        QPoint(pad.width() - 20, pad.height() - 20));
    QVERIFY(dialog.SimilarityShown() < written);
    QCOMPARE(best->text(), QStringLiteral("最好：%1%").arg(written));
    // Clearing resets the current figure to a dash and keeps the best one.
    dialog.findChild<QPushButton*>(QStringLiteral("清除"))->click();
    QCOMPARE(similarity->text(), QStringLiteral("相似度：—"));
    QCOMPARE(best->text(), QStringLiteral("最好：%1%").arg(written));

    // The model hides and shows again with its check box.
    auto* showModel = dialog.findChild<QCheckBox*>(QStringLiteral("显示范本"));
    // Grabbed before hiding, with the drawing already cleared. Afterwards nothing darker than 8
    // may remain, so any ink in this picture is the model's.
    const QImage withModel = pad.grab().toImage();
    showModel->setChecked(false);
    QVERIFY(!pad.ModelShown());
    const QImage without = pad.grab().toImage();
    QVERIFY(InkBox(DarkInk(without.copy(2, 2, without.width() - 4, without.height() - 4)), 8)
                .isEmpty());
    QVERIFY(!InkBox(DarkInk(withModel.copy(2, 2, withModel.width() - 4, withModel.height() - 4)), 8)
                 .isEmpty());
}

void HandSignatureTest::reopeningThePadShowsTheDrawing() {
    {
        HandPadDialog first(HandWritingOfTheRun(), {});
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        HandPad& pad = first.Pad();
        QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseMove(&pad, QPoint(300, 150), 10);
        QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(400, 120));
        QTest::keyClick(&first, Qt::Key_Escape);
        QVERIFY(!first.isVisible());
    }
    HandPadDialog again(HandWritingOfTheRun(), {});
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.Pad().accessibleDescription(), QStringLiteral("1 笔"));
    const QImage shown = again.Pad().grab().toImage();
    QVERIFY(
        !InkBox(DarkInk(shown.copy(2, 2, shown.width() - 4, shown.height() - 4)), 160).isEmpty());
    // 用作签名 hands over a copy that later strokes do not change.
    std::shared_ptr<const HandDrawing> used;
    connect(&again, &HandPadDialog::UseAsSignature, this,
            [&](std::shared_ptr<const HandDrawing> drawing) { used = std::move(drawing); });
    again.findChild<QPushButton*>(QStringLiteral("用作签名"))->click();
    QVERIFY(used);
    QCOMPARE(used->StrokeCount(), 1);
    // Clearing the shared writing after the hand-over must leave the received drawing's count at
    // 1.
    HandWritingOfTheRun().drawing.Clear();
    QCOMPARE(used->StrokeCount(), 1);
}

namespace {

std::shared_ptr<const HandDrawing> Drawn(const QList<QPainterPath>& model) {
    // A drawing that traces the model, shared so a SignatureDesign can hold it.
    auto drawing = std::make_shared<HandDrawing>();
    WriteOver(*drawing, model);
    return drawing;
}

}  // namespace

void HandSignatureTest::drawnSignatureTakesHeightSlantAndNotSpacing() {
    SignatureDesign design = DefaultDesign(kFirstEnglish, QStringLiteral("Mona"));
    design.drawing = Drawn(Model(kFirstEnglish, QStringLiteral("Mona")));
    struct Case {
        int height;
        int slant;
        int spacing;
    };
    // Two heights, a 12° slant and 40% spacing, each checked against the same traced drawing.
    for (const Case c : {Case{96, 0, 0}, Case{240, 0, 0}, Case{240, 12, 0}, Case{240, 0, 40}}) {
        SignatureDesign changed = design;
        changed.heightPixels = c.height;
        changed.slantDegrees = c.slant;
        changed.spacingPercent = c.spacing;
        const SignatureDrawing drawing(changed);
        QVERIFY(!drawing.IsNull());
        // One outline per stroke, whatever the height or slant.
        QCOMPARE(drawing.Outlines().size(), design.drawing->StrokeCount());
        const QRect ink = InkBox(AlphaInk(drawing.Image()));
        QVERIFY2(qAbs(ink.height() - c.height) <= 2, qPrintable(QString::number(ink.height())));
        // Trimmed to the ink with the margin a style's picture has.
        const int margin = std::max(2, c.height / 12);
        QVERIFY(ink.top() >= margin - 1 && ink.left() >= margin - 1);
        QVERIFY(drawing.PixelSize().height() - ink.bottom() >= margin - 1);
        // Spacing must leave the picture's size as it is without spacing.
        if (c.spacing != 0) {
            SignatureDesign plain = changed;
            plain.spacingPercent = 0;
            QCOMPARE(SignatureDrawing(plain).PixelSize(), drawing.PixelSize());
        }
        // Slanting must widen the picture.
        if (c.slant != 0) {
            SignatureDesign upright = changed;
            upright.slantDegrees = 0;
            QVERIFY(drawing.PixelSize().width() > SignatureDrawing(upright).PixelSize().width());
        }
    }
    // An empty drawing makes no picture, whatever the name.
    design.drawing = std::make_shared<HandDrawing>();
    QVERIFY(SignatureDrawing(design).IsNull());
}

void HandSignatureTest::savedFilesHoldOneOutlinePerStroke() {
    SignatureDesign design = DefaultDesign(kSeal, QStringLiteral("苏墨"));
    design.drawing = Drawn(Model(kSeal, QStringLiteral("苏墨")));
    design.ink = kSignatureBlueInk;
    // The saved files below are compared against this 192-px picture.
    design.heightPixels = 192;
    const SignatureDrawing drawing(design);
    QVERIFY(!drawing.IsNull());
    const QSize pixels = drawing.PixelSize();
    const QString base = dir_.filePath(QStringLiteral("drawn"));

    WriteFile(base + ".png", drawing.Png());
    // identify prints width, height and horizontal density. The PNG must match the picture's size
    // and declare 300 pixels per inch.
    const QString identified = QString::fromLatin1(
        RunTool("identify", {"-units", "PixelsPerInch", "-format", "%w %h %x", base + ".png"}));
    const QStringList fields = identified.split(' ');
    QCOMPARE(fields.size(), 3);
    QCOMPARE(QSize(fields[0].toInt(), fields[1].toInt()), pixels);
    QVERIFY2(qAbs(fields[2].toDouble() - 300) < 0.5, qPrintable(identified));

    const QByteArray svg = drawing.Svg();
    WriteFile(base + ".svg", svg);
    // One path element per stroke.
    QCOMPARE(int(svg.count("<path")), design.drawing->StrokeCount());
    int exitCode = -1;
    // Rendered back at 300 dpi. The width may differ from the picture's by one pixel.
    const QImage svgDrawn = QImage::fromData(
        RunTool("rsvg-convert",
                {"--dpi-x", "300", "--dpi-y", "300", "--format", "png", base + ".svg"}, &exitCode),
        "PNG");
    QCOMPARE(exitCode, 0);
    QVERIFY(qAbs(svgDrawn.width() - pixels.width()) <= 1);

    WriteFile(base + ".pdf", drawing.Pdf());
    // -singlefile writes base-pdf.png with no page number, which is the name read on the next
    // lines.
    RunTool("pdftoppm", {"-r", "300", "-png", "-singlefile", base + ".pdf", base + "-pdf"},
            &exitCode);
    QCOMPARE(exitCode, 0);
    const QImage pdfDrawn(base + "-pdf.png");
    QCOMPARE(pdfDrawn.size(), pixels);
    QVERIFY(InkBox(DarkInk(pdfDrawn)).height() >= design.heightPixels - 2);

    const QImage png = drawing.Image();
    // The SVG rendering is cropped to the picture's size, in case it came out a pixel larger. Both
    // images are put on white and must differ in under 2% of their ink.
    const double svgMismatch = UnmatchedInk(
        DarkInk(OnWhite(svgDrawn.copy(QRect(QPoint(0, 0), pixels)))), DarkInk(OnWhite(png)));
    const double pdfMismatch = UnmatchedInk(DarkInk(pdfDrawn), DarkInk(OnWhite(png)));
    qInfo("mismatch of the SVG %.4f, of the PDF %.4f", svgMismatch, pdfMismatch);
    QVERIFY(svgMismatch < 0.02);
    QVERIFY(pdfMismatch < 0.02);
}

void HandSignatureTest::practiceSheetOfADrawingHasRowsWithoutCells() {
    SignatureDesign design = DefaultDesign(kSeal, QStringLiteral("苏墨"));
    design.drawing = Drawn(Model(kSeal, QStringLiteral("苏墨")));
    const PracticeSheet sheet(design, {});
    QVERIFY(!sheet.IsNull());
    // Beyond the model row and the tracing rows, the sheet must have at least one more row, and
    // the last must hold guides.
    QVERIFY(sheet.Rows().size() > 1 + kTracingRows);
    QCOMPARE(sheet.Rows()[0].kind, SheetRow::Kind::Model);
    for (int i = 1; i <= kTracingRows; ++i) {
        QCOMPARE(sheet.Rows()[i].kind, SheetRow::Kind::Tracing);
        // Fading: each tracing row lighter than the one before.
        QVERIFY(sheet.Rows()[i].ink.lightness() > sheet.Rows()[i - 1].ink.lightness());
    }
    QCOMPARE(sheet.Rows().last().kind, SheetRow::Kind::Guides);
    for (const SheetRow& row : sheet.Rows())
        QVERIFY(row.cells.isEmpty());
    QVERIFY(!PracticeSheetPdf(sheet).isEmpty());
}

void HandSignatureTest::signatureWindowUsesTheDrawingWhileItIsChosen() {
    SignatureWindow window(nullptr, kSeal, QStringLiteral("苏墨"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* styles = window.findChild<QComboBox*>(QStringLiteral("样式"));
    auto* spacing = window.findChild<QSpinBox*>(QStringLiteral("字距"));
    // The number of style entries before a hand-written one is added.
    const int faces = styles->count();

    // The pad opens over the chosen face; a stroke is written and used.
    int figure = -2;
    ModalScript script;
    // The handler acts on the pad dialog and is set up before the click that opens it.
    script.On<HandPadDialog>([&](HandPadDialog* pad) {
        HandPad& surface = pad->Pad();
        QTest::mousePress(&surface, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
        for (int step = 1; step <= 12; ++step)
            QTest::mouseMove(&surface, QPoint(200 + 25 * step, 60 + (step % 3) * 50), 10);
        QTest::mouseRelease(&surface, Qt::LeftButton, Qt::NoModifier, QPoint(500, 120));
        figure = pad->SimilarityShown();
        pad->findChild<QPushButton*>(QStringLiteral("用作签名"))->click();
    });
    QPushButton* writeByHand = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("手写…")) writeByHand = button;
    QVERIFY(writeByHand);
    writeByHand->click();
    QVERIFY2(script.Finished(), qPrintable(script.Failure()));
    QVERIFY(figure >= 0);

    // A 手写 entry is appended after the faces and chosen, and spacing is disabled while it is
    // chosen.
    QCOMPARE(styles->count(), faces + 1);
    QCOMPARE(styles->currentText(), QStringLiteral("手写"));
    QVERIFY(!spacing->isEnabled());
    const SignatureDesign drawn = window.Design();
    QVERIFY(drawn.drawing);
    QCOMPARE(drawn.drawing->StrokeCount(), 1);
    QCOMPARE(window.Drawing().Outlines().size(), 1);
    const QRect ink = InkBox(AlphaInk(window.Drawing().Image()));
    // The window's picture must be as tall as the design asks, within 2 px.
    QVERIFY(qAbs(ink.height() - drawn.heightPixels) <= 2);

    // Back to a face: the name again, spacing on; and back to the drawing.
    styles->setCurrentIndex(int(kSeal));
    QVERIFY(!window.Design().drawing);
    QVERIFY(spacing->isEnabled());
    styles->setCurrentIndex(faces);
    QVERIFY(window.Design().drawing);
    QVERIFY(!spacing->isEnabled());
}

// QTEST_MAIN creates the application object and runs every slot above in declared order.
QTEST_MAIN(HandSignatureTest)
#include "test_hand_signature.moc"
