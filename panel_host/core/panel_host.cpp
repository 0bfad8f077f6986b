/*
 * Runs one loaded gauge module for a panel: it gives the module its function table, updates gauge
 * elements from the token store and turns clicks into handler calls or key events. The table's
 * entries are plain functions, so they reach the running host through a single file-wide pointer,
 * and one host can run at a time. An update walks a gauge's element tree and keeps each result in
 * a per-element state, which elements() later reads without calling the module. A HostError from
 * an update callback or mouse handler is kept as a fault, after which updates and clicks are
 * refused.
 */
#include "panel_host.h"

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "ascii_case.h"
#include "element_sources.h"
#include "module_clock.h"
#include "needle_geometry.h"
#include "numeric.h"
#include "update_profile.h"

namespace orrin::host {

namespace {

// MODULE_VAR is packed to four bytes, as the simulator lays it out, so its
// eight-byte values may stand off their own alignment: they are copied as
// bytes, never bound to a reference of their type.
MODULE_VAR_VALUE read_value(const void* field) {
    MODULE_VAR_VALUE value;
    std::memcpy(&value, field, sizeof value);
    return value;
}

void write_value(void* field, const MODULE_VAR_VALUE& value) {
    std::memcpy(field, &value, sizeof value);
}

}  // namespace
namespace {

// Set before the module is first connected and cleared once it is disconnected, so that calls the
// module makes from its init and deinit routines find their host.
PanelHost* active_host = nullptr;

}  // namespace

// The panel function table handed to the module: each entry forwards to the
// active host's answer for that entry.
struct PanelFunctions {
    // Row is known at compile time, so the row's member pointer can form the PanelEntry tag and
    // overload resolution picks the matching answer(). A new row in kPanelFunctions therefore
    // needs an answer() overload, or this does not compile.
    template <std::size_t Row, typename... Args>
    static auto call(Args... args) {
        constexpr const auto& row = std::get<Row>(kPanelFunctions);
        return PanelHost::active().answer(PanelEntry<row.member>{}, args...);
    }
};

void PanelHost::answer(PanelEntry<&PanelFunctionTable::lookup_var>, MODULE_VAR* var) {
    refresh(*var);
}

// The event is queued for take_events() and also handed to the sink at once, so the sink runs
// inside the module's own call. Clicks on areas without a handler come through here too.
void PanelHost::answer(PanelEntry<&PanelFunctionTable::trigger_key_event>, uint32_t event_id,
                       uint32_t value) {
    const KeyEvent event{event_id, value};
    events_.push_back(event);
    if (key_event_sink_) key_event_sink_(event);
}

void PanelHost::answer(PanelEntry<&PanelFunctionTable::panel_window_toggle>, uint32_t ident) {
    // An ident not seen before starts as hidden, so its first toggle shows it.
    windows_[ident] = !windows_[ident];
    window_changes_.push_back({ident, WindowOp::toggle});
}

void PanelHost::answer(PanelEntry<&PanelFunctionTable::panel_window_close_ident>,
                       uint32_t ident) {
    // The close is recorded even when the window was already hidden; whoever takes the changes
    // sees each request, not each difference.
    windows_[ident] = false;
    window_changes_.push_back({ident, WindowOp::close});
}

void PanelHost::answer(PanelEntry<&PanelFunctionTable::register_var_by_name>, void* variable,
                       uint32_t type, const char* name) {
    if (name == nullptr) return;
    named_.register_variable(name, variable, type);
}

void PanelHost::answer(PanelEntry<&PanelFunctionTable::initialize_var_by_name>, MODULE_VAR* var,
                       const char* name) {
    // With no name, or no address for it, var_ptr stays null and the value stays as initialised. A
    // name that has an address but no value yet reads as 0.
    var->var_ptr = name == nullptr ? nullptr : named_.address(name);
    MODULE_VAR_VALUE value{};
    if (var->var_ptr != nullptr) value.as_int32 = named_.value(name).value_or(0);
    write_value(&var->var_value, value);
}

// The module is loaded before the check for a running host, because members are built before the
// body. When that check throws, the members are released but the destructor body does not run, so
// the host already running keeps its pointer.
PanelHost::PanelHost(const std::filesystem::path& module_file, const ModuleOptions& options)
    : module_(load_gauge_module(module_file, options)), named_(*module_) {
    if (active_host != nullptr) throw HostError("a panel host is already running");
    functions_ = forwarding_panel_table<PanelFunctions>();
    // Must come before init(): the module may call table entries from there, and each one goes
    // through active().
    active_host = this;
    module_->connect(&functions_);
    try {
        module_->init();
    } catch (const HostError& e) {
        // A constructor that throws gets no destructor call, so the connection and the pointer are
        // undone here by hand. Otherwise active_host would dangle and no further host could start.
        module_->connect(nullptr);
        active_host = nullptr;
        throw ModuleFault(std::string("module_init: ") + e.what());
    }
}

// The order matters: deinit runs while the table is connected and this host is active, so the
// module can still call back. Only then are the text pointers cleared and the module disconnected.
PanelHost::~PanelHost() {
    // A module that went wrong is not called again.
    if (!fault_) {
        // An exception leaving a destructor would end the program, so a HostError from deinit
        // stops here.
        try {
            module_->deinit();
        } catch (const HostError&) {  // nothing is left to tell: the panel is going
        }
    }
    // The module's strings point into our buffers; they go with us.
    for (auto& [element, state] : states_)
        if (element->kind == ORRIN_ELEMENT_STRING)
            reinterpret_cast<StringElement*>(const_cast<ElementHeader*>(element))->text = nullptr;
    module_->connect(nullptr);
    active_host = nullptr;
    clear_module_clock();
}

// Valid only while a host exists; there is no null check.
PanelHost& PanelHost::active() { return *active_host; }

const char* element_kind_name(uint32_t kind) {
    // Indexed by the element's kind number, so the order must follow the ORRIN_ELEMENT values.
    static const char* const names[] = {"static", "needle", "string", "slider",
                                        "icon",   "moving", "sprite"};
    return kind < 7 ? names[kind] : "unknown";
}

std::vector<GAUGEHDR*> PanelHost::gauges() const {
    std::vector<GAUGEHDR*> out;
    // The last place of the room is the list's null pointer, even when a
    // module fills the room to the end.
    const MODULE_LINKAGE& linkage = module_->linkage();
    for (std::size_t i = 0; i < ORRIN_LINKAGE_GAUGE_ROOM && linkage.gauges[i] != nullptr; ++i)
        out.push_back(linkage.gauges[i]);
    return out;
}

// Gauges without a name are skipped, and of several names that differ only in case the first in
// the module's list is found. Null means no match.
GAUGEHDR* PanelHost::find_gauge(std::string_view name) const {
    for (GAUGEHDR* g : gauges())
        if (g->name != nullptr && equal_ignoring_case(g->name, name)) return g;
    return nullptr;
}

void PanelHost::set_clock(int64_t seconds) { set_module_clock(seconds); }

void PanelHost::set_failure(uint32_t key, bool active) {
    if (active)
        failures_.insert(key);
    else
        failures_.erase(key);
}

void PanelHost::set_key_event_sink(std::function<void(const KeyEvent&)> sink) {
    key_event_sink_ = std::move(sink);
}

void PanelHost::set_window_visible(uint32_t ident, bool visible) { windows_[ident] = visible; }

// Looks up without inserting, so asking about an unknown ident answers false and leaves the map as
// it was.
bool PanelHost::window_visible(uint32_t ident) const {
    const auto it = windows_.find(ident);
    return it != windows_.end() && it->second;
}

// The old value must be saved before the new one overwrites it. If var_value holds 100 and the
// token now reads 105, var_old becomes 100 and var_value 105; a second refresh with the token
// unchanged makes both 105.
void PanelHost::refresh(MODULE_VAR& var) const {
    write_value(&var.var_old, read_value(&var.var_value));
    write_value(&var.var_value, tokens_.value(var.id));
}

namespace {

// A source variable's value as a number, the way its token is held.
double source_number(const TokenStore& tokens, const MODULE_VAR& var) {
    // The value can be held as an integer or a double, and only the token's id tells which;
    // reading the other member would give a meaningless number.
    const MODULE_VAR_VALUE v = read_value(&var.var_value);
    return tokens.is_int32(var.id) ? static_cast<double>(v.as_int32) : v.as_float64;
}

// The mouse flag of a click of the button.
uint32_t button_flag(MouseButton button) {
    return button == MouseButton::left ? ORRIN_MOUSE_LEFT : ORRIN_MOUSE_RIGHT;
}

}  // namespace

void PanelHost::check_not_faulted() const {
    if (fault_) throw ModuleFault(*fault_);
}

// Turns a HostError from the callback into a lasting fault that names the gauge and element. The
// zero-based index is printed plus one, so index 0 reads as element 1, the numbering collect()
// gives its views.
double PanelHost::call_update(ElementHeader& element, UpdateCallback update, std::size_t index) {
    try {
        return module_->call_update(element, update);
    } catch (const HostError& e) {
        const char* gauge_name =
            element.gauge != nullptr && element.gauge->name != nullptr ? element.gauge->name : "?";
        fault_ = std::string("gauge \"") + gauge_name + "\", element " + std::to_string(index + 1) +
                 " (" + element_kind_name(element.kind) + "), update callback: " + e.what();
        throw ModuleFault(*fault_);
    }
}

// Elements are updated in list order, each parent before its children. A fault leaves at once:
// later elements keep their previous state and no time is recorded.
void PanelHost::update(GAUGEHDR* gauge) {
    check_not_faulted();
    if (gauge == nullptr || gauge->element_list == nullptr) return;
    const auto started = UpdateProfile::Clock::now();
    Walk& walk = walks_[gauge];
    std::size_t cursor = 0;
    for (ElementHeader** e = gauge->element_list; *e != nullptr; ++e)
        update_element(*e, 0, walk, cursor);
    if (update_profile_ == nullptr) return;
    const auto ended = UpdateProfile::Clock::now();
    update_profile_->record(gauge, ended, ended - started);
}

// Takes the value from the callback if there is one, else from the source, and turns it into an
// angle through the table or directly as degrees. The value is stored even when the angle is left
// alone.
void PanelHost::update_needle(NeedleElement& needle, ElementState& state, std::size_t index) {
    const double value = needle.update != nullptr
                             ? call_update(needle.header, needle.update, index)
                             : source_number(tokens_, needle.source);
    state.value = value;
    if (std::isnan(value)) return;  // a needle keeps its place on a value it cannot show
    double target = 0.0;
    if (needle.table != nullptr && needle.point_count > 0) {
        // Preparing the table is repeated only when its address, point count or the needle's
        // position differs from last time. The points themselves are not compared.
        if (state.prepared_table != needle.table || state.prepared_count != needle.point_count ||
            state.prepared_x != needle.header.position_x ||
            state.prepared_y != needle.header.position_y) {
            state.table_sense = prepare_table(needle.header.position_x, needle.header.position_y,
                                              needle.table, needle.point_count);
            state.prepared_table = needle.table;
            state.prepared_count = needle.point_count;
            state.prepared_x = needle.header.position_x;
            state.prepared_y = needle.header.position_y;
        }
        target = prepared_table_angle_deg(needle.table, needle.point_count, state.table_sense,
                                          value);
    } else {
        // Without a table the value is itself the angle, and an infinite one has no direction, so
        // the needle keeps its place.
        if (!std::isfinite(value)) return;
        target = normalized_deg(value);
    }
    // The first angle is taken as it is; later ones are stepped from the current angle under
    // max_degrees_per_update, so a needle may need several updates to arrive. settle() repeats
    // updates for this reason.
    const double angle = state.angle_deg
                             ? step_toward_deg(*state.angle_deg, target, needle.max_degrees_per_update)
                             : target;
    state.angle_deg = angle;
    needle.host_angle_deg = angle;
}

// The walk remembers each element and its state in visiting order, which saves a lookup in states_
// while the tree stays the same. It holds pointers into states_, so that container must not move
// its values when it grows.
void PanelHost::update_element(ElementHeader* element, int depth, Walk& walk,
                               std::size_t& cursor) {
    // The depth limit also ends the recursion if a child list leads back to an ancestor.
    if (element == nullptr || depth > kMaxTreeDepth) return;
    // At the first difference the rest of the walk is dropped and rebuilt. If it held A, B, C and
    // the tree is now A, D, C, it is cut to A at cursor 1, then D and C are added again.
    if (cursor >= walk.size() || walk[cursor].element != element) {
        walk.resize(cursor);
        walk.push_back({element, &states_[element]});
    }
    const std::size_t index = cursor;
    ElementState& state = *walk[cursor++].state;
    // Sources are refreshed before the callback runs, so the callback sees this update's values.
    for_each_source(*element, [this](MODULE_VAR& source) { refresh(source); });
    switch (element->kind) {
        case ORRIN_ELEMENT_NEEDLE:
            update_needle(*reinterpret_cast<NeedleElement*>(element), state, index);
            break;
        case ORRIN_ELEMENT_STRING: {
            auto& s = *reinterpret_cast<StringElement*>(element);
            const uint32_t max_chars = s.max_chars < kMaxTextChars ? s.max_chars : kMaxTextChars;
            // One character more than the limit leaves room for the terminator: 8 characters need
            // a buffer of 9. The buffer is refilled only when its size changes, so the previous
            // text is still there for the callback.
            if (state.text.size() != max_chars + 1u) state.text.assign(max_chars + 1u, '\0');
            s.text = state.text.data();
            state.value = s.update != nullptr ? call_update(*element, s.update, index) : 0.0;
            // Puts the terminator back in case the callback wrote over the last place; collect()
            // reads the text up to its first null.
            state.text[max_chars] = '\0';
            break;
        }
        case ORRIN_ELEMENT_SLIDER: {
            auto& s = *reinterpret_cast<SliderElement*>(element);
            state.value = source_number(tokens_, s.x.axis.source);
            state.y = source_number(tokens_, s.y.axis.source);
            break;
        }
        case ORRIN_ELEMENT_ICON: {
            auto& icon = *reinterpret_cast<IconElement*>(element);
            state.value = icon.update != nullptr ? call_update(*element, icon.update, index)
                                                 : source_number(tokens_, icon.source);
            break;
        }
        case ORRIN_ELEMENT_MOVING: {
            auto& m = *reinterpret_cast<MovingImageElement*>(element);
            state.value = m.update != nullptr ? call_update(*element, m.update, index)
                                              : source_number(tokens_, m.x_source);
            break;
        }
        case ORRIN_ELEMENT_SPRITE: {
            auto& s = *reinterpret_cast<SpriteElement*>(element);
            state.value = source_number(tokens_, s.x.source);
            state.y = source_number(tokens_, s.y.source);
            state.rotation = source_number(tokens_, s.rotation.source);
            break;
        }
        // Other kinds have no value of their own, but their children are still visited below.
        default:
            break;
    }
    if (element->children == nullptr) return;
    for (ElementHeader** child = element->children; *child != nullptr; ++child)
        update_element(*child, depth + 1, walk, cursor);
}

std::vector<ElementView> PanelHost::elements(GAUGEHDR* gauge) const {
    std::vector<ElementView> out;
    if (gauge == nullptr || gauge->element_list == nullptr) return out;
    for (ElementHeader** e = gauge->element_list; *e != nullptr; ++e) collect(*e, 0, out);
    return out;
}

// Visits elements in the same order and to the same depth as update_element(), so the numbers
// agree with those in fault messages. Elements not updated yet are listed without a value, and
// hidden ones are listed with their flag.
void PanelHost::collect(const ElementHeader* element, int depth,
                        std::vector<ElementView>& out) const {
    if (element == nullptr || depth > kMaxTreeDepth) return;
    ElementView view;
    view.element = element;
    view.index = static_cast<int>(out.size()) + 1;
    view.depth = depth;
    view.hidden = (element->image_flags & ORRIN_IMAGE_HIDDEN) != 0;
    const auto it = states_.find(element);
    if (it != states_.end()) {
        const ElementState& state = it->second;
        view.value = state.value;
        view.angle_deg = state.angle_deg;
        view.y = state.y;
        view.rotation = state.rotation;
        if (element->kind == ORRIN_ELEMENT_STRING && !state.text.empty())
            view.text = std::string(state.text.data());
    }
    if (element->kind == ORRIN_ELEMENT_STRING && !view.text) view.text = std::string();
    if (element->kind == ORRIN_ELEMENT_ICON) {
        const auto& icon = *reinterpret_cast<const IconElement*>(element);
        // Keeps the icon within the list: with 4 icons the last is 3, so a value of 7 shows icon 3
        // and -2 shows icon 0. An empty list or a missing value gives 0.
        const int32_t last = icon.icon_count > 0 ? static_cast<int32_t>(icon.icon_count) - 1 : 0;
        const int32_t index = truncate_to_int32(view.value.value_or(0.0));
        view.icon = index < 0 ? 0 : (index > last ? last : index);
    }
    out.push_back(view);
    if (element->children == nullptr) return;
    for (ElementHeader* const* child = element->children; *child != nullptr; ++child)
        collect(*child, depth + 1, out);
}

// Stops once two updates in a row give the same angles, or after limit updates. Angles of 10, 20,
// 20 end it after the third. Elements without an angle compare as equal and do not hold it up.
void PanelHost::settle(GAUGEHDR* gauge, int limit) {
    std::vector<std::optional<double>> before;
    for (int i = 0; i < limit; ++i) {
        update(gauge);
        std::vector<std::optional<double>> angles;
        for (const ElementView& view : elements(gauge)) angles.push_back(view.angle_deg);
        if (i > 0 && angles == before) return;
        before = std::move(angles);
    }
}

const MouseLayout& PanelHost::mouse_layout(GAUGEHDR* gauge) {
    auto it = layouts_.find(gauge);
    // The mouse list is read at the gauge's first use and kept, so later changes the module makes
    // to its list pointer are not picked up.
    if (it == layouts_.end()) it = layouts_.emplace(gauge, read_mouse_list(gauge->mouse_areas)).first;
    return it->second;
}

ClickResult PanelHost::click(GAUGEHDR* gauge, int32_t x, int32_t y, MouseButton button) {
    check_not_faulted();
    const ClickArea* area = area_at(mouse_layout(gauge), x, y, button_flag(button));
    // No area at this point for this button gives a default result, with nothing called or queued.
    if (area == nullptr) return {};
    return click(gauge, *area, x, y, button);
}

// An area's handler takes precedence over its event id. Without a handler, the event takes the
// same path as one the module triggers itself, with value 0, so it reaches both the queue and the
// sink.
ClickResult PanelHost::click(GAUGEHDR* gauge, const ClickArea& area, int32_t x, int32_t y,
                             MouseButton button) {
    check_not_faulted();
    ClickResult result;
    result.area = &area;
    if (area.handler != nullptr) {
        const PixelPoint point{x, y};
        result.kind = ClickResult::Kind::handler;
        try {
            result.handler_result =
                module_->call_mouse_handler(area.handler, point, button_flag(button));
        } catch (const HostError& e) {
            fault_ = std::string("gauge \"") + (gauge->name != nullptr ? gauge->name : "?") +
                     "\", mouse area " + std::to_string(area.number) +
                     ", mouse handler: " + e.what();
            throw ModuleFault(*fault_);
        }
    } else {
        result.kind = ClickResult::Kind::event;
        result.event_id = area.event_id;
        answer(PanelEntry<&PanelFunctionTable::trigger_key_event>{}, area.event_id, 0);
    }
    return result;
}

// Hands over the queue and leaves it empty, so each event is taken once.
std::vector<KeyEvent> PanelHost::take_events() { return std::exchange(events_, {}); }

std::vector<WindowChange> PanelHost::take_window_changes() {
    return std::exchange(window_changes_, {});
}

int32_t PanelHost::record_routine(std::string_view entry, ElementHeader* element, uint32_t value) {
    // Each call answers its own sequence number, so a caller can tell that
    // the result came back unchanged.
    const int32_t result = static_cast<int32_t>(routine_calls_.size()) + 1;
    // The operation is the entry's name without its "element_list_".
    constexpr std::string_view kPrefix = "element_list_";
    // Turns "element_list_plot" into "plot"; a name without the prefix, or shorter than it, is
    // kept whole.
    if (entry.substr(0, kPrefix.size()) == kPrefix) entry.remove_prefix(kPrefix.size());
    routine_calls_.push_back(RoutineCall{std::string(entry), element, value, result});
    return result;
}

}  // namespace orrin::host
