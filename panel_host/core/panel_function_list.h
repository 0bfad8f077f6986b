// panel_function_list.h - the entries of the panel function table, once.
//
// One row per entry of PanelFunctionTable: its name, the table's member, and
// the 32-bit words its arguments take on the 32-bit module's stack (stdcall:
// the callee pops them). Whatever fills a table or forwards its calls is
// generated from these rows: the host's own table, the stubs the emulated
// module calls, and the tables of the test programs that watch the module.
// Header only, standard library only, so that the Windows test programs
// include it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "host_panel.h"
#include "win32_record_layout.h"

namespace orrin::host {

template <typename EntryFunction>
struct PanelFunctionRow {
    using Function = EntryFunction;
    std::string_view name;
    Function PanelFunctionTable::*member;
    uint32_t arg_words;
};

template <typename Function>
PanelFunctionRow(std::string_view, Function PanelFunctionTable::*, uint32_t)
    -> PanelFunctionRow<Function>;

// In the order of the table.
inline constexpr std::tuple kPanelFunctions{
    PanelFunctionRow{"lookup_var", &PanelFunctionTable::lookup_var, 1u},
    PanelFunctionRow{"trigger_key_event", &PanelFunctionTable::trigger_key_event, 2u},
    PanelFunctionRow{"panel_window_toggle", &PanelFunctionTable::panel_window_toggle, 1u},
    PanelFunctionRow{"panel_window_close_ident", &PanelFunctionTable::panel_window_close_ident,
                     1u},
    PanelFunctionRow{"register_var_by_name", &PanelFunctionTable::register_var_by_name, 3u},
    PanelFunctionRow{"initialize_var_by_name", &PanelFunctionTable::initialize_var_by_name, 2u},
    PanelFunctionRow{"element_list_query", &PanelFunctionTable::element_list_query, 1u},
    PanelFunctionRow{"element_list_install", &PanelFunctionTable::element_list_install, 2u},
    PanelFunctionRow{"element_list_initialize", &PanelFunctionTable::element_list_initialize, 1u},
    PanelFunctionRow{"element_list_update", &PanelFunctionTable::element_list_update, 1u},
    PanelFunctionRow{"element_list_generate", &PanelFunctionTable::element_list_generate, 2u},
    PanelFunctionRow{"element_list_plot", &PanelFunctionTable::element_list_plot, 1u},
    PanelFunctionRow{"element_list_kill", &PanelFunctionTable::element_list_kill, 1u},
};

inline constexpr std::size_t kPanelFunctionCount =
    std::tuple_size_v<std::remove_const_t<decltype(kPanelFunctions)>>;

static_assert(sizeof(PanelFunctionTable) == kPanelFunctionCount * sizeof(void (*)()),
              "every entry of the panel function table has a row");
static_assert(kPanelFunctionCount * 4 == ORRIN_W32_PANEL_TABLE_SIZE,
              "the 32-bit module's table holds one 32-bit address per row");

namespace panel_function_detail {

template <typename Function>
struct Arity;
template <typename Result, typename... Args>
struct Arity<Result(ORRIN_CALL*)(Args...)> {
    static constexpr uint32_t value = sizeof...(Args);
};

template <std::size_t... I>
constexpr bool words_match_arguments(std::index_sequence<I...>) {
    return ((std::get<I>(kPanelFunctions).arg_words ==
             Arity<typename std::remove_cvref_t<
                 decltype(std::get<I>(kPanelFunctions))>::Function>::value) &&
            ...);
}

}  // namespace panel_function_detail

// Every argument of an entry is one 32-bit word on the 32-bit module's stack.
static_assert(panel_function_detail::words_match_arguments(
                  std::make_index_sequence<kPanelFunctionCount>{}),
              "a row's argument words are its function's arguments");

// Whether two members name the same entry (false for members of other types).
template <typename A, typename B>
constexpr bool same_panel_entry(A PanelFunctionTable::*a, B PanelFunctionTable::*b) {
    if constexpr (std::is_same_v<A, B>)
        return a == b;
    else
        return false;
}

// A tag type for one entry, for choosing an overload by entry.
template <auto Member>
struct PanelEntry {
    static constexpr std::string_view name = [] {
        std::string_view found;
        std::apply([&](const auto&... row) {
            ((same_panel_entry(row.member, Member) ? (found = row.name, 0) : 0), ...);
        }, kPanelFunctions);
        return found;
    }();
    static_assert(!name.empty(), "a member of the panel function table");
};

// The entry's place in the table, counted in entries.
template <typename Function>
std::size_t panel_slot(Function PanelFunctionTable::*member) {
    static const PanelFunctionTable table{};
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&(table.*member)) -
                                    reinterpret_cast<const char*>(&table)) /
           sizeof(Function);
}

namespace panel_function_detail {

template <typename Forward, std::size_t I, typename Function>
struct Trampoline;
template <typename Forward, std::size_t I, typename Result, typename... Args>
struct Trampoline<Forward, I, Result(ORRIN_CALL*)(Args...)> {
    static Result ORRIN_CALL call(Args... args) {
        return Forward::template call<I>(args...);
    }
};

template <typename Forward, std::size_t... I>
PanelFunctionTable forwarding_table(std::index_sequence<I...>) {
    PanelFunctionTable table{};
    ((table.*std::get<I>(kPanelFunctions).member =
          &Trampoline<Forward, I,
                      typename std::remove_cvref_t<decltype(std::get<I>(
                          kPanelFunctions))>::Function>::call),
     ...);
    return table;
}

}  // namespace panel_function_detail

// A table whose every entry calls Forward::call<I>(arguments...), I being the
// entry's row in kPanelFunctions.
template <typename Forward>
PanelFunctionTable forwarding_panel_table() {
    return panel_function_detail::forwarding_table<Forward>(
        std::make_index_sequence<kPanelFunctionCount>{});
}

// Calls visit(row) for every row, in the table's order.
template <typename Visit>
void for_each_panel_function(Visit&& visit) {
    std::apply([&](const auto&... row) { (visit(row), ...); }, kPanelFunctions);
}

}  // namespace orrin::host
