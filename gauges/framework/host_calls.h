// host_calls.h - the module's calls into the panel host.
//
// Each wrapper forwards to the host's panel function table, whose address the
// host wrote into ImportTable before calling anything in the module.
#pragma once

#include <cstdint>

#include "host_panel.h"

namespace orrin {

// Reads token var.id into var.var_value.
void lookup_var(MODULE_VAR& var);

// Reads one token and returns its record (value in var_value).
MODULE_VAR read_token(uint32_t token_id);

// Sends a key event with its value (0 when the event takes none).
void trigger_key_event(uint32_t event_id, uint32_t value = 0);

void panel_window_toggle(uint32_t ident);
void panel_window_close_ident(uint32_t ident);

// Publishes a module-level 32-bit variable under name.
void register_var_by_name(void* variable, uint32_t type, const char* name);

// Looks name up; var.var_ptr is null when nothing is registered under it.
void initialize_var_by_name(MODULE_VAR& var, const char* name);

// The element-list operations, for the shared gauge routines.
const PanelFunctionTable& panel_functions();

}  // namespace orrin
