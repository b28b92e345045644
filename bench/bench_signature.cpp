#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSpinBox>

#include "practice_sheet.h"
#include "program_fonts.h"
#include "signature_preview.h"
#include "signature_window.h"

namespace {

// The faces the program draws with, registered once for the process.
void UseBundledFaces() {
    static const bool registered = [] {
        SetUpProgramFonts();
        return true;
    }();
    (void)registered;
}

// One change in the signature window, a name of 20 characters at the largest size: the
// drawing made again and the preview painted.
void BM_SignaturePreviewAfterOneChange(benchmark::State& state) {
    UseBundledFaces();
    const std::size_t style = std::size_t(state.range(0));
    const QString name = style < 4 ? QString(20, QChar(u'墨')) : QString("Catherine Zeta-Jones");
    SignatureWindow window(nullptr, style, name);
    window.show();
    QApplication::processEvents();
    auto* size = window.findChild<QSpinBox*>(QStringLiteral("高度"));
    auto* slant = window.findChild<QSpinBox*>(QStringLiteral("倾斜"));
    auto* preview = window.findChild<SignaturePreview*>();
    size->setValue(size->maximum());
    int step = 0;
    for (auto _ : state) {
        slant->setValue(++step % 2 == 0 ? 10 : -10);
        preview->repaint();
    }
}
BENCHMARK(BM_SignaturePreviewAfterOneChange)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

// The window made, shown and painted for the first time, then closed.
void BM_OpenSignatureWindow(benchmark::State& state) {
    UseBundledFaces();
    for (auto _ : state) {
        SignatureWindow window(nullptr, 0, QStringLiteral("苏墨"));
        window.show();
        window.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenSignatureWindow)->Unit(benchmark::kMillisecond);

// The practice sheet of a four-character name, laid out and written as a PDF; the file's
// size in bytes is reported beside the time.
void BM_PracticeSheetPdf(benchmark::State& state) {
    UseBundledFaces();
    const SignatureDesign design =
        DefaultDesign(std::size_t(state.range(0)), QStringLiteral("欧阳娜娜"));
    qint64 bytes = 0;
    for (auto _ : state) {
        const PracticeSheet sheet(design, {});
        bytes = PracticeSheetPdf(sheet).size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_PracticeSheetPdf)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
