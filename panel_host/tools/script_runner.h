// script_runner.h - runs a host script: one command a line, `#` starts a
// comment, names with spaces in double quotes; output is one JSON object a
// line. A bad line stops the run with a ScriptError naming it.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "json_line.h"
#include "panel_host.h"

namespace orrin::host {

class ScriptError : public HostError {
   public:
    ScriptError(const std::string& script_name, int line, const std::string& message)
        : HostError(script_name + ":" + std::to_string(line) + ": " + message), line_(line) {}
    int line() const { return line_; }

   private:
    int line_;
};

// A live simulator behind a run (FlightGear): it sets the tokens before each
// update and while `wait` lets time pass, `wait-link` waits for its next
// packet, and `link` prints its state.
struct LiveSimulator {
    std::function<void()> poll;
    std::function<bool(double seconds)> next_packet;  // false when none came in time
    std::function<JsonLine()> state;
};

// Runs every line of script against host, writing output lines to out.
void run_script(PanelHost& host, std::istream& script, const std::string& script_name,
                std::ostream& out, const LiveSimulator* live = nullptr);

}  // namespace orrin::host
