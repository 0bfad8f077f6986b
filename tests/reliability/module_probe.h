// module_probe.h - watches what the loaded module's own code does while a
// panel host drives it.
//
// The probe sits between the host and the module: it puts its own panel
// function table in front of the host's (to see which tokens the module looks
// up, and when control leaves the module for the host) and its own update
// callback in front of every element's (to see when control enters the
// module, and to hand string callbacks a text buffer with a guard zone behind
// it, so a text written past the element's maximum is seen in any build).
// One probe may be alive at a time, on the host that is alive.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "panel_host.h"

namespace orrin::test {

// Told each time control passes into the module's code and back out.
struct ModuleObserver {
    void (*enter)() = nullptr;
    void (*leave)() = nullptr;
};

class ModuleProbe {
   public:
    using Observer = ModuleObserver;

    explicit ModuleProbe(host::PanelHost& host, Observer observer = {});
    ~ModuleProbe();
    ModuleProbe(const ModuleProbe&) = delete;
    ModuleProbe& operator=(const ModuleProbe&) = delete;

    // Token ids the module read with lookup_var since the last forget.
    const std::set<uint32_t>& looked_up() const { return looked_up_; }
    void forget_looked_up() { looked_up_.clear(); }

    // Texts written past their element's buffer, or left without an end,
    // one line each ("GAUGE element N: ...").
    const std::vector<std::string>& text_faults() const { return text_faults_; }

    // Runs a mouse handler as the host does, counted as control in the module.
    int32_t call_handler(MouseHandler handler, int32_t x, int32_t y, uint32_t flags);

    // Calls the module's initialise routine, counted as control in the module.
    void call_module_init();

   private:
    struct Wrapped {
        UpdateCallback original = nullptr;
        std::string label;
        std::vector<char> scratch;  // string elements: text, then the guard zone
    };

    void wrap_tree(ElementHeader* element, const std::string& gauge_name, int& index, int depth);
    static UpdateCallback* callback_slot(ElementHeader* element);
    static double ORRIN_CALL wrapped_update(ElementHeader* element);
    double run_update(ElementHeader* element);
    static ModuleProbe& active();

    friend struct ProbeFunctions;

    host::PanelHost& host_;
    Observer observer_;
    PanelFunctionTable* host_table_ = nullptr;
    PanelFunctionTable table_{};
    std::unordered_map<const ElementHeader*, Wrapped> wrapped_;
    std::set<uint32_t> looked_up_;
    std::vector<std::string> text_faults_;
};

}  // namespace orrin::test
