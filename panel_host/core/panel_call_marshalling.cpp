#include "panel_call_marshalling.h"

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "guest_record.h"
#include "panel_function_list.h"
#include "win32_record_layout.h"

namespace orrin::host {

namespace {

// What a call from the DLL into the panel function table reaches: its memory,
// and the mirror of each of its elements.
struct GuestSide {
    EmulatedDll& dll;
    const std::unordered_map<uint32_t, ElementHeader*>& elements;
};

// One argument of such a call, from its 32-bit word to the host's type and,
// for records the host fills, back into the DLL's record after the call.
template <typename T>
struct GuestArgument;

template <>
struct GuestArgument<uint32_t> {
    GuestArgument(const GuestSide&, uint32_t word) : value(word) {}
    uint32_t host() { return value; }
    void write_back(const GuestSide&) const {}
    uint32_t value;
};

template <>
struct GuestArgument<void*> {
    GuestArgument(const GuestSide&, uint32_t word) : address(word) {}
    void* host() const { return opaque<void*>(address); }
    void write_back(const GuestSide&) const {}
    uint32_t address;
};

template <>
struct GuestArgument<ElementHeader*> {
    GuestArgument(const GuestSide& side, uint32_t word) {
        const auto it = side.elements.find(word);
        element = it == side.elements.end() ? nullptr : it->second;
    }
    ElementHeader* host() const { return element; }
    void write_back(const GuestSide&) const {}
    ElementHeader* element = nullptr;
};

// A name: read up to its end, or null.
template <>
struct GuestArgument<const char*> {
    GuestArgument(const GuestSide& side, uint32_t word) : present(word != 0) {
        if (present) text = side.dll.read_string(word, kMaxNameLength);
    }
    const char* host() const { return present ? text.c_str() : nullptr; }
    void write_back(const GuestSide&) const {}
    bool present;
    std::string text;
};

// A token variable: the host reads and fills the whole record.
template <>
struct GuestArgument<MODULE_VAR*> {
    GuestArgument(const GuestSide& side, uint32_t word) : address(word) {
        const GuestRecord r(side.dll, address, ORRIN_W32_VAR_SIZE);
        var.id = r.u32(ORRIN_W32_VAR_ID);
        var.var_ptr = opaque<void*>(r.u32(ORRIN_W32_VAR_PTR));
        var.var_type = r.u32(ORRIN_W32_VAR_TYPE);
        r.bytes(ORRIN_W32_VAR_VALUE, &var.var_value, sizeof var.var_value);
        r.bytes(ORRIN_W32_VAR_OLD, &var.var_old, sizeof var.var_old);
    }
    MODULE_VAR* host() { return &var; }
    void write_back(const GuestSide& side) const {
        side.dll.write_u32(address + ORRIN_W32_VAR_PTR, guest_address(var.var_ptr));
        side.dll.write_u32(address + ORRIN_W32_VAR_TYPE, var.var_type);
        side.dll.write(address + ORRIN_W32_VAR_VALUE, &var.var_value, sizeof var.var_value);
        side.dll.write(address + ORRIN_W32_VAR_OLD, &var.var_old, sizeof var.var_old);
    }
    uint32_t address;
    MODULE_VAR var{};
};

template <typename Result, typename... Args, std::size_t... I>
uint32_t call_from_guest(const GuestSide& side, Result(ORRIN_CALL* entry)(Args...),
                         const uint32_t* words, std::index_sequence<I...>) {
    std::tuple<GuestArgument<Args>...> args{GuestArgument<Args>(side, words[I])...};
    if constexpr (std::is_void_v<Result>) {
        entry(std::get<I>(args).host()...);
        (std::get<I>(args).write_back(side), ...);
        return 0;
    } else {
        const Result result = entry(std::get<I>(args).host()...);
        (std::get<I>(args).write_back(side), ...);
        return static_cast<uint32_t>(result);
    }
}

// Calls the host's entry with the DLL's argument words; its result for EAX.
template <typename Result, typename... Args>
uint32_t call_from_guest(const GuestSide& side, Result(ORRIN_CALL* entry)(Args...),
                         const uint32_t* words) {
    return call_from_guest(side, entry, words, std::index_sequence_for<Args...>{});
}

}  // namespace

uint32_t install_panel_call_table(EmulatedDll& dll, PanelCallTarget target) {
    const uint32_t table = dll.allocate(ORRIN_W32_PANEL_TABLE_SIZE, 4);
    for_each_panel_function([&dll, target, table](const auto& row) {
        const uint32_t stub = dll.host_function(
            std::string(row.name), row.arg_words,
            [target, row](EmulatedDll& caller, const uint32_t* args) -> uint32_t {
                const GuestSide side{caller, target.elements};
                return call_from_guest(side, target.table->*row.member, args);
            });
        dll.write_u32(table + 4 * static_cast<uint32_t>(panel_slot(row.member)), stub);
    });
    return table;
}

}  // namespace orrin::host
