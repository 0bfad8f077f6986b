/*
 * Words each key event once, as it arrives, and drops the oldest beyond kRecent while the count
 * goes on.
 */
#include "key_event_log.h"

#include <cstdint>
#include <cstdio>

#include "simulator_model.h"

namespace orrin::workbench {
namespace {

std::string event_text(const host::KeyEvent& event) {
    char id[16];
    std::snprintf(id, sizeof id, "0x%05x", static_cast<unsigned>(event.id));
    std::string text = id;
    if (const host::SimulatorEvent* known = host::find_simulator_event(event.id))
        text += " " + std::string(known->name);
    else
        text += " (not answered)";
    // Shown as signed, so a value of 0xffffffff reads as -1.
    return text + " (" + std::to_string(static_cast<int32_t>(event.value)) + ")";
}

}  // namespace

void KeyEventLog::add(const host::KeyEvent& event, double flight_time_s) {
    recent_.push_back({flight_time_s, event, event_text(event)});
    ++count_;
    if (recent_.size() > kRecent) recent_.pop_front();
}

}  // namespace orrin::workbench
