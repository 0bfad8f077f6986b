// module_entry.cpp - the DLL entry point, the import table the host fills, and the seven
// gauge routines every gauge header carries.
#include "host_calls.h"
#include "module_exports.h"

namespace {

// The element the shared routines pass on: the background of "Panel Manager".
ElementHeader* table_first_element() { return Linkage.gauges[0]->element_list[0]; }

}  // namespace

extern "C" {

constinit MODULE_IMPORT ImportTable = {
    .panels_id = ORRIN_IMPORT_PANELS_ID,
    .panels = nullptr,
    .end_id = 0,
    .end_ptr = nullptr,
};

#ifdef _WIN32
// The DLL's entry point itself, named to the linker (no C runtime start-up
// stands in front of it). It answers TRUE for every reason (process and
// thread attach and detach) and does nothing else: every record the module
// has is constant-initialized data, with no constructor to run.
int32_t ORRIN_CALL DllMain(void* /*instance*/, uint32_t /*reason*/, void* /*reserved*/) {
    return 1;
}
#endif
}

namespace orrin {

int32_t ORRIN_CALL gauge_query() {
    return panel_functions().element_list_query(table_first_element());
}
int32_t ORRIN_CALL gauge_install(uint32_t value) {
    return panel_functions().element_list_install(table_first_element(), value);
}
int32_t ORRIN_CALL gauge_initialize() {
    return panel_functions().element_list_initialize(table_first_element());
}
int32_t ORRIN_CALL gauge_update() {
    return panel_functions().element_list_update(table_first_element());
}
int32_t ORRIN_CALL gauge_generate(uint32_t value) {
    return panel_functions().element_list_generate(table_first_element(), value);
}
int32_t ORRIN_CALL gauge_draw() {
    return panel_functions().element_list_plot(table_first_element());
}
int32_t ORRIN_CALL gauge_kill() {
    return panel_functions().element_list_kill(table_first_element());
}

}  // namespace orrin
