// gauge_kit.h - helpers that let a gauge file write its element tree and
// mouse list as tables: one row per element, one row per mouse area, with
// named fields.
//
//   constinit NeedleElement airspeed_pointer = needle_element(&gauge_airspeed,
//       {.bitmap = kAirspeedNeedle.number, .position = {360, 360}, .offset = {75, 24},
//        .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_OWN_SURFACE |
//                       ORRIN_IMAGE_LUMINOUS,
//        .failures = airspeed_failures},
//       {.source = ORRIN_TOKEN_INDICATED_AIRSPEED_KT, .table = table_of(airspeed_points),
//        .max_degrees_per_update = 2, .update = airspeed_value});
//
// Every helper is constexpr, so the records are constant-initialised data of
// the module: nothing runs at load time and nothing is allocated.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "gauge_model.h"
#include "gauge_table.h"
#include "module_exports.h"

namespace orrin {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

struct Box {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// A source variable that reads token_id (0 for none).
constexpr MODULE_VAR token(uint32_t token_id) {
    MODULE_VAR var{};
    var.id = token_id;
    return var;
}

// The fields every element row gives.
struct ElementPlace {
    uint32_t bitmap = 0;
    Point position{};
    Point offset{};  // needle: pivot inside its bitmap; sprite: texture centre
    uint32_t image_flags = 0;
    const FailureRecord* failures = nullptr;
    ElementHeader** children = nullptr;
};

constexpr ElementHeader element_header(uint32_t kind, GAUGEHDR* gauge, const ElementPlace& place) {
    ElementHeader h{};
    h.kind = kind;
    h.bitmap = place.bitmap;
    h.position_x = place.position.x;
    h.position_y = place.position.y;
    h.offset_x = place.offset.x;
    h.offset_y = place.offset.y;
    h.gauge = gauge;
    h.children = place.children;
    h.failures = place.failures;
    h.image_flags = place.image_flags;
    return h;
}

constexpr StaticElement static_element(GAUGEHDR* gauge, const ElementPlace& place) {
    StaticElement e{};
    e.header = element_header(ORRIN_ELEMENT_STATIC, gauge, place);
    return e;
}

// A needle's nonlinearity table: pointer and entry count.
struct NeedleTable {
    NeedlePoint* points = nullptr;
    uint32_t count = 0;
};

template <std::size_t N>
constexpr NeedleTable table_of(NeedlePoint (&points)[N]) {
    return NeedleTable{points, static_cast<uint32_t>(N)};
}

struct NeedleSpec {
    uint32_t source = 0;  // token
    NeedleTable table{};  // none: the value itself is the angle in degrees
    int32_t max_degrees_per_update = 0;
    UpdateCallback update = nullptr;
};

constexpr NeedleElement needle_element(GAUGEHDR* gauge, const ElementPlace& place,
                                       const NeedleSpec& fields) {
    NeedleElement e{};
    e.header = element_header(ORRIN_ELEMENT_NEEDLE, gauge, place);
    e.source = token(fields.source);
    e.table = fields.table.points;
    e.point_count = fields.table.count;
    e.max_degrees_per_update = fields.max_degrees_per_update;
    e.update = fields.update;
    return e;
}

// COLORREF from its three channels.
constexpr uint32_t rgb(uint32_t red, uint32_t green, uint32_t blue) {
    return red | (green << 8) | (blue << 16);
}

struct StringSpec {
    uint32_t sources[3] = {0, 0, 0};  // tokens, 0 for none
    int32_t box_width = 0;
    int32_t box_height = 0;
    uint32_t foreground_color = 0;
    uint32_t background_color = 0;
    uint32_t highlight_color = 0;
    const char* font_face = "";
    uint32_t font_weight = 400;
    uint32_t char_set = 1;
    uint32_t draw_text_flags = 0;
    uint32_t max_chars = 0;
    UpdateCallback update = nullptr;
};

constexpr StringElement string_element(GAUGEHDR* gauge, ElementPlace place, const StringSpec& fields) {
    place.bitmap = ORRIN_NO_BITMAP;
    StringElement e{};
    e.header = element_header(ORRIN_ELEMENT_STRING, gauge, place);
    for (int i = 0; i < 3; ++i) e.sources[i] = token(fields.sources[i]);
    e.box_width = fields.box_width;
    e.box_height = fields.box_height;
    e.foreground_color = fields.foreground_color;
    e.background_color = fields.background_color;
    e.highlight_color = fields.highlight_color;
    for (int i = 0; i < ORRIN_FONT_FACE_LENGTH - 1 && fields.font_face[i] != '\0'; ++i)
        e.font_face[i] = fields.font_face[i];
    e.font_weight = fields.font_weight;
    e.char_set = fields.char_set;
    e.draw_text_flags = fields.draw_text_flags;
    e.max_chars = fields.max_chars;
    e.update = fields.update;
    return e;
}

// One axis of a slider or sprite: a token and its scale.
struct AxisSpec {
    uint32_t source = 0;
    double scale = 0.0;
};

constexpr AxisSource axis_source(const AxisSpec& fields) {
    AxisSource a{};
    a.source = token(fields.source);
    a.scale = fields.scale;
    return a;
}

struct SliderSpec {
    AxisSpec x{};
    AxisSpec y{};
};

constexpr SliderElement slider_element(GAUGEHDR* gauge, const ElementPlace& place,
                                       const SliderSpec& fields) {
    SliderElement e{};
    e.header = element_header(ORRIN_ELEMENT_SLIDER, gauge, place);
    e.x.axis = axis_source(fields.x);
    e.y.axis = axis_source(fields.y);
    return e;
}

struct IconSpec {
    uint32_t source = 0;
    uint32_t switch_mode = 0;
    uint32_t icon_count = 0;
    UpdateCallback update = nullptr;
};

constexpr IconElement icon_element(GAUGEHDR* gauge, const ElementPlace& place, const IconSpec& fields) {
    IconElement e{};
    e.header = element_header(ORRIN_ELEMENT_ICON, gauge, place);
    e.source = token(fields.source);
    e.switch_mode = fields.switch_mode;
    e.icon_count = fields.icon_count;
    e.update = fields.update;
    return e;
}

struct MovingImageSpec {
    uint32_t source = 0;
    double x_min = 0.0;
    double x_max = 0.0;
    UpdateCallback update = nullptr;
};

constexpr MovingImageElement moving_image_element(GAUGEHDR* gauge, const ElementPlace& place,
                                                  const MovingImageSpec& fields) {
    MovingImageElement e{};
    e.header = element_header(ORRIN_ELEMENT_MOVING, gauge, place);
    e.x_source = token(fields.source);
    e.x_min = fields.x_min;
    e.x_max = fields.x_max;
    e.update = fields.update;
    return e;
}

struct SpriteSpec {
    AxisSpec x{};
    AxisSpec y{};
    AxisSpec rotation{};
};

constexpr SpriteElement sprite_element(GAUGEHDR* gauge, const ElementPlace& place,
                                       const SpriteSpec& fields) {
    SpriteElement e{};
    e.header = element_header(ORRIN_ELEMENT_SPRITE, gauge, place);
    e.x = axis_source(fields.x);
    e.y = axis_source(fields.y);
    e.rotation = axis_source(fields.rotation);
    e.texture_scale_x = 1.0f;
    e.texture_scale_y = 1.0f;
    return e;
}

// The kind record behind an element header handed to a callback.
template <typename Element>
Element& element_as(ElementHeader* header) {
    return *reinterpret_cast<Element*>(header);
}

// Image-flag bit ORRIN_IMAGE_HIDDEN of the callback's own element.
inline void set_hidden(ElementHeader* header, bool hidden) {
    if (hidden)
        header->image_flags |= ORRIN_IMAGE_HIDDEN;
    else
        header->image_flags &= ~ORRIN_IMAGE_HIDDEN;
}

// ---- mouse lists ---------------------------------------------------------

// What a mouse handler answers the host: whether it took the click.
inline constexpr int32_t kClickTaken = 1;
inline constexpr int32_t kClickPassed = 0;

// A left click that repeats while the button is held: a knob turned on.
inline constexpr uint32_t kHeldLeft = ORRIN_MOUSE_LEFT | ORRIN_MOUSE_REPEAT;

constexpr MouseArea mouse_area(uint32_t kind, Box box, int32_t cursor, uint32_t help_id,
                               uint32_t mouse_flags, uint32_t event_id) {
    MouseArea m{};
    m.kind = kind;
    m.x = box.x;
    m.y = box.y;
    m.width = box.width;
    m.height = box.height;
    m.cursor = cursor;
    m.help_id = help_id;
    m.mouse_flags = mouse_flags;
    m.event_id = event_id;
    m.action.handler = nullptr;
    return m;
}

// Opens a group; box {0, 0, 0, 0} is the whole gauge.
constexpr MouseArea mouse_parent(Box box, uint32_t help_id = 0) {
    return mouse_area(ORRIN_MOUSE_PARENT, box, ORRIN_CURSOR_NONE, help_id, 0, 0);
}

// A click area whose key event the host sends itself.
constexpr MouseArea mouse_child_event(Box box, int32_t cursor, uint32_t mouse_flags,
                                      uint32_t event_id) {
    return mouse_area(ORRIN_MOUSE_CHILD, box, cursor, 0, mouse_flags, event_id);
}

// A click area whose handler the host calls with the click's flags.
constexpr MouseArea mouse_child_handler(Box box, int32_t cursor, uint32_t mouse_flags,
                                        MouseHandler handler) {
    MouseArea m = mouse_area(ORRIN_MOUSE_CHILD, box, cursor, 0, mouse_flags, 0);
    m.action.handler = handler;
    return m;
}

// The tool-tip text of the enclosing parent.
constexpr MouseArea mouse_tooltip(const char* text) {
    MouseArea m = mouse_area(ORRIN_MOUSE_TOOLTIP, {}, 0, 0, 0, 0);
    m.action.tooltip = text;
    return m;
}

constexpr MouseArea mouse_end_parent() {
    return mouse_area(ORRIN_MOUSE_END_OF_PARENT, {}, ORRIN_CURSOR_NONE, 0, 0, 0);
}

constexpr MouseArea mouse_end_list() {
    return mouse_area(ORRIN_MOUSE_END_OF_LIST, {}, ORRIN_CURSOR_NONE, 0, 0, 0);
}

// ---- gauge header --------------------------------------------------------

constexpr GAUGEHDR gauge_header(const char* name, uint32_t size_x_mm, ElementHeader** element_list,
                                const MouseArea* mouse_areas) {
    GAUGEHDR g{};
    g.header_version = ORRIN_GAUGE_HEADER_VERSION;
    g.name = name;
    g.element_list = element_list;
    g.query = gauge_query;
    g.install = gauge_install;
    g.initialize = gauge_initialize;
    g.update = gauge_update;
    g.generate = gauge_generate;
    g.draw = gauge_draw;
    g.kill = gauge_kill;
    g.size_x_mm = size_x_mm;
    g.mouse_areas = mouse_areas;
    return g;
}

// ---- gauges of one row ---------------------------------------------------
//
// A gauge that is one picture, or one switch (a lever over its face), with
// one click area over it is one row: its name, what it draws, where it is
// clicked and what the click does.
//
//   constinit GAUGEHDR gauge_window_close_30 =
//       picture_gauge<&gauge_window_close_30, kCloseButton, kCloseButtonClick,
//                     close_window<kRadioStackWindow>>("Window Close 30", 30);
//
// The records are variables of templates keyed by the gauge, so every gauge
// has records of its own, constant-initialised like all the others.

// One picture, the gauge's whole element tree.
struct PictureSpec {
    uint32_t bitmap = 0;
    uint32_t image_flags = 0;
};

template <GAUGEHDR* Gauge, PictureSpec Picture>
constinit StaticElement picture_element =
    static_element(Gauge, {.bitmap = Picture.bitmap, .image_flags = Picture.image_flags});

template <GAUGEHDR* Gauge, PictureSpec Picture>
constinit ElementHeader* picture_tree[2] = {&picture_element<Gauge, Picture>.header, nullptr};

// A switch: its face, and over it the lever (or rocker, key, legend) whose
// icon_count images show the source, or what Update returns.
struct SwitchSpec {
    uint32_t face_bitmap = 0;
    uint32_t face_flags = 0;
    uint32_t lever_bitmap = 0;
    Point lever_position{};
    uint32_t lever_flags = 0;
    uint32_t source = 0;  // token
    uint32_t icon_count = 0;
};

// A switch's records, face first: the elements of a class template are
// declared before they are defined, so the face can name the list of its
// child ahead of the lever.
template <GAUGEHDR* Gauge, SwitchSpec Switch, UpdateCallback Update>
struct SwitchRecords {
    static StaticElement face;
    static IconElement lever;
    static inline ElementHeader* face_child[2] = {&lever.header, nullptr};
    static inline ElementHeader* tree[2] = {&face.header, nullptr};
};

template <GAUGEHDR* Gauge, SwitchSpec Switch, UpdateCallback Update>
constinit StaticElement SwitchRecords<Gauge, Switch, Update>::face = static_element(
    Gauge,
    {.bitmap = Switch.face_bitmap, .image_flags = Switch.face_flags, .children = face_child});

template <GAUGEHDR* Gauge, SwitchSpec Switch, UpdateCallback Update>
constinit IconElement SwitchRecords<Gauge, Switch, Update>::lever =
    icon_element(Gauge,
                 {.bitmap = Switch.lever_bitmap,
                  .position = Switch.lever_position,
                  .image_flags = Switch.lever_flags},
                 {.source = Switch.source, .icon_count = Switch.icon_count, .update = Update});

template <GAUGEHDR* Gauge, SwitchSpec Switch, UpdateCallback Update = nullptr>
constexpr ElementHeader** switch_tree = SwitchRecords<Gauge, Switch, Update>::tree;

// The one click area, inside a parent over the whole gauge. A click sends
// event_id, or calls the handler where event_id is 0.
struct ClickSpec {
    Box box{};
    uint32_t help_id = 0;           // the parent's
    const char* tooltip = nullptr;  // the parent's; a named array, not a literal
    uint32_t event_id = 0;
};

// Handler is a MouseHandler, or nullptr where the click sends its event. Told
// apart by type, not by comparing addresses: the sanitizer builds do not fold
// a comparison of a function's address in a constant expression.
template <auto Handler>
constexpr bool kHasHandler = !std::is_null_pointer_v<decltype(Handler)>;

template <ClickSpec Click, auto Handler>
constexpr MouseArea click_area() {
    if constexpr (Click.event_id != 0) {
        static_assert(!kHasHandler<Handler>, "a click sends its event or calls its handler, not both");
        return mouse_child_event(Click.box, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, Click.event_id);
    } else {
        static_assert(kHasHandler<Handler>, "a click without an event calls a handler");
        return mouse_child_handler(Click.box, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, Handler);
    }
}

template <ClickSpec Click, auto Handler>
constexpr auto one_click_areas() {
    if constexpr (Click.tooltip != nullptr)
        return std::array{mouse_parent({}, Click.help_id), mouse_tooltip(Click.tooltip),
                          click_area<Click, Handler>(), mouse_end_parent(), mouse_end_list()};
    else
        return std::array{mouse_parent({}, Click.help_id), click_area<Click, Handler>(),
                          mouse_end_parent(), mouse_end_list()};
}

template <ClickSpec Click, auto Handler = nullptr>
constexpr auto one_click = one_click_areas<Click, Handler>();

template <GAUGEHDR* Gauge, PictureSpec Picture, ClickSpec Click, auto Handler = nullptr>
constexpr GAUGEHDR picture_gauge(const char* name, uint32_t size_x_mm) {
    return gauge_header(name, size_x_mm, picture_tree<Gauge, Picture>,
                        one_click<Click, Handler>.data());
}

template <GAUGEHDR* Gauge, SwitchSpec Switch, ClickSpec Click, auto Handler = nullptr,
          UpdateCallback Update = nullptr>
constexpr GAUGEHDR switch_gauge(const char* name, uint32_t size_x_mm) {
    return gauge_header(name, size_x_mm, switch_tree<Gauge, Switch, Update>,
                        one_click<Click, Handler>.data());
}

}  // namespace orrin
