#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <memory>

#include "hand_drawing.h"
#include "hand_pad.h"
#include "hand_similarity.h"
#include "program_fonts.h"
#include "signature_design.h"
#include "signature_drawing.h"

namespace {

void UseBundledFaces() {
    static const bool registered = [] {
        SetUpProgramFonts();
        return true;
    }();
    (void)registered;
}

// A hand's way across the canvas: loops of a cursive line, a point every 8 ms, in strokes
// of `perStroke` points, `strokes` of them on rows down the canvas.
void WriteLoops(HandDrawing& drawing, int strokes, int perStroke) {
    qint64 time = 0;
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const qreal row = 30 + (stroke % 6) * 36;
        const qreal shift = (stroke / 6) * 7;
        for (int i = 0; i < perStroke; ++i) {
            const qreal t = qreal(i) / perStroke;
            const QPointF at(40 + shift + 620 * t + 18 * std::cos(40 * t),
                             row + 24 * std::sin(40 * t));
            const PenPoint point{at, -1, time += 8};
            if (i == 0)
                drawing.BeginStroke(point);
            else
                drawing.AddPoint(point);
        }
        drawing.EndStroke();
    }
}

// One point added to the stroke being written and painted on the pad, with 10,000 points
// already on it: the pad's work for each pen event, before the screen is updated.
void BM_HandPadAddPoint(benchmark::State& state) {
    HandDrawing drawing;
    WriteLoops(drawing, 50, 200);
    HandPad pad(drawing);
    pad.resize(960, 320);
    pad.show();
    QApplication::processEvents();
    const QTransform toPad = pad.CanvasToWidget();
    qint64 time = 0;
    pad.PenDown(toPad.map(QPointF(100, 120)), -1, time);
    int i = 0;
    for (auto _ : state) {
        ++i;
        // Round and round a small loop, so that every point is a new one.
        const QPointF at(360 + 60 * std::cos(i * 0.1), 120 + 60 * std::sin(i * 0.1));
        pad.PenMove(toPad.map(at), -1, time += 8);
    }
    state.counters["points_on_pad"] = double(drawing.PointCount());
    pad.PenUp();
}
BENCHMARK(BM_HandPadAddPoint)->Unit(benchmark::kMicrosecond);

// A drawing of 2,000 points made the signature and written as an SVG; its bytes reported.
void BM_DrawnSignatureSvg(benchmark::State& state) {
    UseBundledFaces();
    auto drawing = std::make_shared<HandDrawing>();
    WriteLoops(*drawing, 10, 200);
    SignatureDesign design = DefaultDesign(0, QStringLiteral("苏墨"));
    design.drawing = drawing;
    design.heightPixels = kLargestHeightPixels;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const SignatureDrawing signature(design);
        bytes = signature.Svg().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["svg_bytes"] = double(bytes);
    state.counters["points"] = double(drawing->PointCount());
}
BENCHMARK(BM_DrawnSignatureSvg)->Unit(benchmark::kMillisecond);

// The figure of likeness of a pad full of writing (10,000 points) to a four-character model.
void BM_SimilarityOfAFullPad(benchmark::State& state) {
    UseBundledFaces();
    HandDrawing drawing;
    WriteLoops(drawing, 50, 200);
    const QList<QPainterPath> model =
        ModelOnCanvas(SignatureDrawing(DefaultDesign(0, QStringLiteral("欧阳娜娜"))).Outlines());
    const QList<QPainterPath> outlines = drawing.Outlines();
    for (auto _ : state)
        benchmark::DoNotOptimize(Similarity(outlines, model));
}
BENCHMARK(BM_SimilarityOfAFullPad)->Unit(benchmark::kMillisecond);

}  // namespace
