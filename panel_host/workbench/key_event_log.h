// key_event_log.h - the key events the module sent, named as the simulator
// model knows them: the last kRecent of them for the side panel, and how many
// there were since the session began.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "panel_host.h"

namespace orrin::workbench {

struct EventRecord {
    double flight_time_s = 0.0;
    host::KeyEvent event;
    std::string text;  // "0x10068 NAV1 standby whole up (1)"
};

class KeyEventLog {
   public:
    static constexpr std::size_t kRecent = 40;

    void add(const host::KeyEvent& event, double flight_time_s);

    const std::deque<EventRecord>& recent() const { return recent_; }  // oldest first
    std::size_t count() const { return count_; }

   private:
    std::deque<EventRecord> recent_;
    std::size_t count_ = 0;
};

}  // namespace orrin::workbench
