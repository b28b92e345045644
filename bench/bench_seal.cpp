#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSpinBox>

#include "program_fonts.h"
#include "seal_dialog.h"
#include "seal_drawing.h"
#include "seal_preview.h"

namespace {

void UseSealFaces() {
    static const bool registered = [] {
        SetUpProgramFonts();
        return true;
    }();
    (void)registered;
}

SealDesign WornSeal(int carving) {
    SealDesign design;
    design.text = QStringLiteral("苏墨之印");
    design.carving = SealCarving(carving);
    design.wearPercent = 100;
    design.wearPattern = 7;
    return design;
}

// One change in the seal dialog, four characters much worn: the seal cut again and the
// preview painted. Target: at most 8 ms.
void BM_SealPreviewAfterOneChange(benchmark::State& state) {
    UseSealFaces();
    SealDialog dialog(nullptr, WornSeal(int(state.range(0))));
    dialog.show();
    QApplication::processEvents();
    auto* border = dialog.findChild<QSpinBox*>(QStringLiteral("边框"));
    auto* preview = dialog.findChild<SealPreview*>();
    int step = 0;
    for (auto _ : state) {
        border->setValue(++step % 2 == 0 ? 6 : 8);
        preview->repaint();
    }
}
BENCHMARK(BM_SealPreviewAfterOneChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The PNG of a 20 mm seal, much worn, made and measured. Target: at most 60 KB.
void BM_SealPng20mm(benchmark::State& state) {
    UseSealFaces();
    const SealDrawing seal(WornSeal(int(state.range(0))));
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = seal.Png().size();
    state.counters["kilobytes"] = double(bytes) / 1024;
}
BENCHMARK(BM_SealPng20mm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
