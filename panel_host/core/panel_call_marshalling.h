// panel_call_marshalling.h - the emulated DLL's calls into the panel function
// table, carried across to the host's table.
//
// The DLL gets a table of its own, in its own memory: each entry a host
// function that takes the call's 32-bit argument words, turns each into the
// host's type (an element's address into its mirror, a name's address into
// text, a token variable's address into a MODULE_VAR read from the DLL's
// record), calls that entry of the host's table, writes the MODULE_VAR the
// host filled back into the DLL's record, and returns the host's result in
// EAX.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "emulated_dll.h"
#include "gauge_model.h"
#include "host_panel.h"

namespace orrin::host {

// What the DLL's calls reach on the host's side. Both are read at the time
// of each call and must outlive the DLL.
struct PanelCallTarget {
    // The host's table, as last connected; the DLL calls only while it is set.
    PanelFunctionTable* const& table;
    // The mirror of each of the DLL's elements, by the element's address in the DLL.
    const std::unordered_map<uint32_t, ElementHeader*>& elements;
};

// Writes the DLL's panel function table into its memory, every entry
// forwarding to target; returns the table's address in the DLL.
uint32_t install_panel_call_table(EmulatedDll& dll, PanelCallTarget target);

}  // namespace orrin::host
