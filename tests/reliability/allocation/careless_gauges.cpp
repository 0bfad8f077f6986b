// careless_gauges.cpp - a gauge module that does what ours must never do,
// for the tests that watch the module to show they see it: it allocates in
// an update callback (operator new), in a mouse handler (malloc) and in its
// initialise routine (a std::string), and one string callback writes its
// text past the element's buffer.
#include <cstdlib>
#include <cstring>
#include <string>

#include "gauge_kit.h"
#include "host_calls.h"

namespace orrin::careless {

extern GAUGEHDR careless_gauge;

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

// Eight characters and their end into a buffer of five.
double ORRIN_CALL write_past_buffer(ElementHeader* element) {
    std::memcpy(element_as<StringElement>(element).text, "OVERRUN", 8);
    return 0.0;
}

constinit StringElement text = string_element(&careless_gauge, {.position = {0, 40}}, {.box_width = 100, .box_height = 20, .max_chars = 4, .update = write_past_buffer});
ElementHeader* lamp_children[] = {&text.header, nullptr};
constinit IconElement lamp = icon_element(&careless_gauge, {.bitmap = 0x21, .children = lamp_children}, {.icon_count = 2, .update = allocate_on_update});
ElementHeader* face_children[] = {&lamp.header, nullptr};
constinit StaticElement face = static_element(&careless_gauge, {.bitmap = 0x20, .children = face_children});
ElementHeader* elements[] = {&face.header, nullptr};
constexpr MouseArea mouse_list[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_child_handler({0, 0, 50, 50}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, allocate_on_click),
    mouse_end_parent(),
    mouse_end_list(),
};

}  // namespace

constinit GAUGEHDR careless_gauge = gauge_header("Careless", 40, elements, mouse_list);

}  // namespace orrin::careless

extern "C" {

void ORRIN_CALL careless_init() {
    delete orrin::careless::kept_name;
    orrin::careless::kept_name = new std::string("a name longer than any short-string buffer");
}

// Gives back what it kept, so that only the allocations are careless.
void ORRIN_CALL careless_deinit() {
    delete orrin::careless::kept_name;
    delete orrin::careless::kept_value;
    std::free(orrin::careless::kept_block);
    orrin::careless::kept_name = nullptr;
    orrin::careless::kept_value = nullptr;
    orrin::careless::kept_block = nullptr;
}

constinit MODULE_LINKAGE Linkage = {
    .module_id = ORRIN_MODULE_ID,
    .module_init = careless_init,
    .module_deinit = careless_deinit,
    .flags = 0,
    .priority = 0,
    .version = ORRIN_MODULE_VERSION,
    .gauges = {&orrin::careless::careless_gauge, nullptr},
};
}
