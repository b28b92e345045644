#include <benchmark/benchmark.h>

#include <QLineEdit>

#include "control_properties.h"
#include "control_registry.h"
#include "drawing_board.h"
#include "main_window_fixture.h"
#include "main_window_refs.h"
#include "previews.h"

namespace {

// One preview of all six boards with the names the window starts with.
void BM_RenderPreviews(benchmark::State& state) {
    MainWindowFixture window;
    for (auto _ : state)
        RenderPreviews();
}
BENCHMARK(BM_RenderPreviews)->Unit(benchmark::kMicrosecond);

// One preview with a name of the given length in both boxes, which have no length limit:
// every board measures and draws all of it.
void BM_RenderLongNamePreviews(benchmark::State& state) {
    MainWindowFixture window;
    const QString spaces(state.range(0) / 2, u' ');
    for (const ControlRef& edit : {编辑框1, 编辑框2})
        ControlRegistry::FindAs<QLineEdit>(edit)->setText(spaces + "X" + spaces);
    for (auto _ : state)
        RenderPreviews();
}
BENCHMARK(BM_RenderLongNamePreviews)->Arg(40000)->Arg(200000)->Unit(benchmark::kMillisecond);

// Making the name font of one board: family, size and weight, as a preview sets them.
void BM_RealiseBoardFont(benchmark::State& state) {
    MainWindowFixture window;
    DrawingBoard* board = FindBoard(画板1);
    const Text family = Text::FromUtf8("方正小篆体");
    for (auto _ : state) {
        board->SetFontFamily(family);
        board->SetFontSize(36);
        board->SetFontBold(false);
        benchmark::DoNotOptimize(board->TextWidth(Text::FromUtf8("苏墨")));
    }
}
BENCHMARK(BM_RealiseBoardFont)->Unit(benchmark::kMicrosecond);

}  // namespace
