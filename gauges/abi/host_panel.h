/*
 * host_panel.h - the panel function table that the host hands the module.
 *
 * After loading Orrin.gau the host writes the address of its table into
 * ImportTable.panels, before it calls any gauge routine, update callback or
 * mouse handler. Every call the module makes into the host goes through this
 * table, on the host's panel thread, from inside one of those calls. The
 * table belongs to the host and lives at least as long as the module is loaded.
 */
#ifndef ORRIN_HOST_PANEL_H
#define ORRIN_HOST_PANEL_H

#include <stdint.h>

#include "gauge_model.h"

#ifdef __cplusplus
extern "C" {
#endif

/* register_var_by_name types used by the module */
#define ORRIN_NAMED_TYPE_FLAG 17u      /* a 32-bit on/off flag           */
#define ORRIN_NAMED_TYPE_MODE_WORD 19u /* the autopilot's vertical mode  */

typedef struct PanelFunctionTable {
    /* Reads a token: var->id is set, every other field zero; on return
     * var->var_value holds the token's current value. */
    void(ORRIN_CALL* lookup_var)(MODULE_VAR* var);

    /* Sends a key event (0x10000 + n) with its 32-bit value (0 when the event
     * takes none); the simulator applies it. */
    void(ORRIN_CALL* trigger_key_event)(uint32_t event_id, uint32_t value);

    /* Shows the panel window with this ident if hidden, hides it if shown. */
    void(ORRIN_CALL* panel_window_toggle)(uint32_t ident);

    /* Hides the panel window with this ident. */
    void(ORRIN_CALL* panel_window_close_ident)(uint32_t ident);

    /* Publishes a 32-bit module variable under a name: from then on
     * initialize_var_by_name of that name (any letter case) yields its address.
     * The variable is module-level and outlives every reader. */
    void(ORRIN_CALL* register_var_by_name)(void* variable, uint32_t type, const char* name);

    /* Looks a name up: var->var_ptr holds the registered address on return,
     * or null when nothing is registered under the name. */
    void(ORRIN_CALL* initialize_var_by_name)(MODULE_VAR* var, const char* name);

    /* Element-list operations, called only by the module's shared gauge
     * routines; the module passes their result back unchanged. */
    int32_t(ORRIN_CALL* element_list_query)(ElementHeader* element);
    int32_t(ORRIN_CALL* element_list_install)(ElementHeader* element, uint32_t value);
    int32_t(ORRIN_CALL* element_list_initialize)(ElementHeader* element);
    int32_t(ORRIN_CALL* element_list_update)(ElementHeader* element);
    int32_t(ORRIN_CALL* element_list_generate)(ElementHeader* element, uint32_t value);
    int32_t(ORRIN_CALL* element_list_plot)(ElementHeader* element);
    int32_t(ORRIN_CALL* element_list_kill)(ElementHeader* element);
} PanelFunctionTable;

#ifdef __cplusplus
}
#endif

#endif
