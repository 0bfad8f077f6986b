// update_frame.h - a running panel's frame of updates, the one rhythm in
// which both the workbench and `orrin-host profile` time what a gauge's
// update costs (update_profile.h keeps the times): every gauge shown is
// updated once, in drawing order, and frames follow each other at the
// workbench's pace, twenty a second, with the panel drawn between them.
//
// The pace is part of the measure. Updated back to back, a gauge's update
// finds its code and data in the processor's caches and costs a fraction of
// what it costs once a frame in a running panel, where everything else the
// machine does in between has pushed them out.
#pragma once

#include <chrono>
#include <vector>

#include "panel_host.h"

namespace orrin::host {

// The time from one frame's start to the next's.
inline constexpr std::chrono::milliseconds kFrameInterval{50};

// One frame's updates: each gauge of the list once, in its order (a gauge
// the panel places twice is in it twice).
inline void update_frame(PanelHost& host, const std::vector<GAUGEHDR*>& gauges) {
    for (GAUGEHDR* gauge : gauges) host.update(gauge);
}

}  // namespace orrin::host
