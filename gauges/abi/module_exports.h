// module_exports.h - the two records the module exports, and the shared
// gauge routines every gauge header carries.
#pragma once

#include "gauge_model.h"

// The two exports. On Windows the module's .def file names them; on Linux
// they are the only symbols with default visibility.
#if defined(_WIN32)
#define ORRIN_EXPORT
#else
#define ORRIN_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
ORRIN_EXPORT extern MODULE_IMPORT ImportTable;
ORRIN_EXPORT extern MODULE_LINKAGE Linkage;
}

namespace orrin {

// The seven routines of every GAUGEHDR. Each forwards to the host's
// element-list operation of the same name with the first element of the
// first gauge of the table ("Panel Manager"), whichever header the host took
// the routine from, and returns the host's result unchanged.
int32_t ORRIN_CALL gauge_query();
int32_t ORRIN_CALL gauge_install(uint32_t value);
int32_t ORRIN_CALL gauge_initialize();
int32_t ORRIN_CALL gauge_update();
int32_t ORRIN_CALL gauge_generate(uint32_t value);
int32_t ORRIN_CALL gauge_draw();
int32_t ORRIN_CALL gauge_kill();

}  // namespace orrin
