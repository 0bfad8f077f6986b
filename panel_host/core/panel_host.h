// panel_host.h - our stand-in for the simulator's panel system.
//
// A PanelHost loads Orrin.gau, hands it the panel function table, keeps the
// token variables, named variables, panel windows, failures and the clock the
// module sees, runs panel updates of a gauge (sources refreshed, callbacks
// called in drawing order, needles stepped towards their values) and sends
// clicks through a gauge's mouse list. One PanelHost may be alive at a time:
// the module's calls into the host carry no context.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "module_loader.h"
#include "mouse_dispatch.h"
#include "named_variables.h"
#include "panel_function_list.h"
#include "token_store.h"

namespace orrin::host {

class UpdateProfile;

struct KeyEvent {
    uint32_t id = 0;
    uint32_t value = 0;
};

enum class WindowOp { toggle, close };

struct WindowChange {
    uint32_t ident = 0;
    WindowOp op = WindowOp::toggle;
};

// A call of one of the host's element-list operations by a gauge routine.
struct RoutineCall {
    std::string operation;  // "query", "install", ... "plot", "kill"
    ElementHeader* element = nullptr;
    uint32_t value = 0;
    int32_t result = 0;
};

enum class MouseButton { left, right };

// "needle", "string", ... for ElementHeader.kind; "unknown" for any other.
const char* element_kind_name(uint32_t kind);

struct ClickResult {
    enum class Kind { no_area, event, handler } kind = Kind::no_area;
    uint32_t event_id = 0;
    int32_t handler_result = 0;
    // The area the click reached, null for no_area; one of the gauge's
    // mouse_layout, so it lasts as long as the host.
    const ClickArea* area = nullptr;
};

// What the host shows of one element after the last update.
struct ElementView {
    const ElementHeader* element = nullptr;
    int index = 0;      // from 1 in drawing order
    int depth = 0;      // 0 for the background
    bool hidden = false;
    std::optional<double> value;  // last callback result, or source value
    std::optional<double> angle_deg;  // needles: where the needle is drawn
    std::optional<int32_t> icon;      // icons: the icon shown, 0..N-1
    std::optional<double> y, rotation;  // sliders and sprites: further axes
    std::optional<std::string> text;    // strings
};

class PanelHost {
   public:
    // Loads the module (see load_gauge_module) and calls its module_init;
    // throws HostError when either fails.
    explicit PanelHost(const std::filesystem::path& module_file, const ModuleOptions& options = {});
    ~PanelHost();
    PanelHost(const PanelHost&) = delete;
    PanelHost& operator=(const PanelHost&) = delete;

    // ---- the module -----------------------------------------------------
    const GaugeModule& module() const { return *module_; }
    std::vector<GAUGEHDR*> gauges() const;  // in table order
    GAUGEHDR* find_gauge(std::string_view name) const;  // any letter case; null if unknown

    // ---- simulator state ------------------------------------------------
    TokenStore& tokens() { return tokens_; }
    NamedVariables& named() { return named_; }
    void set_clock(int64_t seconds);
    void set_failure(uint32_t key, bool active);
    bool failure_active(uint32_t key) const { return failures_.count(key) != 0; }

    // Called with each key event the module sends (after it is logged), so a
    // simulator model can answer it.
    void set_key_event_sink(std::function<void(const KeyEvent&)> sink);

    // ---- panel windows --------------------------------------------------
    void set_window_visible(uint32_t ident, bool visible);
    bool window_visible(uint32_t ident) const;

    // ---- running gauges -------------------------------------------------
    // A module that goes wrong in a callback throws ModuleFault naming the
    // gauge, the element and the callback; from then on update and click
    // throw it again without calling the module.
    void update(GAUGEHDR* gauge);
    // Every update from now on is timed into profile (null stops it); the
    // host shares it with whoever reads it, so neither outlives the other's
    // use of it.
    void set_update_profile(std::shared_ptr<UpdateProfile> profile) {
        update_profile_ = std::move(profile);
    }
    const std::shared_ptr<UpdateProfile>& update_profile() const { return update_profile_; }
    // Panel updates of the gauge until its needles stop moving (at most
    // limit updates), as a panel looks once it has been open a while.
    void settle(GAUGEHDR* gauge, int limit = 720);
    std::vector<ElementView> elements(GAUGEHDR* gauge) const;
    // A click at a point of the gauge goes to the first area of its mouse
    // list that contains the point and reacts to the button.
    ClickResult click(GAUGEHDR* gauge, int32_t x, int32_t y, MouseButton button);
    // A click at a point sent to an area found before (a click's result
    // area), without looking it up again: the repeat of a held button.
    ClickResult click(GAUGEHDR* gauge, const ClickArea& area, int32_t x, int32_t y,
                      MouseButton button);
    const MouseLayout& mouse_layout(GAUGEHDR* gauge);

    // ---- what the module did --------------------------------------------
    std::vector<KeyEvent> take_events();
    std::vector<WindowChange> take_window_changes();
    const std::vector<RoutineCall>& routine_calls() const { return routine_calls_; }

    // The first fault of the module, if it had one.
    const std::optional<std::string>& fault() const { return fault_; }

    // The host behind the function table the module calls.
    static PanelHost& active();

   private:
    struct ElementState {
        std::optional<double> value;
        std::optional<double> angle_deg;
        std::optional<double> y, rotation;
        std::vector<char> text;
        // A needle's table, its entries' angles worked out once for this pivot.
        const NeedlePoint* prepared_table = nullptr;
        uint32_t prepared_count = 0;
        int32_t prepared_x = 0, prepared_y = 0;
        double table_sense = 1.0;
    };

    // A gauge's elements in the order update walks them, each with its
    // state, so a frame needs no lookup per element. Checked element by
    // element as the tree is walked, and rebuilt from where it differs.
    struct WalkSlot {
        const ElementHeader* element = nullptr;
        ElementState* state = nullptr;
    };
    using Walk = std::vector<WalkSlot>;

    friend struct PanelFunctions;

    void refresh(MODULE_VAR& var) const;
    void update_element(ElementHeader* element, int depth, Walk& walk, std::size_t& cursor);
    void update_needle(NeedleElement& needle, ElementState& state, std::size_t index);
    // The element's update callback; index counts from 0 in drawing order.
    double call_update(ElementHeader& element, UpdateCallback update, std::size_t index);
    void check_not_faulted() const;
    void collect(const ElementHeader* element, int depth, std::vector<ElementView>& out) const;
    int32_t record_routine(std::string_view entry, ElementHeader* element, uint32_t value);

    // The host's answer to each entry of the panel function table.
    void answer(PanelEntry<&PanelFunctionTable::lookup_var>, MODULE_VAR* var);
    void answer(PanelEntry<&PanelFunctionTable::trigger_key_event>, uint32_t event_id,
                uint32_t value);
    void answer(PanelEntry<&PanelFunctionTable::panel_window_toggle>, uint32_t ident);
    void answer(PanelEntry<&PanelFunctionTable::panel_window_close_ident>, uint32_t ident);
    void answer(PanelEntry<&PanelFunctionTable::register_var_by_name>, void* variable,
                uint32_t type, const char* name);
    void answer(PanelEntry<&PanelFunctionTable::initialize_var_by_name>, MODULE_VAR* var,
                const char* name);
    // The element-list operations are recorded, each answering its sequence number.
    template <auto Entry>
    int32_t answer(PanelEntry<Entry> entry, ElementHeader* element, uint32_t value = 0) {
        return record_routine(entry.name, element, value);
    }

    std::unique_ptr<GaugeModule> module_;
    PanelFunctionTable functions_{};
    TokenStore tokens_;
    NamedVariables named_;
    std::set<uint32_t> failures_;
    std::map<uint32_t, bool> windows_;
    std::vector<KeyEvent> events_;
    std::vector<WindowChange> window_changes_;
    std::vector<RoutineCall> routine_calls_;
    std::function<void(const KeyEvent&)> key_event_sink_;
    std::unordered_map<const ElementHeader*, ElementState> states_;
    std::unordered_map<const GAUGEHDR*, MouseLayout> layouts_;
    std::unordered_map<const GAUGEHDR*, Walk> walks_;
    std::optional<std::string> fault_;
    std::shared_ptr<UpdateProfile> update_profile_;
};

}  // namespace orrin::host
