// "全部字体" with some 300 families installed: the user's font folder of a temporary HOME
// is filled with renamed copies of the system's URW faces (each copy a family of its
// own) beside every family already installed, before the application reads the font
// configuration. Measures the first screen of cards (until every card on screen shows its
// name, drawn on the dialog's drawing thread), one key typed in the filter, and the memory
// the dialog adds while open and keeps once closed; counts the cards drawn. Run it on an X
// server (tests/support/with-xvfb): the toolkit keeps more per face there than offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QThread>

#include "all_faces_dialog.h"
#include "card_pictures.h"
#include "family_cards.h"
#include "font_renaming.h"
#include "name_families.h"
#include "program_fonts.h"

namespace {

constexpr int kCopiesOfEachFace = 8;
const QString kUrwFolder = QStringLiteral("/usr/share/fonts/opentype/urw-base35");

int CopyFacesInto(const QString& folder) {
    QDir().mkpath(folder);
    const QDir urw(kUrwFolder);
    int written = 0;
    for (const QString& file : urw.entryList({"*.otf"}, QDir::Files, QDir::Name)) {
        QFile source(urw.filePath(file));
        if (!source.open(QIODevice::ReadOnly)) continue;
        const QByteArray face = source.readAll();
        for (int copy = 0; copy < kCopiesOfEachFace; ++copy) {
            const QString family =
                QStringLiteral("Bench %1 %2").arg(file.section('.', 0, 0)).arg(copy);
            const QByteArray renamed =
                FontWithFamily(face, family, QStringLiteral("测试字体%1").arg(written));
            QFile out(QStringLiteral("%1/bench-%2.otf").arg(folder).arg(written));
            if (renamed.isEmpty() || !out.open(QIODevice::WriteOnly)) continue;
            out.write(renamed);
            ++written;
        }
    }
    return written;
}

// Counts the cards the view asks to be drawn.
class CountingDelegate : public FamilyCardDelegate {
  public:
    explicit CountingDelegate(AllFacesDialog& dialog)
        : FamilyCardDelegate(dialog.Pictures(), dialog.Cards()) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        ++drawn;
        FamilyCardDelegate::paint(painter, option, index);
    }
    mutable int drawn = 0;
};

qint64 ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

void Settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

// A name no earlier run has asked about, so the families that write it are found anew.
QString FreshName(const QString& base) {
    static int asked = 0;
    QString name = base;
    for (int n = ++asked; n > 0; n /= 26)
        name.append(QChar(u'a' + n % 26));
    return name;
}

// Paints the cards on screen, waits for the names they asked for, and paints them again
// with their names.
void PaintWithNames(AllFacesDialog& dialog) {
    dialog.Cards()->viewport()->repaint();
    while (dialog.Pictures()->Waiting() > 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    dialog.Cards()->viewport()->repaint();
}

void ShowFirstScreen(AllFacesDialog& dialog, CountingDelegate*& delegate) {
    delegate = new CountingDelegate(dialog);
    dialog.Cards()->setItemDelegate(delegate);
    dialog.resize(900, 640);
    dialog.show();
    QApplication::processEvents();
    // The cards of the last full paint of the list, the one with the names.
    PaintWithNames(dialog);
    delegate->drawn = 0;
    dialog.Cards()->viewport()->repaint();
}

// The dialog made for a name not asked before, shown and its first screen drawn: the
// families found, the cards on screen drawn, and no other.
void BM_FirstScreenOfCards(benchmark::State& state) {
    SetUpProgramFonts();
    const bool latin = state.range(0) == 1;
    int drawn = 0;
    int cards = 0;
    int names = 0;
    for (auto _ : state) {
        const QString name = FreshName(latin ? QStringLiteral("Mona ") : QStringLiteral("苏墨 "));
        AllFacesDialog dialog(latin ? QString() : name, latin ? name : QString(), latin);
        CountingDelegate* delegate = nullptr;
        ShowFirstScreen(dialog, delegate);
        drawn = delegate->drawn;
        cards = dialog.Cards()->model()->rowCount();
        names = dialog.Pictures()->Drawn();
    }
    state.counters["families"] = double(QFontDatabase::families().size());
    state.counters["cards"] = cards;
    state.counters["cards_drawn"] = drawn;
    state.counters["names_drawn"] = names;
}
// The first run is the coldest: no face has been opened yet.
BENCHMARK(BM_FirstScreenOfCards)
    ->Arg(1)
    ->Iterations(1)
    ->Name("BM_FirstScreenOfCards/cold")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstScreenOfCards)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The families that write a name not asked before, without the dialog.
void BM_FindFamilies(benchmark::State& state) {
    SetUpProgramFonts();
    for (auto _ : state)
        benchmark::DoNotOptimize(FamiliesWritingName(FreshName(QStringLiteral("Mona "))));
}
BENCHMARK(BM_FindFamilies)->Unit(benchmark::kMillisecond);

// One key typed in 筛选 and the cards drawn again: typing "bench c" and taking it back,
// a key at a time.
void BM_FilterKeystroke(benchmark::State& state) {
    SetUpProgramFonts();
    AllFacesDialog dialog(QString(), QStringLiteral("Mona Dadaz"), true);
    CountingDelegate* delegate = nullptr;
    ShowFirstScreen(dialog, delegate);
    auto* filter = dialog.findChild<QLineEdit*>(QStringLiteral("筛选"));
    const QString typed = QStringLiteral("bench c");
    int step = 0;
    for (auto _ : state) {
        const int at = step++ % (2 * int(typed.size()));
        filter->setText(at < typed.size() ? typed.left(at + 1)
                                          : typed.left(2 * typed.size() - at - 1));
        dialog.Cards()->viewport()->repaint();
    }
    state.counters["cards"] = dialog.Cards()->model()->rowCount();
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMicrosecond);

// Memory: resident KiB added with the dialog open and every card drawn once (scrolled to
// the end), and kept once it is closed and the toolkit's caches have had time to expire.
void BM_MemoryWhileOpen(benchmark::State& state) {
    SetUpProgramFonts();
    Settle(500);
    const qint64 before = ResidentKiB();
    qint64 open = 0;
    qint64 after = 0;
    int names = 0;
    for (auto _ : state) {
        {
            AllFacesDialog dialog(QString(), FreshName(QStringLiteral("Mona ")), true);
            CountingDelegate* delegate = nullptr;
            ShowFirstScreen(dialog, delegate);
            QListView* cards = dialog.Cards();
            for (int row = 0; row < cards->model()->rowCount(); row += 6) {
                cards->scrollTo(cards->model()->index(row, 0));
                PaintWithNames(dialog);
                open = std::max(open, ResidentKiB() - before);
            }
            names = dialog.Pictures()->Drawn();
        }
        Settle(12000);
        after = ResidentKiB() - before;
    }
    state.counters["added_KiB_open"] = double(open);
    state.counters["kept_KiB_closed"] = double(after);
    state.counters["names_drawn"] = names;
}
BENCHMARK(BM_MemoryWhileOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    qputenv("XDG_CACHE_HOME", home.filePath(".cache").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    CopyFacesInto(home.filePath(".local/share/fonts"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
