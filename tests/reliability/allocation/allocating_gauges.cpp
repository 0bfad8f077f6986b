// allocating_gauges.cpp - a gauge module that allocates where a careless
// gauge might: in an update callback (operator new), in a mouse handler
// (malloc) and in its initialise routine (a std::string). The allocation
// test must see every one of them.
#include <cstdlib>
#include <string>

#include "gauge_kit.h"
#include "host_calls.h"

namespace orrin::allocating {

extern GAUGEHDR allocating_gauge;

namespace {

int* volatile kept_value = nullptr;
void* volatile kept_block = nullptr;
std::string* volatile kept_name = nullptr;

double ORRIN_CALL allocate_on_update(ElementHeader*) {
    delete kept_value;
    kept_value = new int(read_token(1).var_value.as_int32);
    return 0.0;
}

int32_t ORRIN_CALL allocate_on_click(const PixelPoint*, uint32_t) {
    std::free(kept_block);
    kept_block = std::malloc(32);
    return 1;
}

constinit IconElement lamp = icon_element(&allocating_gauge, {.bitmap = 0x21}, {.icon_count = 2, .update = allocate_on_update});
ElementHeader* face_children[] = {&lamp.header, nullptr};
constinit StaticElement face = static_element(&allocating_gauge, {.bitmap = 0x20, .children = face_children});
ElementHeader* elements[] = {&face.header, nullptr};
constexpr MouseArea mouse_list[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_child_handler({0, 0, 50, 50}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, allocate_on_click),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR allocating_gauge = gauge_header("Allocating", 40, elements, mouse_list);

}  // namespace orrin::allocating

extern "C" {

void ORRIN_CALL allocating_init() {
    delete orrin::allocating::kept_name;
    orrin::allocating::kept_name = new std::string("a name longer than any short-string buffer");
}

void ORRIN_CALL allocating_deinit() {}

constinit MODULE_LINKAGE Linkage = {
    .module_id = ORRIN_MODULE_ID,
    .module_init = allocating_init,
    .module_deinit = allocating_deinit,
    .flags = 0,
    .priority = 0,
    .version = ORRIN_MODULE_VERSION,
    .gauges = {&orrin::allocating::allocating_gauge, nullptr},
};
}
