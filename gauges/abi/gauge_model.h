/*
 * gauge_model.h - the records through which the gauge module describes its
 * gauges to the panel host.
 *
 * Everything here is plain data that lives in the module for its whole life.
 * The module fills every field marked "module"; fields marked "host" are the
 * host's working fields: zero in the module's records, written only by the
 * host while it runs. The header compiles as C and as C++ and is the binary
 * contract between Orrin.gau and any host that loads it.
 *
 * Coordinates are pixels of the gauge's background bitmap, x to the right and
 * y downwards from its top-left corner, wherever an element stands in the tree.
 */
#ifndef ORRIN_GAUGE_MODEL_H
#define ORRIN_GAUGE_MODEL_H

#include <stdint.h>

#include "abi_call.h"

#ifdef __cplusplus
extern "C" {
#endif

struct GAUGEHDR;
struct ElementHeader;
struct MouseArea;

/* ------------------------------------------------------------------------ */
/* Token variables                                                          */
/* ------------------------------------------------------------------------ */

/* A token's value: a float64 for most tokens, a 32-bit integer in the first
 * four bytes for some (BCD frequencies, enumerations). */
typedef union MODULE_VAR_VALUE {
    double   as_float64;
    int32_t  as_int32;
    uint32_t as_uint32;
    uint8_t  bytes[8];
} MODULE_VAR_VALUE;

#pragma pack(push, 4)
/* The record through which a gauge reads a token variable (or a named
 * variable, through initialize_var_by_name). Packed to 4 bytes. */
typedef struct MODULE_VAR {
    uint32_t         id;        /* module: the token number, 0 for none         */
    void*            var_ptr;   /* host: address of the value or of the named
                                   variable; null when the name is unknown       */
    uint32_t         var_type;  /* host: the host's type of the value           */
    MODULE_VAR_VALUE var_value; /* host: the value, refreshed before each update */
    MODULE_VAR_VALUE var_old;   /* host: the value before the last refresh      */
} MODULE_VAR;
#pragma pack(pop)

/* ------------------------------------------------------------------------ */
/* Callbacks                                                                */
/* ------------------------------------------------------------------------ */

/* Update callback. The host calls it while the gauge is shown, once per
 * update, after refreshing the element's source variables. It may read its
 * element's sources, write a string element's text buffer (at most the
 * element's maximum characters) and set or clear ORRIN_IMAGE_HIDDEN in its own
 * element's image_flags; it changes nothing else in the element. The result
 * is the value the element shows (needle value, icon index, ...). */
typedef double(ORRIN_CALL* UpdateCallback)(struct ElementHeader* element);

/* The point of a click, in gauge pixels. Handlers in this module never read it. */
typedef struct PixelPoint {
    int32_t x;
    int32_t y;
} PixelPoint;

/* Mouse handler. The host calls it when a click with one of the area's mouse
 * flags lands in the area; mouse_flags are the click's own flags
 * (ORRIN_MOUSE_LEFT or ORRIN_MOUSE_RIGHT). Returns a 32-bit boolean. */
typedef int32_t(ORRIN_CALL* MouseHandler)(const PixelPoint* point, uint32_t mouse_flags);

/* ------------------------------------------------------------------------ */
/* Elements                                                                 */
/* ------------------------------------------------------------------------ */

/* ElementHeader.kind */
#define ORRIN_ELEMENT_STATIC 0u
#define ORRIN_ELEMENT_NEEDLE 1u
#define ORRIN_ELEMENT_STRING 2u
#define ORRIN_ELEMENT_SLIDER 3u
#define ORRIN_ELEMENT_ICON 4u
#define ORRIN_ELEMENT_MOVING 5u
#define ORRIN_ELEMENT_SPRITE 6u

/* ElementHeader.bitmap of a string element: strings draw no bitmap. */
#define ORRIN_NO_BITMAP 0xffffffffu

/* ElementHeader.image_flags: how the host draws the element. The module's
 * records combine the first five; at run time an update callback sets or
 * clears only ORRIN_IMAGE_HIDDEN on its own element. A host that draws every
 * element afresh each update at one brightness needs only ORRIN_IMAGE_TRANSPARENT
 * and ORRIN_IMAGE_HIDDEN; the other bits still travel with the element. */

/* Black pixels (0, 0, 0) are not drawn; a string's black box is not filled. */
#define ORRIN_IMAGE_TRANSPARENT 0x00000001u
/* The element's box is cleared before each redraw (text that changes). */
#define ORRIN_IMAGE_ERASE 0x00000002u
/* Drawn at full brightness in any light: a display that glows. */
#define ORRIN_IMAGE_BRIGHT 0x00000004u
/* The element's bitmap is drawn through a surface of its own. */
#define ORRIN_IMAGE_OWN_SURFACE 0x00000080u
/* Lit by the panel lights at night: the parts that move over a face. */
#define ORRIN_IMAGE_LUMINOUS 0x00004000u
/* Set by the element's own update callback: the element is not drawn. */
#define ORRIN_IMAGE_HIDDEN 0x40000000u

/* FailureRecord.action: what an active failure does to the element. The host
 * learns from the simulator which failures are active; the panel host of this
 * tree acts on ORRIN_FAILURE_HIDE and leaves the others to the values the
 * simulator sends. */
#define ORRIN_FAILURE_FREEZE 1u /* the element holds its last value           */
#define ORRIN_FAILURE_ZERO 2u   /* the element falls to the value 0            */
#define ORRIN_FAILURE_HIDE 3u   /* the element is not drawn (a dark display)   */

/* A failure that acts on an element: the simulator's failure key and what the
 * failure does. A list ends with an all-zero record. */
typedef struct FailureRecord {
    uint32_t key;      /* module: simulator failure key, 0 ends the list */
    uint32_t action;   /* module: ORRIN_FAILURE_*                        */
    uint32_t reserved; /* module: 0                                     */
} FailureRecord;

/* The leading fields of every element. */
typedef struct ElementHeader {
    uint32_t kind;                   /* module: ORRIN_ELEMENT_*                               */
    uint32_t bitmap;                 /* module: bitmap resource number, ORRIN_NO_BITMAP for strings */
    int32_t position_x;              /* module: needle: point it turns about; string: top-left
                                        of its box; others: top-left of the bitmap (of the mask
                                        for sprites and moving images)                        */
    int32_t position_y;              /* module: see position_x                                 */
    int32_t host_x;                  /* host                                                   */
    int32_t host_y;                  /* host                                                   */
    int32_t offset_x;                /* module: needle: pivot inside its bitmap; sprite: texture
                                        centre; 0 otherwise                                    */
    int32_t offset_y;                /* module: see offset_x                                   */
    struct GAUGEHDR* gauge;          /* module: the gauge the element belongs to               */
    void* host_state;                /* host                                                   */
    struct ElementHeader** children; /* module: null-terminated array of children, or null     */
    const FailureRecord* failures;   /* module: list ended by a zero key, or null              */
    uint32_t image_flags;            /* module: drawing flags; callbacks toggle ORRIN_IMAGE_HIDDEN */
    uint32_t reserved[2];            /* module: 0                                              */
} ElementHeader;

typedef struct StaticElement {
    ElementHeader header;
    uint32_t host_fields[4]; /* host */
} StaticElement;

/* One point of a needle's nonlinearity table: where the needle points for value. */
typedef struct NeedlePoint {
    int32_t x;              /* module: gauge pixels                      */
    int32_t y;              /* module: gauge pixels                      */
    double value;           /* module: ascending along the table         */
    double host_angle_deg;  /* host: angle of the point seen from the pivot */
} NeedlePoint;

typedef struct NeedleElement {
    ElementHeader header;
    MODULE_VAR source;            /* module: id; host: value                        */
    uint32_t host_fields_a[2];    /* host                                           */
    NeedlePoint* table;           /* module: nonlinearity table, or null (the value
                                     itself is the angle in degrees)                */
    uint32_t point_count;         /* module: entries in table                       */
    int32_t max_degrees_per_update; /* module: 0 for no limit                      */
    double host_angle_deg;        /* host: the angle the needle is drawn at         */
    uint32_t host_fields_b[2];    /* host                                           */
    UpdateCallback update;        /* module: or null (the source value is shown)    */
    uint32_t host_fields_c[2];    /* host                                           */
} NeedleElement;

/* StringElement.draw_text_flags: where the text stands in its box. Without
 * a horizontal flag it starts at the left edge, without a vertical one at the
 * top. */
#define ORRIN_DT_CENTER 0x01u     /* centred across the box            */
#define ORRIN_DT_RIGHT 0x02u      /* ends at the right edge            */
#define ORRIN_DT_VCENTER 0x04u    /* centred from top to bottom        */
#define ORRIN_DT_BOTTOM 0x08u     /* stands on the bottom edge         */
#define ORRIN_DT_SINGLELINE 0x20u /* one line, never wrapped           */

#define ORRIN_FONT_FACE_LENGTH 32

typedef struct StringElement {
    ElementHeader header;
    MODULE_VAR sources[3];        /* module: ids (0 for none); host: values          */
    char* text;                   /* host: buffer of max_chars + 1 bytes whose last
                                     byte the host keeps NUL; set before the first
                                     update callback                                 */
    uint32_t host_fields_a[2];    /* host                                            */
    int32_t box_width;            /* module: text box, gauge pixels                  */
    int32_t box_height;           /* module                                          */
    uint32_t host_fields_b[2];    /* host                                            */
    uint32_t foreground_color;    /* module: COLORREF 0x00bbggrr                     */
    uint32_t background_color;    /* module: COLORREF                                */
    uint32_t highlight_color;     /* module: COLORREF                                */
    uint32_t host_fields_c[2];    /* host                                            */
    char font_face[ORRIN_FONT_FACE_LENGTH]; /* module: NUL-padded face name          */
    uint32_t font_weight;         /* module: 400 normal, 700 bold                    */
    uint32_t char_set;            /* module: 1 = default character set               */
    uint32_t draw_text_flags;     /* module: ORRIN_DT_* combination                  */
    uint32_t max_chars;           /* module: longest text the callback writes        */
    uint32_t host_fields_d[2];    /* host                                            */
    UpdateCallback update;        /* module: writes the text                         */
    uint32_t host_fields_e[2];    /* host                                            */
} StringElement;

/* One axis of a slider or sprite: the element moves by value x scale pixels
 * (a sprite turns by value x scale radians on its rotation axis). */
typedef struct AxisSource {
    MODULE_VAR source;      /* module: id; host: value                        */
    UpdateCallback update;  /* module: null in this module                    */
    double scale;           /* module                                         */
} AxisSource;

typedef struct SliderAxis {
    AxisSource axis;
    uint32_t reserved;      /* module: 0 */
} SliderAxis;

typedef struct SliderElement {
    ElementHeader header;
    SliderAxis x;
    SliderAxis y;
    uint32_t host_fields[4]; /* host */
} SliderElement;

/* IconElement.switch_mode: how the element's value picks its icon. */
/* The value is the icon's index. */
#define ORRIN_ICON_INDEX 0u
/* The value is the icon's index, and a value past either end shows the end
 * icon: flags driven by a token's state number. The panel host of this tree
 * holds the index to 0..N-1 in either mode. */
#define ORRIN_ICON_CLAMPED_INDEX 3u

typedef struct IconElement {
    ElementHeader header;
    MODULE_VAR source;           /* module: id; host: value                     */
    uint32_t host_field;         /* host                                        */
    uint32_t switch_mode;        /* module: ORRIN_ICON_*                        */
    uint32_t host_fields_a[2];   /* host                                        */
    uint32_t icon_count;         /* module: N, icons are bitmap .. bitmap + N-1 */
    uint32_t host_fields_b[2];   /* host                                        */
    UpdateCallback update;       /* module: returns 0..N-1, or null (the source
                                    value is the index)                         */
    uint32_t host_fields_c[2];   /* host                                        */
} IconElement;

typedef struct MovingImageElement {
    ElementHeader header;
    MODULE_VAR x_source;         /* module: id; host: value                      */
    uint32_t reserved_x;         /* module: 0                                    */
    double x_min;                /* module: source value at the picture's left   */
    double x_max;                /* module: source value at the picture's right  */
    MODULE_VAR y_source;         /* module: 0 (the module's images move along x) */
    uint32_t reserved_y;         /* module: 0                                    */
    double y_min;                /* module: 0                                    */
    double y_max;                /* module: 0                                    */
    UpdateCallback update;       /* module: result replaces the x source value   */
    uint32_t host_fields[4];     /* host                                         */
} MovingImageElement;

typedef struct SpriteElement {
    ElementHeader header;
    AxisSource x;
    AxisSource y;
    AxisSource rotation;
    float texture_scale_x;       /* module: 1.0 */
    float texture_scale_y;       /* module: 1.0 */
    uint32_t host_fields[4];     /* host */
} SpriteElement;

/* ------------------------------------------------------------------------ */
/* Mouse areas                                                              */
/* ------------------------------------------------------------------------ */

/* MouseArea.kind */
#define ORRIN_MOUSE_END_OF_LIST 0u
#define ORRIN_MOUSE_PARENT 1u
#define ORRIN_MOUSE_CHILD 2u
#define ORRIN_MOUSE_END_OF_PARENT 3u
#define ORRIN_MOUSE_TOOLTIP 4u

/* MouseArea.mouse_flags: the clicks an area reacts to. */
#define ORRIN_MOUSE_LEFT 0x20000000u
#define ORRIN_MOUSE_RIGHT 0x80000000u
#define ORRIN_MOUSE_REPEAT 0x00200000u /* repeated by the host while held */
#define ORRIN_MOUSE_HOST_BIT 0x00800000u

/* MouseArea.cursor */
#define ORRIN_CURSOR_NONE (-1)
#define ORRIN_CURSOR_DISPLAY 0
#define ORRIN_CURSOR_UP 1
#define ORRIN_CURSOR_DOWN 2
#define ORRIN_CURSOR_LEFT 3
#define ORRIN_CURSOR_RIGHT 4
#define ORRIN_CURSOR_HAND 5

/* One record of a gauge's mouse list. Parents open a group (box 0,0,0,0 is
 * the whole gauge), children are click areas, an end of parent closes the
 * innermost open parent, a tool-tip record names the text of the enclosing
 * parent; an end-of-list record ends the list. */
typedef struct MouseArea {
    uint32_t kind;         /* module: ORRIN_MOUSE_*                               */
    int32_t x;             /* module: box, gauge pixels                           */
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t cursor;        /* module: ORRIN_CURSOR_*                              */
    uint32_t help_id;      /* module: help or tool-tip number, parents only       */
    uint32_t mouse_flags;  /* module: clicks the area reacts to                   */
    uint32_t event_id;     /* module: key event the host sends on a click, or 0   */
    union {
        MouseHandler handler;  /* module: child with a handler                    */
        const char* tooltip;   /* module: tool-tip record's text                  */
    } action;
    uint32_t reserved;     /* module: 0                                           */
} MouseArea;

/* ------------------------------------------------------------------------ */
/* Gauge header, module linkage and import table                            */
/* ------------------------------------------------------------------------ */

typedef int32_t(ORRIN_CALL* GaugeRoutine)(void);
typedef int32_t(ORRIN_CALL* GaugeRoutineWithValue)(uint32_t value);

#define ORRIN_GAUGE_HEADER_VERSION 800u

/* One gauge. The host finds it by name in Linkage.gauges. */
typedef struct GAUGEHDR {
    uint32_t header_version;           /* module: ORRIN_GAUGE_HEADER_VERSION        */
    const char* name;                  /* module: name the panel configuration uses */
    struct ElementHeader** element_list; /* module: null-terminated, one element: the
                                          background; everything else hangs below it */
    GaugeRoutine query;                /* module: the seven shared gauge routines;   */
    GaugeRoutineWithValue install;     /*   each forwards to the host's element-list */
    GaugeRoutine initialize;           /*   operation of the same name               */
    GaugeRoutine update;
    GaugeRoutineWithValue generate;
    GaugeRoutine draw;
    GaugeRoutine kill;
    uint32_t reserved;                 /* module: 0                                 */
    uint32_t size_x_mm;                /* module: width on the panel, millimetres   */
    uint32_t host_sizing[6];           /* host                                      */
    const struct MouseArea* mouse_areas; /* module: the gauge's mouse list          */
    uint32_t host_fields[6];           /* host                                      */
} GAUGEHDR;

typedef void(ORRIN_CALL* ModuleRoutine)(void);

/* How many gauges Linkage.gauges has room for. How many it lists is the
 * module's own affair: its gauges in table order, then null pointers to the
 * end. A host walks the list to its first null pointer and never past the
 * room. */
#define ORRIN_LINKAGE_GAUGE_ROOM 63

/* The module's exported description of itself. */
typedef struct MODULE_LINKAGE {
    uint32_t module_id;                /* module: 0x13                              */
    ModuleRoutine module_init;         /* module: called by the host after loading  */
    ModuleRoutine module_deinit;       /* module: called by the host before unloading */
    uint32_t flags;                    /* module: 0                                 */
    uint32_t priority;                 /* module: 0                                 */
    uint32_t version;                  /* module: 0x0800                            */
    GAUGEHDR* gauges[ORRIN_LINKAGE_GAUGE_ROOM + 1]; /* module: the gauges in table
                                          order, then null pointers                 */
} MODULE_LINKAGE;

struct PanelFunctionTable;

/* The module's exported import table: the host writes the address of its
 * panel function table into panels before it calls anything in the module. */
typedef struct MODULE_IMPORT {
    uint32_t panels_id;                /* module: 0x0f, the entry the host fills    */
    struct PanelFunctionTable* panels; /* host: the panel function table            */
    uint32_t end_id;                   /* module: 0                                 */
    void* end_ptr;                     /* module: null                              */
} MODULE_IMPORT;

#define ORRIN_IMPORT_PANELS_ID 0x0fu
#define ORRIN_MODULE_ID 0x13u
#define ORRIN_MODULE_VERSION 0x0800u

#if defined(_WIN32) && !defined(_WIN64)
/* On the simulator's 32-bit target the records have the host's sizes. */
#ifdef __cplusplus
#define ORRIN_STATIC_ASSERT static_assert
#else
#define ORRIN_STATIC_ASSERT _Static_assert
#endif
ORRIN_STATIC_ASSERT(sizeof(MODULE_VAR) == 28, "MODULE_VAR is 28 bytes");
ORRIN_STATIC_ASSERT(sizeof(MouseArea) == 11 * 4, "MouseArea is eleven 32-bit words");
ORRIN_STATIC_ASSERT(sizeof(FailureRecord) == 3 * 4, "FailureRecord is three 32-bit words");
ORRIN_STATIC_ASSERT(sizeof(NeedlePoint) == 24, "NeedlePoint is two int32 and two float64");
ORRIN_STATIC_ASSERT(sizeof(ElementHeader) == 15 * 4, "ElementHeader is fifteen 32-bit words");
ORRIN_STATIC_ASSERT(sizeof(MODULE_IMPORT) == 4 * 4, "ImportTable is four 32-bit words");
ORRIN_STATIC_ASSERT(sizeof(MODULE_LINKAGE) == 6 * 4 + (ORRIN_LINKAGE_GAUGE_ROOM + 1) * 4,
                    "Linkage is six words and the gauge table");

/* The field offsets a host of the 32-bit DLL reads the records by. */
#include <stddef.h>

#include "win32_record_layout.h"
#define ORRIN_W32_CHECK(record, field, offset) \
    ORRIN_STATIC_ASSERT(offsetof(record, field) == (offset), #record "." #field)
#define ORRIN_W32_CHECK_SIZE(record, size) \
    ORRIN_STATIC_ASSERT(sizeof(record) == (size), "size of " #record)
ORRIN_W32_CHECK_SIZE(MODULE_VAR, ORRIN_W32_VAR_SIZE);
ORRIN_W32_CHECK(MODULE_VAR, id, ORRIN_W32_VAR_ID);
ORRIN_W32_CHECK(MODULE_VAR, var_ptr, ORRIN_W32_VAR_PTR);
ORRIN_W32_CHECK(MODULE_VAR, var_type, ORRIN_W32_VAR_TYPE);
ORRIN_W32_CHECK(MODULE_VAR, var_value, ORRIN_W32_VAR_VALUE);
ORRIN_W32_CHECK(MODULE_VAR, var_old, ORRIN_W32_VAR_OLD);
ORRIN_W32_CHECK_SIZE(FailureRecord, ORRIN_W32_FAILURE_SIZE);
ORRIN_W32_CHECK_SIZE(ElementHeader, ORRIN_W32_ELEMENT_SIZE);
ORRIN_W32_CHECK(ElementHeader, kind, ORRIN_W32_ELEMENT_KIND);
ORRIN_W32_CHECK(ElementHeader, bitmap, ORRIN_W32_ELEMENT_BITMAP);
ORRIN_W32_CHECK(ElementHeader, position_x, ORRIN_W32_ELEMENT_POSITION_X);
ORRIN_W32_CHECK(ElementHeader, position_y, ORRIN_W32_ELEMENT_POSITION_Y);
ORRIN_W32_CHECK(ElementHeader, offset_x, ORRIN_W32_ELEMENT_OFFSET_X);
ORRIN_W32_CHECK(ElementHeader, offset_y, ORRIN_W32_ELEMENT_OFFSET_Y);
ORRIN_W32_CHECK(ElementHeader, gauge, ORRIN_W32_ELEMENT_GAUGE);
ORRIN_W32_CHECK(ElementHeader, children, ORRIN_W32_ELEMENT_CHILDREN);
ORRIN_W32_CHECK(ElementHeader, failures, ORRIN_W32_ELEMENT_FAILURES);
ORRIN_W32_CHECK(ElementHeader, image_flags, ORRIN_W32_ELEMENT_IMAGE_FLAGS);
ORRIN_W32_CHECK_SIZE(NeedlePoint, ORRIN_W32_POINT_SIZE);
ORRIN_W32_CHECK(NeedlePoint, x, ORRIN_W32_POINT_X);
ORRIN_W32_CHECK(NeedlePoint, y, ORRIN_W32_POINT_Y);
ORRIN_W32_CHECK(NeedlePoint, value, ORRIN_W32_POINT_VALUE);
ORRIN_W32_CHECK_SIZE(NeedleElement, ORRIN_W32_NEEDLE_SIZE);
ORRIN_W32_CHECK(NeedleElement, source, ORRIN_W32_NEEDLE_SOURCE);
ORRIN_W32_CHECK(NeedleElement, table, ORRIN_W32_NEEDLE_TABLE);
ORRIN_W32_CHECK(NeedleElement, point_count, ORRIN_W32_NEEDLE_POINT_COUNT);
ORRIN_W32_CHECK(NeedleElement, max_degrees_per_update, ORRIN_W32_NEEDLE_MAX_DEGREES);
ORRIN_W32_CHECK(NeedleElement, update, ORRIN_W32_NEEDLE_UPDATE);
ORRIN_W32_CHECK_SIZE(StringElement, ORRIN_W32_STRING_SIZE);
ORRIN_W32_CHECK(StringElement, sources, ORRIN_W32_STRING_SOURCES);
ORRIN_W32_CHECK(StringElement, text, ORRIN_W32_STRING_TEXT);
ORRIN_W32_CHECK(StringElement, box_width, ORRIN_W32_STRING_BOX_WIDTH);
ORRIN_W32_CHECK(StringElement, box_height, ORRIN_W32_STRING_BOX_HEIGHT);
ORRIN_W32_CHECK(StringElement, foreground_color, ORRIN_W32_STRING_FOREGROUND);
ORRIN_W32_CHECK(StringElement, background_color, ORRIN_W32_STRING_BACKGROUND);
ORRIN_W32_CHECK(StringElement, highlight_color, ORRIN_W32_STRING_HIGHLIGHT);
ORRIN_W32_CHECK(StringElement, font_face, ORRIN_W32_STRING_FONT_FACE);
ORRIN_W32_CHECK(StringElement, font_weight, ORRIN_W32_STRING_FONT_WEIGHT);
ORRIN_W32_CHECK(StringElement, char_set, ORRIN_W32_STRING_CHAR_SET);
ORRIN_W32_CHECK(StringElement, draw_text_flags, ORRIN_W32_STRING_DRAW_TEXT_FLAGS);
ORRIN_W32_CHECK(StringElement, max_chars, ORRIN_W32_STRING_MAX_CHARS);
ORRIN_W32_CHECK(StringElement, update, ORRIN_W32_STRING_UPDATE);
ORRIN_W32_CHECK_SIZE(AxisSource, ORRIN_W32_AXIS_SIZE);
ORRIN_W32_CHECK(AxisSource, source, ORRIN_W32_AXIS_SOURCE);
ORRIN_W32_CHECK(AxisSource, update, ORRIN_W32_AXIS_UPDATE);
ORRIN_W32_CHECK(AxisSource, scale, ORRIN_W32_AXIS_SCALE);
ORRIN_W32_CHECK_SIZE(SliderAxis, ORRIN_W32_SLIDER_AXIS_SIZE);
ORRIN_W32_CHECK_SIZE(SliderElement, ORRIN_W32_SLIDER_SIZE);
ORRIN_W32_CHECK(SliderElement, x, ORRIN_W32_SLIDER_X);
ORRIN_W32_CHECK(SliderElement, y, ORRIN_W32_SLIDER_Y);
ORRIN_W32_CHECK_SIZE(IconElement, ORRIN_W32_ICON_SIZE);
ORRIN_W32_CHECK(IconElement, source, ORRIN_W32_ICON_SOURCE);
ORRIN_W32_CHECK(IconElement, switch_mode, ORRIN_W32_ICON_SWITCH_MODE);
ORRIN_W32_CHECK(IconElement, icon_count, ORRIN_W32_ICON_COUNT);
ORRIN_W32_CHECK(IconElement, update, ORRIN_W32_ICON_UPDATE);
ORRIN_W32_CHECK_SIZE(MovingImageElement, ORRIN_W32_MOVING_SIZE);
ORRIN_W32_CHECK(MovingImageElement, x_source, ORRIN_W32_MOVING_X_SOURCE);
ORRIN_W32_CHECK(MovingImageElement, x_min, ORRIN_W32_MOVING_X_MIN);
ORRIN_W32_CHECK(MovingImageElement, x_max, ORRIN_W32_MOVING_X_MAX);
ORRIN_W32_CHECK(MovingImageElement, y_source, ORRIN_W32_MOVING_Y_SOURCE);
ORRIN_W32_CHECK(MovingImageElement, y_min, ORRIN_W32_MOVING_Y_MIN);
ORRIN_W32_CHECK(MovingImageElement, y_max, ORRIN_W32_MOVING_Y_MAX);
ORRIN_W32_CHECK(MovingImageElement, update, ORRIN_W32_MOVING_UPDATE);
ORRIN_W32_CHECK_SIZE(SpriteElement, ORRIN_W32_SPRITE_SIZE);
ORRIN_W32_CHECK(SpriteElement, x, ORRIN_W32_SPRITE_X);
ORRIN_W32_CHECK(SpriteElement, y, ORRIN_W32_SPRITE_Y);
ORRIN_W32_CHECK(SpriteElement, rotation, ORRIN_W32_SPRITE_ROTATION);
ORRIN_W32_CHECK(SpriteElement, texture_scale_x, ORRIN_W32_SPRITE_TEXTURE_SCALE_X);
ORRIN_W32_CHECK(SpriteElement, texture_scale_y, ORRIN_W32_SPRITE_TEXTURE_SCALE_Y);
ORRIN_W32_CHECK_SIZE(MouseArea, ORRIN_W32_MOUSE_SIZE);
ORRIN_W32_CHECK(MouseArea, kind, ORRIN_W32_MOUSE_KIND);
ORRIN_W32_CHECK(MouseArea, x, ORRIN_W32_MOUSE_X);
ORRIN_W32_CHECK(MouseArea, y, ORRIN_W32_MOUSE_Y);
ORRIN_W32_CHECK(MouseArea, width, ORRIN_W32_MOUSE_WIDTH);
ORRIN_W32_CHECK(MouseArea, height, ORRIN_W32_MOUSE_HEIGHT);
ORRIN_W32_CHECK(MouseArea, cursor, ORRIN_W32_MOUSE_CURSOR);
ORRIN_W32_CHECK(MouseArea, help_id, ORRIN_W32_MOUSE_HELP_ID);
ORRIN_W32_CHECK(MouseArea, mouse_flags, ORRIN_W32_MOUSE_FLAGS);
ORRIN_W32_CHECK(MouseArea, event_id, ORRIN_W32_MOUSE_EVENT_ID);
ORRIN_W32_CHECK(MouseArea, action, ORRIN_W32_MOUSE_ACTION);
ORRIN_W32_CHECK_SIZE(GAUGEHDR, ORRIN_W32_GAUGE_SIZE);
ORRIN_W32_CHECK(GAUGEHDR, header_version, ORRIN_W32_GAUGE_HEADER_VERSION);
ORRIN_W32_CHECK(GAUGEHDR, name, ORRIN_W32_GAUGE_NAME);
ORRIN_W32_CHECK(GAUGEHDR, element_list, ORRIN_W32_GAUGE_ELEMENT_LIST);
ORRIN_W32_CHECK(GAUGEHDR, query, ORRIN_W32_GAUGE_QUERY);
ORRIN_W32_CHECK(GAUGEHDR, install, ORRIN_W32_GAUGE_INSTALL);
ORRIN_W32_CHECK(GAUGEHDR, initialize, ORRIN_W32_GAUGE_INITIALIZE);
ORRIN_W32_CHECK(GAUGEHDR, update, ORRIN_W32_GAUGE_UPDATE);
ORRIN_W32_CHECK(GAUGEHDR, generate, ORRIN_W32_GAUGE_GENERATE);
ORRIN_W32_CHECK(GAUGEHDR, draw, ORRIN_W32_GAUGE_DRAW);
ORRIN_W32_CHECK(GAUGEHDR, kill, ORRIN_W32_GAUGE_KILL);
ORRIN_W32_CHECK(GAUGEHDR, size_x_mm, ORRIN_W32_GAUGE_SIZE_X_MM);
ORRIN_W32_CHECK(GAUGEHDR, mouse_areas, ORRIN_W32_GAUGE_MOUSE_AREAS);
ORRIN_W32_CHECK_SIZE(MODULE_LINKAGE, ORRIN_W32_LINKAGE_SIZE);
ORRIN_W32_CHECK(MODULE_LINKAGE, module_id, ORRIN_W32_LINKAGE_MODULE_ID);
ORRIN_W32_CHECK(MODULE_LINKAGE, module_init, ORRIN_W32_LINKAGE_MODULE_INIT);
ORRIN_W32_CHECK(MODULE_LINKAGE, module_deinit, ORRIN_W32_LINKAGE_MODULE_DEINIT);
ORRIN_W32_CHECK(MODULE_LINKAGE, flags, ORRIN_W32_LINKAGE_FLAGS);
ORRIN_W32_CHECK(MODULE_LINKAGE, priority, ORRIN_W32_LINKAGE_PRIORITY);
ORRIN_W32_CHECK(MODULE_LINKAGE, version, ORRIN_W32_LINKAGE_VERSION);
ORRIN_W32_CHECK(MODULE_LINKAGE, gauges, ORRIN_W32_LINKAGE_GAUGES);
ORRIN_W32_CHECK_SIZE(MODULE_IMPORT, ORRIN_W32_IMPORT_SIZE);
ORRIN_W32_CHECK(MODULE_IMPORT, panels_id, ORRIN_W32_IMPORT_PANELS_ID);
ORRIN_W32_CHECK(MODULE_IMPORT, panels, ORRIN_W32_IMPORT_PANELS);
ORRIN_W32_CHECK(MODULE_IMPORT, end_id, ORRIN_W32_IMPORT_END_ID);
ORRIN_W32_CHECK_SIZE(PixelPoint, ORRIN_W32_PIXEL_POINT_SIZE);
#endif

#ifdef __cplusplus
}
#endif

#endif
