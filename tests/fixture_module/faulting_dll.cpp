// faulting_dll.cpp - a 32-bit Windows gauge module, without the C runtime,
// whose callbacks go wrong under the CPU emulator: "Faulty" reads memory that
// is not there in its needle's update callback and writes it in its mouse
// handler; "Endless" never returns from its icon's update callback. The host
// must name the gauge, the element and the callback, and carry on no further.
#include <stdint.h>

#include "gauge_model.h"
#include "host_panel.h"

extern GAUGEHDR faulty_gauge;
extern GAUGEHDR endless_gauge;

namespace {

// An address in the first page, never mapped in a Windows process.
volatile uintptr_t unmapped_address = 0x10;

double ORRIN_CALL read_nowhere(ElementHeader*) {
    return *reinterpret_cast<volatile double*>(unmapped_address);
}

int32_t ORRIN_CALL write_nowhere(const PixelPoint*, uint32_t) {
    *reinterpret_cast<volatile int32_t*>(unmapped_address) = 1;
    return 1;
}

double ORRIN_CALL run_forever(ElementHeader*) {
    for (;;) __asm__ volatile("");
}

NeedleElement faulty_needle = {
    .header = {.kind = ORRIN_ELEMENT_NEEDLE, .bitmap = 0x11, .gauge = &faulty_gauge},
    .source = {.id = 61},
    .update = read_nowhere,
};
ElementHeader* faulty_children[] = {&faulty_needle.header, nullptr};
StaticElement faulty_background = {
    .header = {.kind = ORRIN_ELEMENT_STATIC,
               .bitmap = 0x10,
               .gauge = &faulty_gauge,
               .children = faulty_children},
};
ElementHeader* faulty_elements[] = {&faulty_background.header, nullptr};
const MouseArea faulty_mouse[] = {
    {.kind = ORRIN_MOUSE_PARENT},
    {.kind = ORRIN_MOUSE_CHILD,
     .width = 100,
     .height = 100,
     .mouse_flags = ORRIN_MOUSE_LEFT,
     .action = {.handler = write_nowhere}},
    {.kind = ORRIN_MOUSE_END_OF_PARENT},
    {.kind = ORRIN_MOUSE_END_OF_LIST},
};

IconElement endless_icon = {
    .header = {.kind = ORRIN_ELEMENT_ICON, .bitmap = 0x21, .gauge = &endless_gauge},
    .icon_count = 2,
    .update = run_forever,
};
ElementHeader* endless_children[] = {&endless_icon.header, nullptr};
StaticElement endless_background = {
    .header = {.kind = ORRIN_ELEMENT_STATIC,
               .bitmap = 0x20,
               .gauge = &endless_gauge,
               .children = endless_children},
};
ElementHeader* endless_elements[] = {&endless_background.header, nullptr};
const MouseArea endless_mouse[] = {{.kind = ORRIN_MOUSE_END_OF_LIST}};

}  // namespace

GAUGEHDR faulty_gauge = {.header_version = ORRIN_GAUGE_HEADER_VERSION,
                         .name = "Faulty",
                         .element_list = faulty_elements,
                         .size_x_mm = 40,
                         .mouse_areas = faulty_mouse};
GAUGEHDR endless_gauge = {.header_version = ORRIN_GAUGE_HEADER_VERSION,
                          .name = "Endless",
                          .element_list = endless_elements,
                          .size_x_mm = 40,
                          .mouse_areas = endless_mouse};

extern "C" {

__declspec(dllexport) MODULE_IMPORT ImportTable = {.panels_id = ORRIN_IMPORT_PANELS_ID};

__declspec(dllexport) MODULE_LINKAGE Linkage = {
    .module_id = ORRIN_MODULE_ID,
    .version = ORRIN_MODULE_VERSION,
    .gauges = {&faulty_gauge, &endless_gauge, nullptr},
};

// The entry point: the module needs no start-up of its own.
int32_t ORRIN_CALL DllEntry(void*, uint32_t, void*) { return 1; }
}
