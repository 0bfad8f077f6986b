/*
 * Thin wrappers that fetch the host's function table through panel_functions() on each call and
 * keep no copy.
 */
#include "host_calls.h"

#include "module_exports.h"

namespace orrin {

// Dereferences a pointer that starts null, so no wrapper may run before the host fills it.
const PanelFunctionTable& panel_functions() { return *ImportTable.panels; }

void lookup_var(MODULE_VAR& var) { panel_functions().lookup_var(&var); }

MODULE_VAR read_token(uint32_t token_id) {
    MODULE_VAR var{};
    // Must precede the lookup, which picks the token by this id.
    var.id = token_id;
    lookup_var(var);
    return var;
}

void trigger_key_event(uint32_t event_id, uint32_t value) {
    panel_functions().trigger_key_event(event_id, value);
}

void panel_window_toggle(uint32_t ident) { panel_functions().panel_window_toggle(ident); }

void panel_window_close_ident(uint32_t ident) {
    panel_functions().panel_window_close_ident(ident);
}

void register_var_by_name(void* variable, uint32_t type, const char* name) {
    panel_functions().register_var_by_name(variable, type, name);
}

// Returns nothing, so callers learn of an unknown name from var.var_ptr.
void initialize_var_by_name(MODULE_VAR& var, const char* name) {
    panel_functions().initialize_var_by_name(&var, name);
}

}  // namespace orrin
