// panel_frames.h - what a panel update benchmark runs each frame, whichever
// build of the module the host has loaded: the sources of the needle families
// moved as in flight, then one update of every gauge.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "panel_host.h"
#include "simulator_variables.h"

namespace orrin::bench {

// Moves the sources every needle family reads, so each frame has work.
inline void move_sources(host::PanelHost& h, int frame) {
    h.tokens().set_float64(ORRIN_TOKEN_INDICATED_AIRSPEED_KT, 100.0 + frame % 20);
    h.tokens().set_float64(ORRIN_TOKEN_INDICATED_ALTITUDE_FT, 3000.0 + frame % 100);
    h.tokens().set_float64(ORRIN_TOKEN_ENGINE_RPM, 2300.0 + frame % 50);
}

// One frame per iteration: sources moved, every gauge of the table updated.
inline void run_panel_updates(benchmark::State& state, host::PanelHost& h) {
    const std::vector<GAUGEHDR*> gauges = h.gauges();
    int frame = 0;
    for (auto _ : state) {
        move_sources(h, ++frame);
        for (GAUGEHDR* g : gauges) h.update(g);
    }
    state.counters["gauges"] = static_cast<double>(gauges.size());
}

}  // namespace orrin::bench
