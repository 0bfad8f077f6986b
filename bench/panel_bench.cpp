// panel_bench - how fast the sample panel is drawn on a 1920 x 1080 screen,
// beside copying a frame buffer of the same size (the floor set by memory
// bandwidth), all in one run:
//   FullRedraw     every layer of every visible gauge drawn again
//   MovingParts    needles and texts move: only the gauges that changed are
//                  drawn again
//   FirstFrame     a full redraw by a new renderer, which first prepares every
//                  picture at the size it is drawn at (what opening the panel
//                  costs once; no goal)
//   FrameCopy      one memcpy of the screen's pixels
// Frames per second are printed as the "fps" counter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "bitmap_store.h"
#include "panel_config.h"
#include "panel_frames.h"
#include "panel_host.h"
#include "panel_layout.h"
#include "panel_renderer.h"
#include "ratio_report.h"
#include "script_runner.h"

namespace {

struct Panel {
    orrin::host::PanelHost host{ORRIN_MODULE_PATH};
    orrin::render::BitmapStore bitmaps{
        orrin::render::BitmapStore::default_folder(ORRIN_MODULE_PATH)};
    orrin::host::PanelConfig config = orrin::host::read_panel_config(
        std::filesystem::path(ORRIN_SAMPLE_AIRCRAFT) / "Panel" / "Panel.cfg");
    orrin::render::PanelLayout layout{host, bitmaps, config};
    orrin::render::PanelRenderer renderer{host, bitmaps, layout};
    QImage screen;

    Panel() {
        layout.seed_windows();
        std::ifstream script(ORRIN_PREVIEW_SCRIPT);
        std::ostringstream quiet;
        orrin::host::run_script(host, script, ORRIN_PREVIEW_SCRIPT, quiet);
        for (GAUGEHDR* g : layout.shown_gauges()) host.settle(g);
        screen = QImage(QSize(1920, 1080), QImage::Format_ARGB32_Premultiplied);
        renderer.render_into(screen);  // reads every bitmap once, outside the timings
    }

    // One panel update of every visible gauge, with the needles' sources moved.
    void update(int frame) {
        orrin::bench::move_sources(host, frame);
        for (GAUGEHDR* g : layout.shown_gauges()) host.update(g);
    }
};

Panel& panel() {
    static Panel p;
    return p;
}

void report(benchmark::State& state) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pixels"] = panel().screen.width() * panel().screen.height();
}

void FullRedraw(benchmark::State& state) {
    Panel& p = panel();
    int frame = 0;
    for (auto _ : state) {
        p.update(++frame);
        p.renderer.render_into(p.screen);
        benchmark::DoNotOptimize(p.screen.constBits());
    }
    report(state);
}

void MovingParts(benchmark::State& state) {
    Panel& p = panel();
    int frame = 0;
    p.renderer.render_changes_into(p.screen);  // fills the cache
    for (auto _ : state) {
        p.update(++frame);
        p.renderer.render_changes_into(p.screen);
        benchmark::DoNotOptimize(p.screen.constBits());
    }
    report(state);
}

void FirstFrame(benchmark::State& state) {
    Panel& p = panel();
    for (auto _ : state) {
        orrin::render::PanelRenderer fresh{p.host, p.bitmaps, p.layout};
        fresh.render_into(p.screen);
        benchmark::DoNotOptimize(p.screen.constBits());
    }
    report(state);
}

void FrameCopy(benchmark::State& state) {
    Panel& p = panel();
    QImage copy(p.screen.size(), p.screen.format());
    for (auto _ : state) {
        std::memcpy(copy.bits(), p.screen.constBits(),
                    static_cast<std::size_t>(p.screen.sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
        benchmark::ClobberMemory();
    }
    report(state);
}

BENCHMARK(FullRedraw)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(MovingParts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(FirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(FrameCopy)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    panel();  // reads the module, the panel and its bitmaps before any timing
    return orrin::bench::run_and_report(
        argc, argv,
        {{"moving-parts redraw / frame copy", "MovingParts", "FrameCopy", 5.0},
         {"full redraw / frame copy", "FullRedraw", "FrameCopy", 20.0}});
}
