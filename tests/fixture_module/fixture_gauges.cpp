// fixture_gauges.cpp - a small gauge module that exercises every part of the
// panel host: each element kind, needle tables, hiding, text buffers, the
// module clock, and mouse lists of every shape the simulator accepts.
#include <cstdio>

#include "calendar_clock.h"
#include "gauge_kit.h"
#include "host_calls.h"
#include "numeric.h"

namespace orrin::fixture {

extern GAUGEHDR needles_gauge;
extern GAUGEHDR kinds_gauge;
extern GAUGEHDR mouse_gauge;

namespace {

// ---- "Needles": a table needle limited to 10 degrees a turn, and a knob ----

// Seen from the pivot (100, 100): value 0 points left, 50 up, 100 right.
NeedlePoint dial_points[] = {
    {.x = 0, .y = 100, .value = 0.0, .host_angle_deg = 0.0},
    {.x = 100, .y = 0, .value = 50.0, .host_angle_deg = 0.0},
    {.x = 200, .y = 100, .value = 100.0, .host_angle_deg = 0.0},
};

double ORRIN_CALL dial_value(ElementHeader* e) { return element_as<NeedleElement>(e).source.var_value.as_float64; }

constinit NeedleElement knob = needle_element(&needles_gauge, {.bitmap = 0x12, .position = {20, 180}, .offset = {5, 5}},
                                              {.source = 2, .max_degrees_per_update = 0});
ElementHeader* dial_children[] = {&knob.header, nullptr};
constinit NeedleElement dial = needle_element(&needles_gauge, {.bitmap = 0x11, .position = {100, 100}, .offset = {10, 4}, .children = dial_children},
                                              {.source = 1, .table = table_of(dial_points), .max_degrees_per_update = 10, .update = dial_value});
ElementHeader* needles_face_children[] = {&dial.header, nullptr};
constinit StaticElement needles_face = static_element(&needles_gauge, {.bitmap = 0x10, .children = needles_face_children});
ElementHeader* needles_elements[] = {&needles_face.header, nullptr};
constexpr MouseArea needles_mouse[] = {mouse_parent({0, 0, 0, 0}), mouse_end_parent(), mouse_end_list()};

// ---- "Kinds": an icon that hides itself, strings, a slider ----

// Token 10 above zero hides the lamp; the icon shown is token 11.
double ORRIN_CALL lamp_icon(ElementHeader* e) {
    set_hidden(e, read_token(10).var_value.as_float64 > 0.0);
    return read_token(11).var_value.as_float64;
}

// Fills the whole buffer, leaving the terminating NUL to the host.
double ORRIN_CALL full_text(ElementHeader* e) {
    auto& s = element_as<StringElement>(e);
    for (uint32_t i = 0; i < s.max_chars; ++i) s.text[i] = static_cast<char>('A' + i);
    return 7.0;
}

// The calendar clock the module sees, in whole seconds.
double ORRIN_CALL clock_text(ElementHeader* e) {
    auto& s = element_as<StringElement>(e);
    std::snprintf(s.text, s.max_chars + 1, "%lld", static_cast<long long>(calendar_seconds()));
    return 0.0;
}

// Publishes a flag the first time it runs, then shows another module's flag.
int32_t published_flag = 1;
bool published = false;
double ORRIN_CALL named_text(ElementHeader* e) {
    auto& s = element_as<StringElement>(e);
    if (!published) {
        register_var_by_name(&published_flag, 17, "Fixture_Flag");
        published = true;
    }
    MODULE_VAR other{};
    initialize_var_by_name(other, "OTHER_FLAG");
    if (other.var_ptr == nullptr)
        std::snprintf(s.text, s.max_chars + 1, "none");
    else
        std::snprintf(s.text, s.max_chars + 1, "%d", *static_cast<int32_t*>(other.var_ptr));
    return 0.0;
}

constinit SliderElement slider = slider_element(&kinds_gauge, {.bitmap = 0x24, .position = {5, 5}}, {.x = {.source = 12, .scale = 2.0}, .y = {.source = 13, .scale = 1.0}});
ElementHeader* named_children[] = {&slider.header, nullptr};
constinit StringElement named_text_element = string_element(&kinds_gauge, {.position = {0, 80}, .children = named_children},
                                               {.box_width = 100, .box_height = 20, .max_chars = 8, .update = named_text});
ElementHeader* clock_children[] = {&named_text_element.header, nullptr};
constinit StringElement clock = string_element(&kinds_gauge, {.position = {0, 60}, .children = clock_children},
                                               {.box_width = 100, .box_height = 20, .max_chars = 20, .update = clock_text});
ElementHeader* text_children[] = {&clock.header, nullptr};
constinit StringElement text = string_element(&kinds_gauge, {.position = {0, 40}, .children = text_children},
                                              {.box_width = 100, .box_height = 20, .font_face = "Arial", .max_chars = 5, .update = full_text});
ElementHeader* lamp_children[] = {&text.header, nullptr};
constinit IconElement lamp = icon_element(&kinds_gauge, {.bitmap = 0x21, .position = {10, 10}, .children = lamp_children},
                                          {.icon_count = 3, .update = lamp_icon});
ElementHeader* kinds_face_children[] = {&lamp.header, nullptr};
constinit StaticElement kinds_face = static_element(&kinds_gauge, {.bitmap = 0x20, .children = kinds_face_children});
ElementHeader* kinds_elements[] = {&kinds_face.header, nullptr};
constexpr MouseArea kinds_mouse[] = {mouse_parent({0, 0, 0, 0}), mouse_end_parent(), mouse_end_list()};

// ---- "Mouse": every list shape ----

// Returns the click's flags shifted down, so a test can see which arrived.
int32_t ORRIN_CALL report_flags(const PixelPoint*, uint32_t mouse_flags) {
    return static_cast<int32_t>(mouse_flags >> 28);
}

int32_t ORRIN_CALL toggle_and_close(const PixelPoint*, uint32_t) {
    panel_window_toggle(40);
    panel_window_close_ident(50);
    return 1;
}

constexpr MouseArea mouse_list[] = {
    mouse_parent({0, 0, 0, 0}, 0xab01),
    mouse_tooltip("Whole gauge"),
    mouse_parent({100, 0, 50, 50}, 0xab02),  // closed at once: only a help id
    mouse_end_parent(),
    mouse_parent({0, 0, 50, 50}),
    mouse_tooltip("Upper left"),
    mouse_child_event({0, 0, 50, 50}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, 0x10100),
    mouse_end_parent(),
    mouse_child_handler({0, 50, 50, 50}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT | ORRIN_MOUSE_RIGHT, report_flags),
    mouse_end_parent(),
    // After the outermost parent was closed: still a click area.
    mouse_child_handler({50, 50, 50, 50}, ORRIN_CURSOR_UP, ORRIN_MOUSE_RIGHT, toggle_and_close),
    mouse_end_parent(),  // with no parent open
    mouse_child_event({0, 100, 50, 50}, ORRIN_CURSOR_DOWN, ORRIN_MOUSE_LEFT | ORRIN_MOUSE_REPEAT, 0x10101),
    mouse_end_list(),
};

constinit StaticElement mouse_face = static_element(&mouse_gauge, {.bitmap = 0x30});
ElementHeader* mouse_elements[] = {&mouse_face.header, nullptr};

}  // namespace

constinit GAUGEHDR needles_gauge = gauge_header("Needles", 40, needles_elements, needles_mouse);
constinit GAUGEHDR kinds_gauge = gauge_header("Kinds", 40, kinds_elements, kinds_mouse);
constinit GAUGEHDR mouse_gauge = gauge_header("Mouse", 40, mouse_elements, mouse_list);

}  // namespace orrin::fixture

extern "C" {

void ORRIN_CALL fixture_init() {}

constinit MODULE_LINKAGE Linkage = {
    .module_id = ORRIN_MODULE_ID,
    .module_init = fixture_init,
    .module_deinit = fixture_init,
    .flags = 0,
    .priority = 0,
    .version = ORRIN_MODULE_VERSION,
    .gauges = {&orrin::fixture::needles_gauge, &orrin::fixture::kinds_gauge,
               &orrin::fixture::mouse_gauge, nullptr},
};
}
