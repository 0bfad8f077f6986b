// host_bench - what one simulator frame costs the module and the host:
//   PanelUpdate   a panel update of all 60 gauges through the panel host
//                 (sources refreshed, every callback, needles stepped)
//   Callbacks     the module's element callbacks alone, every gauge
//   Frame60Hz     a stand-in for one 60 Hz frame (16.67 ms), so the goal
//                 prints as a ratio: the update within 0.1 % of a frame
#include <benchmark/benchmark.h>

#include <vector>

#include "panel_frames.h"
#include "panel_host.h"
#include "ratio_report.h"

namespace {

using orrin::host::PanelHost;
using orrin::bench::move_sources;

PanelHost& host() {
    static PanelHost h{ORRIN_MODULE_PATH};
    return h;
}

void PanelUpdate(benchmark::State& state) { orrin::bench::run_panel_updates(state, host()); }

// One element callback with the element it is called for.
struct Callback {
    UpdateCallback function = nullptr;
    ElementHeader* element = nullptr;
};

void collect(ElementHeader* e, std::vector<Callback>& out) {
    if (e == nullptr) return;
    switch (e->kind) {
        case ORRIN_ELEMENT_NEEDLE:
            out.push_back({reinterpret_cast<NeedleElement*>(e)->update, e});
            break;
        case ORRIN_ELEMENT_STRING:
            out.push_back({reinterpret_cast<StringElement*>(e)->update, e});
            break;
        case ORRIN_ELEMENT_ICON:
            out.push_back({reinterpret_cast<IconElement*>(e)->update, e});
            break;
        case ORRIN_ELEMENT_MOVING:
            out.push_back({reinterpret_cast<MovingImageElement*>(e)->update, e});
            break;
        default:
            break;
    }
    if (out.size() && out.back().function == nullptr) out.pop_back();
    if (e->children == nullptr) return;
    for (ElementHeader** c = e->children; *c != nullptr; ++c) collect(*c, out);
}

void Callbacks(benchmark::State& state) {
    PanelHost& h = host();
    std::vector<Callback> callbacks;
    for (GAUGEHDR* g : h.gauges()) {
        h.update(g);  // string elements get their text buffers
        if (g->element_list == nullptr) continue;
        for (ElementHeader** e = g->element_list; *e != nullptr; ++e) collect(*e, callbacks);
    }
    int frame = 0;
    for (auto _ : state) {
        move_sources(h, ++frame);
        for (const Callback& c : callbacks) benchmark::DoNotOptimize(c.function(c.element));
    }
    state.counters["callbacks"] = static_cast<double>(callbacks.size());
}

void Frame60Hz(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(1.0 / 60.0);
}

BENCHMARK(PanelUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(Callbacks)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(Frame60Hz)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return orrin::bench::run_and_report(
        argc, argv,
        {{"panel update / 60 Hz frame (0.1 %)", "PanelUpdate", "Frame60Hz", 0.001},
         {"callbacks alone / 60 Hz frame", "Callbacks", "Frame60Hz", 0.001}});
}
