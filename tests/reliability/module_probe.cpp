/*
 * Puts the probe's own function table and update callbacks in place of the module's for as long as
 * the probe lives, and restores both in the destructor. The replacements are plain functions with
 * no context argument, so they find the probe through one file-wide pointer, set before either
 * swap. Updates, and handlers or the initialise routine run through the probe, are bracketed by
 * the observer's enter and leave; a panel function the module calls inverts the pair. A string
 * callback writes into a scratch buffer, which is checked before its text goes on to the host.
 */
#include "module_probe.h"

#include <cstring>
#include <tuple>

#include "module_loader.h"
#include "panel_function_list.h"

namespace orrin::test {
namespace {

ModuleProbe* active_probe = nullptr;

// Bytes behind a string element's buffer that no text may reach.
constexpr std::size_t kGuardBytes = 64;
// Not zero, so that a terminator landing just past the buffer already shows as a change.
constexpr char kGuardByte = '\xa5';

}  // namespace

// The probe's panel function table: each entry marks control as back in the
// host, forwards to the host's own entry, and marks it in the module again.
struct ProbeFunctions {
    // Its destructor runs after the return expression is evaluated, so enter follows the host's
    // work whether or not the entry returns a value.
    struct HostSide {
        HostSide() { leave(); }
        ~HostSide() { enter(); }
        static void enter() {
            if (ModuleProbe::active().observer_.enter) ModuleProbe::active().observer_.enter();
        }
        static void leave() {
            if (ModuleProbe::active().observer_.leave) ModuleProbe::active().observer_.leave();
        }
    };
    static PanelFunctionTable& host() { return *ModuleProbe::active().host_table_; }

    template <std::size_t Row, typename... Args>
    static auto call(Args... args) {
        constexpr const auto& row = std::get<Row>(host::kPanelFunctions);
        HostSide side;
        // Decided at compile time: the body needs a first argument that is a MODULE_VAR pointer,
        // and entries with other signatures would not compile with it.
        if constexpr (host::same_panel_entry(row.member, &PanelFunctionTable::lookup_var)) {
            const MODULE_VAR* var = std::get<0>(std::tuple{args...});
            if (var != nullptr) ModuleProbe::active().looked_up_.insert(var->id);
        }
        return (host().*row.member)(args...);
    }
};

ModuleProbe::ModuleProbe(host::PanelHost& host, Observer observer)
    : host_(host), observer_(observer) {
    // Thrown before anything is swapped. No destructor follows a throwing constructor, so the
    // probe already alive keeps its hooks.
    if (active_probe != nullptr) throw host::HostError("a module probe is already watching");
    active_probe = this;
    // Saved before the swap, as the forwarding entries call through it and the destructor puts it
    // back.
    host_table_ = host_.module().import_table().panels;
    table_ = host::forwarding_panel_table<ProbeFunctions>();
    host_.module().import_table().panels = &table_;
    for (GAUGEHDR* gauge : host_.gauges()) {
        if (gauge->element_list == nullptr) continue;
        // Numbering restarts for each gauge and runs on across its top-level elements, the first
        // being 1.
        int index = 0;
        const std::string name = gauge->name != nullptr ? gauge->name : "?";
        for (ElementHeader** e = gauge->element_list; *e != nullptr; ++e)
            wrap_tree(*e, name, index, 0);
    }
}

ModuleProbe::~ModuleProbe() {
    for (auto& [element, wrapped] : wrapped_)
        *callback_slot(const_cast<ElementHeader*>(element)) = wrapped.original;
    host_.module().import_table().panels = host_table_;
    active_probe = nullptr;
}

ModuleProbe& ModuleProbe::active() { return *active_probe; }

// Gives null for a kind without a case here, and wrap_tree then leaves that element alone.
UpdateCallback* ModuleProbe::callback_slot(ElementHeader* element) {
    switch (element->kind) {
        case ORRIN_ELEMENT_NEEDLE:
            return &reinterpret_cast<NeedleElement*>(element)->update;
        case ORRIN_ELEMENT_STRING:
            return &reinterpret_cast<StringElement*>(element)->update;
        case ORRIN_ELEMENT_ICON:
            return &reinterpret_cast<IconElement*>(element)->update;
        case ORRIN_ELEMENT_MOVING:
            return &reinterpret_cast<MovingImageElement*>(element)->update;
        default:
            return nullptr;
    }
}

// Visits a parent before its children and counts repeats and callback-less elements too. The depth
// limit also ends a walk through a tree that loops.
void ModuleProbe::wrap_tree(ElementHeader* element, const std::string& gauge_name, int& index,
                            int depth) {
    if (element == nullptr || depth > host::kMaxTreeDepth) return;
    ++index;
    UpdateCallback* slot = callback_slot(element);
    // An element may stand in more than one tree; it is wrapped once.
    if (slot != nullptr && *slot != nullptr && wrapped_.count(element) == 0) {
        // Wrapping a second time would save wrapped_update as the original, and the update would
        // then call itself without end.
        Wrapped& w = wrapped_[element];
        w.original = *slot;
        w.label = gauge_name + " element " + std::to_string(index);
        if (element->kind == ORRIN_ELEMENT_STRING)
            w.scratch.resize(reinterpret_cast<StringElement*>(element)->max_chars + 1 +
                             kGuardBytes);
        *slot = &ModuleProbe::wrapped_update;
    }
    if (element->children == nullptr) return;
    for (ElementHeader** child = element->children; *child != nullptr; ++child)
        wrap_tree(*child, gauge_name, index, depth + 1);
}

double ORRIN_CALL ModuleProbe::wrapped_update(ElementHeader* element) {
    return active().run_update(element);
}

double ModuleProbe::run_update(ElementHeader* element) {
    Wrapped& w = wrapped_.at(element);
    if (element->kind != ORRIN_ELEMENT_STRING) {
        if (observer_.enter) observer_.enter();
        const double result = w.original(element);
        if (observer_.leave) observer_.leave();
        return result;
    }
    // The callback writes into our buffer of the same size, with the guard
    // zone behind it; what it wrote goes on to the host's buffer.
    auto& s = *reinterpret_cast<StringElement*>(element);
    char* const host_text = s.text;
    const std::size_t size = s.max_chars + 1u;
    // Starts from the current text, so a callback that changes only part of it, or nothing, finds
    // what it left.
    if (host_text != nullptr)
        std::memcpy(w.scratch.data(), host_text, size);
    else
        std::memset(w.scratch.data(), 0, size);
    // Refilled before each call, so one overrun is not reported again by later updates.
    std::memset(w.scratch.data() + size, kGuardByte, kGuardBytes);
    s.text = w.scratch.data();
    if (observer_.enter) observer_.enter();
    const double result = w.original(element);
    if (observer_.leave) observer_.leave();
    s.text = host_text;
    // Walks back over intact guard bytes. "OVERRUN" and its end take 8 bytes; with a size of 5,
    // past stops at 8 and 3 bytes are reported.
    std::size_t past = w.scratch.size();
    while (past > size && w.scratch[past - 1] == kGuardByte) --past;
    if (past > size)
        text_faults_.push_back(w.label + ": text written " + std::to_string(past - size) +
                               " bytes past its buffer of " + std::to_string(size));
    // A separate fault from the overrun: "OVERR" fills all 5 bytes without an end, so that text is
    // reported twice.
    if (std::memchr(w.scratch.data(), '\0', size) == nullptr)
        text_faults_.push_back(w.label + ": text longer than its " + std::to_string(s.max_chars) +
                               " characters");
    // Copies just the element's own size, so an overrun stays in the scratch buffer.
    if (host_text != nullptr) std::memcpy(host_text, w.scratch.data(), size);
    return result;
}

int32_t ModuleProbe::call_handler(MouseHandler handler, int32_t x, int32_t y, uint32_t flags) {
    const PixelPoint point{x, y};
    if (observer_.enter) observer_.enter();
    const int32_t result = handler(&point, flags);
    if (observer_.leave) observer_.leave();
    return result;
}

void ModuleProbe::call_module_init() {
    const ModuleRoutine init = host_.module().linkage().module_init;
    if (init == nullptr) return;
    if (observer_.enter) observer_.enter();
    init();
    if (observer_.leave) observer_.leave();
}

}  // namespace orrin::test
