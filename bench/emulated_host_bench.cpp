// emulated_host_bench - a panel update of the 32-bit Windows DLL run under the
// CPU emulator, beside the same update of the Linux build (orrin_host_bench's
// PanelUpdate; one panel host per process, so each program loads one module):
//   EmulatedPanelUpdate  a panel update of all 60 gauges of the DLL through
//                        the panel host: sources copied into the DLL, every
//                        callback run by the emulator, flags and texts back
//   EmulatedOneGauge     a panel update of "Airspeed" alone: a few round
//                        trips into the emulator
// The goal: an update within 2 ms, so the workbench can drive the DLL at 60 Hz.
#include <benchmark/benchmark.h>

#include <vector>

#include "panel_frames.h"
#include "panel_host.h"
#include "ratio_report.h"

namespace {

using orrin::host::PanelHost;
using orrin::bench::move_sources;

PanelHost& host() {
    static PanelHost h{ORRIN_WIN32_MODULE_PATH};
    return h;
}

void EmulatedPanelUpdate(benchmark::State& state) { orrin::bench::run_panel_updates(state, host()); }

void EmulatedOneGauge(benchmark::State& state) {
    PanelHost& h = host();
    GAUGEHDR* airspeed = h.find_gauge("Airspeed");
    int frame = 0;
    for (auto _ : state) {
        move_sources(h, ++frame);
        h.update(airspeed);
    }
}

BENCHMARK(EmulatedPanelUpdate)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(EmulatedOneGauge)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return orrin::bench::run_and_report(
        argc, argv, {{"emulated panel update, all 60 gauges", "EmulatedPanelUpdate", "", 0.002}});
}
