/*
 * Loads a 32-bit gauge DLL into an emulator and copies its records into the host's own structures.
 * The constructor starts from the two exported records and follows their pointers to gauges,
 * element trees and lists, each gauge and element being read once and found again by its guest
 * address. Callbacks stay guest addresses in pointer form and are run by the emulator. Changing
 * fields then exist twice: call_update writes the linked source values to the guest before a
 * callback and fetches flags and text after it, while init and mouse calls fetch every element's
 * flags.
 */
#include "emulated_module.h"

#include <cstring>
#include <string>
#include <utility>

#include "bitmap_resource.h"
#include "guest_record.h"
#include "module_clock.h"
#include "panel_call_marshalling.h"
#include "win32_record_layout.h"

namespace orrin::host {

namespace {

// Bounds on what a module's records may hold; a record past them is a
// broken module, refused with a message rather than read on and on.
constexpr std::size_t kMaxListEntries = 4096;
constexpr std::size_t kMaxTooltipLength = 1024;

// A pointer of the DLL: the entries of the gauge table and of element lists.
constexpr uint32_t kGuestPointerSize = 4;

// The module's bitmaps are resources in US English.
constexpr uint16_t kBitmapLanguage = 1033;

// A token variable's record: the module fills the id only; the rest is the host's.
MODULE_VAR read_var(const GuestRecord& r, std::size_t offset) {
    MODULE_VAR var{};
    var.id = r.u32(offset + ORRIN_W32_VAR_ID);
    return var;
}

// offset is where the axis begins within the element's record, so one reader serves both axes of a
// slider and all three of a sprite.
AxisSource read_axis(const GuestRecord& r, std::size_t offset) {
    AxisSource axis{};
    axis.source = read_var(r, offset + ORRIN_W32_AXIS_SOURCE);
    // A guest address in the shape of a host function pointer: it may be compared with null or
    // handed to guest_address, but the host must not call it.
    axis.update = opaque<UpdateCallback>(r.u32(offset + ORRIN_W32_AXIS_UPDATE));
    axis.scale = r.f64(offset + ORRIN_W32_AXIS_SCALE);
    return axis;
}

}  // namespace

EmulatedModule::EmulatedModule(const std::filesystem::path& file, const ModuleOptions& options)
    : GaugeModule(file) {
    EmulatedDll::Options dll_options;
    dll_options.precision = options.x87_precision.value_or(X87Precision::double_);
    dll_options.unix_seconds = [] { return module_clock_seconds(); };
    if (options.instruction_budget) dll_options.instruction_budget = *options.instruction_budget;
    dll_ = std::make_unique<EmulatedDll>(file, dll_options);
    const std::optional<uint32_t> import = dll_->export_address("ImportTable");
    const std::optional<uint32_t> linkage = dll_->export_address("Linkage");
    if (!import || !linkage)
        throw module_error(file, "does not export ImportTable and Linkage");
    import_guest_ = *import;
    linkage_guest_ = *linkage;
    // A bad pointer at any depth of the walk surfaces here as a GuestFault and is rethrown as an
    // error about this file.
    try {
        read_linkage();
    } catch (const GuestFault& e) {
        throw module_error(file, std::string("its records cannot be read: ") + e.what());
    }
    // One point in guest memory serves all mouse calls; call_mouse_handler overwrites it each
    // time.
    point_guest_ = dll_->allocate(ORRIN_W32_PIXEL_POINT_SIZE);
}

EmulatedModule::~EmulatedModule() = default;

void EmulatedModule::read_linkage() {
    const GuestRecord r(*dll_, linkage_guest_, ORRIN_W32_LINKAGE_SIZE);
    linkage_.module_id = r.u32(ORRIN_W32_LINKAGE_MODULE_ID);
    linkage_.module_init = opaque<ModuleRoutine>(r.u32(ORRIN_W32_LINKAGE_MODULE_INIT));
    linkage_.module_deinit = opaque<ModuleRoutine>(r.u32(ORRIN_W32_LINKAGE_MODULE_DEINIT));
    linkage_.flags = r.u32(ORRIN_W32_LINKAGE_FLAGS);
    linkage_.priority = r.u32(ORRIN_W32_LINKAGE_PRIORITY);
    linkage_.version = r.u32(ORRIN_W32_LINKAGE_VERSION);
    // The table ends at its first zero entry or when its fixed room is full; nothing behind a zero
    // is looked at.
    for (std::size_t i = 0; i < ORRIN_LINKAGE_GAUGE_ROOM; ++i) {
        const uint32_t gauge = r.u32(ORRIN_W32_LINKAGE_GAUGES + kGuestPointerSize * i);
        if (gauge == 0) break;
        linkage_.gauges[i] = read_gauge(gauge);
    }
    // Only the two ids are taken from the import record. Its table pointer goes the other way:
    // connect writes it.
    const GuestRecord i(*dll_, import_guest_, ORRIN_W32_IMPORT_SIZE);
    import_.panels_id = i.u32(ORRIN_W32_IMPORT_PANELS_ID);
    import_.end_id = i.u32(ORRIN_W32_IMPORT_END_ID);
}

const char* EmulatedModule::read_text(uint32_t guest, std::size_t max_length) {
    if (guest == 0) return nullptr;
    // The pointer returned leads into a string owned by texts_. That container must not move or
    // drop its strings, since a short one may keep its characters inside the object itself.
    return texts_.emplace_back(dll_->read_string(guest, max_length)).c_str();
}

GAUGEHDR* EmulatedModule::read_gauge(uint32_t guest) {
    // Elements name their owning gauge, so the same address is asked for many times; all of them
    // must get the same GAUGEHDR.
    if (const auto it = gauge_at_.find(guest); it != gauge_at_.end()) return it->second;
    const GuestRecord r(*dll_, guest, ORRIN_W32_GAUGE_SIZE);
    GAUGEHDR& g = gauges_.emplace_back();
    // Entered before the element list is read: the elements point back to this gauge, and
    // read_element would otherwise make a second copy of it. g must also stay where it is while
    // nested calls add further gauges.
    gauge_at_[guest] = &g;
    g.header_version = r.u32(ORRIN_W32_GAUGE_HEADER_VERSION);
    g.name = read_text(r.u32(ORRIN_W32_GAUGE_NAME), kMaxNameLength);
    g.query = opaque<GaugeRoutine>(r.u32(ORRIN_W32_GAUGE_QUERY));
    g.install = opaque<GaugeRoutineWithValue>(r.u32(ORRIN_W32_GAUGE_INSTALL));
    g.initialize = opaque<GaugeRoutine>(r.u32(ORRIN_W32_GAUGE_INITIALIZE));
    g.update = opaque<GaugeRoutine>(r.u32(ORRIN_W32_GAUGE_UPDATE));
    g.generate = opaque<GaugeRoutineWithValue>(r.u32(ORRIN_W32_GAUGE_GENERATE));
    g.draw = opaque<GaugeRoutine>(r.u32(ORRIN_W32_GAUGE_DRAW));
    g.kill = opaque<GaugeRoutine>(r.u32(ORRIN_W32_GAUGE_KILL));
    g.size_x_mm = r.u32(ORRIN_W32_GAUGE_SIZE_X_MM);
    g.mouse_areas = read_mouse_list(r.u32(ORRIN_W32_GAUGE_MOUSE_AREAS));
    g.element_list = read_element_list(r.u32(ORRIN_W32_GAUGE_ELEMENT_LIST), &g, 0);
    return &g;
}

ElementHeader** EmulatedModule::read_element_list(uint32_t guest, GAUGEHDR* gauge, int depth) {
    // A list nested deeper than kMaxTreeDepth reads as no list at all, which bounds the recursion
    // through read_element.
    if (guest == 0 || depth > kMaxTreeDepth) return nullptr;
    std::vector<uint32_t> addresses;
    for (uint32_t at = guest;; at += kGuestPointerSize) {
        const uint32_t element = dll_->read_u32(at);
        if (element == 0) break;
        // Checked only once a further non-zero entry has been read, so 4096 elements and their
        // closing zero pass and a 4097th element is refused.
        if (addresses.size() == kMaxListEntries)
            throw module_error(file(), std::string("an element list of gauge \"") +
                                           (gauge->name ? gauge->name : "?") + "\" does not end");
        addresses.push_back(element);
    }
    // Reserved before the elements below are read, which add lists of their own.
    std::vector<ElementHeader*>& list = element_lists_.emplace_back();
    for (uint32_t address : addresses) list.push_back(read_element(address, gauge, depth));
    // The host's copy ends with a null as the guest's does. The array's address is taken only
    // after this last push, because growth may move it.
    list.push_back(nullptr);
    return list.data();
}

// Each kind of element: the size of its record in the 32-bit layout, and the
// reader of the fields it adds to the header.
struct EmulatedModule::ElementKind {
    std::size_t guest_size;
    void (EmulatedModule::*read)(const GuestRecord& r, ElementRecord& record, ElementLink& link);
};

const EmulatedModule::ElementKind& EmulatedModule::element_kind(uint32_t kind) {
    static constexpr ElementKind kKinds[] = {
        {ORRIN_W32_ELEMENT_SIZE, nullptr},
        {ORRIN_W32_NEEDLE_SIZE, &EmulatedModule::read_needle},
        {ORRIN_W32_STRING_SIZE, &EmulatedModule::read_string},
        {ORRIN_W32_SLIDER_SIZE, &EmulatedModule::read_slider},
        {ORRIN_W32_ICON_SIZE, &EmulatedModule::read_icon},
        {ORRIN_W32_MOVING_SIZE, &EmulatedModule::read_moving},
        {ORRIN_W32_SPRITE_SIZE, &EmulatedModule::read_sprite},
    };
    // The table is indexed by kind, so its rows must stand in the order of these values; a new
    // kind needs a row above and a term here.
    static_assert(ORRIN_ELEMENT_STATIC == 0 && ORRIN_ELEMENT_NEEDLE == 1 &&
                  ORRIN_ELEMENT_STRING == 2 && ORRIN_ELEMENT_SLIDER == 3 &&
                  ORRIN_ELEMENT_ICON == 4 && ORRIN_ELEMENT_MOVING == 5 &&
                  ORRIN_ELEMENT_SPRITE == 6);
    // A kind the host does not know is read as its header alone.
    return kind < std::size(kKinds) ? kKinds[kind] : kKinds[ORRIN_ELEMENT_STATIC];
}

ElementHeader* EmulatedModule::read_element(uint32_t guest, GAUGEHDR* gauge, int depth) {
    // An element that several lists name is read once and shared, with the children found on the
    // first visit.
    if (ElementHeader* known = element_at(guest)) return known;
    // The kind is read ahead of the record because it decides how many bytes the record covers.
    const uint32_t kind = dll_->read_u32(guest + ORRIN_W32_ELEMENT_KIND);
    const ElementKind& reader = element_kind(kind);
    const GuestRecord r(*dll_, guest, reader.guest_size);
    ElementRecord& record = elements_.emplace_back();
    // Fields that no reader fills must be null or zero, such as a needle's table when the module
    // gives none.
    std::memset(&record, 0, sizeof record);
    ElementHeader& h = record.header;
    // Entered before the fields and children are read, so a child list that leads back here finds
    // this element and the walk ends.
    element_at_[guest] = &h;
    ElementLink link;
    link.guest = guest;

    h.kind = kind;
    h.bitmap = r.u32(ORRIN_W32_ELEMENT_BITMAP);
    h.position_x = r.i32(ORRIN_W32_ELEMENT_POSITION_X);
    h.position_y = r.i32(ORRIN_W32_ELEMENT_POSITION_Y);
    h.offset_x = r.i32(ORRIN_W32_ELEMENT_OFFSET_X);
    h.offset_y = r.i32(ORRIN_W32_ELEMENT_OFFSET_Y);
    const uint32_t owner = r.u32(ORRIN_W32_ELEMENT_GAUGE);
    // The owner may be a gauge not met before; it is then read here in full, with its own
    // elements.
    h.gauge = owner == 0 ? nullptr : read_gauge(owner);
    h.failures = read_failures(r.u32(ORRIN_W32_ELEMENT_FAILURES));
    h.image_flags = r.u32(ORRIN_W32_ELEMENT_IMAGE_FLAGS);
    // Static and unknown kinds have no reader, as the header is all that is taken from them.
    if (reader.read != nullptr) (this->*reader.read)(r, record, link);

    // Stored once the kind's reader has filled in the sources and the text buffer. Without an
    // entry call_update would throw for this element and refresh_image_flags would pass it by.
    links_.emplace(&h, std::move(link));
    h.children = read_element_list(r.u32(ORRIN_W32_ELEMENT_CHILDREN), gauge, depth + 1);
    return &h;
}

void EmulatedModule::read_needle(const GuestRecord& r, ElementRecord& record, ElementLink& link) {
    NeedleElement& n = record.needle;
    n.source = read_var(r, ORRIN_W32_NEEDLE_SOURCE);
    n.point_count = r.u32(ORRIN_W32_NEEDLE_POINT_COUNT);
    n.max_degrees_per_update = r.i32(ORRIN_W32_NEEDLE_MAX_DEGREES);
    n.update = opaque<UpdateCallback>(r.u32(ORRIN_W32_NEEDLE_UPDATE));
    const uint32_t table = r.u32(ORRIN_W32_NEEDLE_TABLE);
    // Without a table address the needle's table stays null even when point_count is not zero, so
    // users of the points must test the pointer too.
    if (table != 0 && n.point_count > 0) {
        // The count comes from the module and sizes both the vector and the guest read below, so
        // it is bounded before either.
        if (n.point_count > kMaxListEntries)
            throw module_error(file(), "a needle table of " + std::to_string(n.point_count) +
                                           " points");
        std::vector<NeedlePoint>& points = needle_tables_.emplace_back(n.point_count);
        // One record spans all points: point i begins at i times the point size.
        const GuestRecord t(*dll_, table, std::size_t{ORRIN_W32_POINT_SIZE} * n.point_count);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::size_t at = i * ORRIN_W32_POINT_SIZE;
            points[i].x = t.i32(at + ORRIN_W32_POINT_X);
            points[i].y = t.i32(at + ORRIN_W32_POINT_Y);
            points[i].value = t.f64(at + ORRIN_W32_POINT_VALUE);
        }
        n.table = points.data();
    }
    // Pairs the host's variable with its place in guest memory, where call_update writes the
    // refreshed values. The host side is a plain pointer into the element, so elements_ must keep
    // its records in place.
    link.sources.emplace_back(&n.source, r.address() + ORRIN_W32_NEEDLE_SOURCE);
}

void EmulatedModule::read_string(const GuestRecord& r, ElementRecord& record, ElementLink& link) {
    StringElement& s = record.string;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t at = ORRIN_W32_STRING_SOURCES + i * ORRIN_W32_VAR_SIZE;
        s.sources[i] = read_var(r, at);
        link.sources.emplace_back(&s.sources[i], r.address() + at);
    }
    s.box_width = r.i32(ORRIN_W32_STRING_BOX_WIDTH);
    s.box_height = r.i32(ORRIN_W32_STRING_BOX_HEIGHT);
    s.foreground_color = r.u32(ORRIN_W32_STRING_FOREGROUND);
    s.background_color = r.u32(ORRIN_W32_STRING_BACKGROUND);
    s.highlight_color = r.u32(ORRIN_W32_STRING_HIGHLIGHT);
    r.bytes(ORRIN_W32_STRING_FONT_FACE, s.font_face, sizeof s.font_face);
    // The module may fill the whole array with its font name, so the last byte is forced to end
    // it.
    s.font_face[sizeof s.font_face - 1] = '\0';
    s.font_weight = r.u32(ORRIN_W32_STRING_FONT_WEIGHT);
    s.char_set = r.u32(ORRIN_W32_STRING_CHAR_SET);
    s.draw_text_flags = r.u32(ORRIN_W32_STRING_DRAW_TEXT_FLAGS);
    s.max_chars = r.u32(ORRIN_W32_STRING_MAX_CHARS);
    s.update = opaque<UpdateCallback>(r.u32(ORRIN_W32_STRING_UPDATE));
    // The module writes its text into a buffer of ours in its own memory.
    link.text_chars = s.max_chars < kMaxTextChars ? s.max_chars : kMaxTextChars;
    // The extra byte is room for the closing null; a max_chars above kMaxTextChars gets the
    // smaller buffer.
    link.text_buffer = dll_->allocate(link.text_chars + 1u, 4);
    // From here on the module's own record names the buffer that call_update copies from. The
    // host's text pointer stays null until someone sets it.
    dll_->write_u32(r.address() + ORRIN_W32_STRING_TEXT, link.text_buffer);
}

void EmulatedModule::read_slider(const GuestRecord& r, ElementRecord& record, ElementLink&) {
    SliderElement& s = record.slider;
    s.x.axis = read_axis(r, ORRIN_W32_SLIDER_X);
    s.y.axis = read_axis(r, ORRIN_W32_SLIDER_Y);
}

void EmulatedModule::read_icon(const GuestRecord& r, ElementRecord& record, ElementLink& link) {
    IconElement& icon = record.icon;
    icon.source = read_var(r, ORRIN_W32_ICON_SOURCE);
    icon.switch_mode = r.u32(ORRIN_W32_ICON_SWITCH_MODE);
    icon.icon_count = r.u32(ORRIN_W32_ICON_COUNT);
    icon.update = opaque<UpdateCallback>(r.u32(ORRIN_W32_ICON_UPDATE));
    link.sources.emplace_back(&icon.source, r.address() + ORRIN_W32_ICON_SOURCE);
}

void EmulatedModule::read_moving(const GuestRecord& r, ElementRecord& record, ElementLink& link) {
    MovingImageElement& m = record.moving;
    m.x_source = read_var(r, ORRIN_W32_MOVING_X_SOURCE);
    m.x_min = r.f64(ORRIN_W32_MOVING_X_MIN);
    m.x_max = r.f64(ORRIN_W32_MOVING_X_MAX);
    m.y_source = read_var(r, ORRIN_W32_MOVING_Y_SOURCE);
    m.y_min = r.f64(ORRIN_W32_MOVING_Y_MIN);
    m.y_max = r.f64(ORRIN_W32_MOVING_Y_MAX);
    m.update = opaque<UpdateCallback>(r.u32(ORRIN_W32_MOVING_UPDATE));
    link.sources.emplace_back(&m.x_source, r.address() + ORRIN_W32_MOVING_X_SOURCE);
    link.sources.emplace_back(&m.y_source, r.address() + ORRIN_W32_MOVING_Y_SOURCE);
}

void EmulatedModule::read_sprite(const GuestRecord& r, ElementRecord& record, ElementLink&) {
    SpriteElement& s = record.sprite;
    s.x = read_axis(r, ORRIN_W32_SPRITE_X);
    s.y = read_axis(r, ORRIN_W32_SPRITE_Y);
    s.rotation = read_axis(r, ORRIN_W32_SPRITE_ROTATION);
    s.texture_scale_x = r.f32(ORRIN_W32_SPRITE_TEXTURE_SCALE_X);
    s.texture_scale_y = r.f32(ORRIN_W32_SPRITE_TEXTURE_SCALE_Y);
}

// Reads records one after the other until read_entry sets last. The closing record is kept in the
// copy, so the host finds the end by the same mark as the module. A zero address gives nullptr
// rather than an empty list, and what is the name used in the error.
template <typename Entry, typename ReadEntry>
const Entry* EmulatedModule::read_list(std::deque<std::vector<Entry>>& lists, uint32_t guest,
                                       std::size_t entry_size, const char* what,
                                       ReadEntry read_entry) {
    if (guest == 0) return nullptr;
    std::vector<Entry>& list = lists.emplace_back();
    for (uint32_t at = guest;; at += static_cast<uint32_t>(entry_size)) {
        // The closing record counts here: a list of 4096 records with its end among them passes,
        // unlike an element list, whose closing zero comes on top.
        if (list.size() == kMaxListEntries)
            throw module_error(file(), std::string("a ") + what + " does not end");
        bool last = false;
        // read_entry sets last while the record is being made, so the test below already speaks of
        // the one just added.
        list.push_back(read_entry(GuestRecord(*dll_, at, entry_size), last));
        if (last) break;
    }
    return list.data();
}

const FailureRecord* EmulatedModule::read_failures(uint32_t guest) {
    return read_list(failure_lists_, guest, ORRIN_W32_FAILURE_SIZE, "failure list",
                     [](const GuestRecord& r, bool& last) {
                         const FailureRecord failure{r.u32(0), r.u32(4), r.u32(8)};
                         // A key of zero marks the end; the other two fields do not matter for
                         // that.
                         last = failure.key == 0;
                         return failure;
                     });
}

const MouseArea* EmulatedModule::read_mouse_list(uint32_t guest) {
    return read_list(mouse_lists_, guest, ORRIN_W32_MOUSE_SIZE, "mouse list",
                     [this](const GuestRecord& r, bool& last) {
                         MouseArea area{};
                         area.kind = r.u32(ORRIN_W32_MOUSE_KIND);
                         area.x = r.i32(ORRIN_W32_MOUSE_X);
                         area.y = r.i32(ORRIN_W32_MOUSE_Y);
                         area.width = r.i32(ORRIN_W32_MOUSE_WIDTH);
                         area.height = r.i32(ORRIN_W32_MOUSE_HEIGHT);
                         area.cursor = r.i32(ORRIN_W32_MOUSE_CURSOR);
                         area.help_id = r.u32(ORRIN_W32_MOUSE_HELP_ID);
                         area.mouse_flags = r.u32(ORRIN_W32_MOUSE_FLAGS);
                         area.event_id = r.u32(ORRIN_W32_MOUSE_EVENT_ID);
                         const uint32_t action = r.u32(ORRIN_W32_MOUSE_ACTION);
                         // One field with two meanings: for a tooltip it is the address of a text,
                         // copied out because the host cannot follow a guest pointer, and for the
                         // other kinds it is taken as a handler. The kind must therefore be known
                         // by now.
                         if (area.kind == ORRIN_MOUSE_TOOLTIP)
                             area.action.tooltip = read_text(action, kMaxTooltipLength);
                         else
                             area.action.handler = opaque<MouseHandler>(action);
                         last = area.kind == ORRIN_MOUSE_END_OF_LIST;
                         return area;
                     });
}

// Gives nullptr for an address from which no element has been read, which is how read_element
// tells a new element from a known one.
ElementHeader* EmulatedModule::element_at(uint32_t guest) const {
    const auto it = element_at_.find(guest);
    return it == element_at_.end() ? nullptr : it->second;
}

void EmulatedModule::connect(PanelFunctionTable* table) {
    panels_ = table;
    // The guest's table is built at the first non-null connect and kept. A null table only clears
    // the module's pointer, and a later connect puts the same guest address back.
    if (table != nullptr && panels_guest_ == 0)
        panels_guest_ = install_panel_call_table(*dll_, {panels_, element_at_});
    dll_->write_u32(import_guest_ + ORRIN_W32_IMPORT_PANELS, table != nullptr ? panels_guest_ : 0);
    import_.panels = table;
}

void EmulatedModule::init() {
    if (linkage_.module_init != nullptr) dll_->call(guest_address(linkage_.module_init), {});
    // The module's init may have changed image flags in its own records, so the host's copies are
    // fetched again.
    refresh_image_flags();
}

void EmulatedModule::deinit() {
    if (linkage_.module_deinit != nullptr) dll_->call(guest_address(linkage_.module_deinit), {});
}

// Runs one callback of an element that read_element made; links_.at throws for others. The order
// matters: source values go in first because the callback reads them from guest memory, and flags
// and text come out only after it has returned.
double EmulatedModule::call_update(ElementHeader& element, UpdateCallback update) {
    const ElementLink& link = links_.at(&element);
    for (const auto& [var, guest] : link.sources) {
        // The values the host refreshed: var_value and var_old, side by side.
        static_assert(ORRIN_W32_VAR_OLD == ORRIN_W32_VAR_VALUE + 8);
        // Both values go over in a single 16-byte write, which holds only while var_old begins 8
        // bytes after var_value, as asserted above.
        uint8_t values[16];
        std::memcpy(values, &var->var_value, 8);
        std::memcpy(values + 8, &var->var_old, 8);
        dll_->write(guest + ORRIN_W32_VAR_VALUE, values, sizeof values);
    }
    const double value = dll_->call_returning_double(guest_address(update), {link.guest});
    // Only this element's flags are fetched after an update, whereas a mouse call fetches those of
    // all elements.
    element.image_flags = dll_->read_u32(link.guest + ORRIN_W32_ELEMENT_IMAGE_FLAGS);
    // Only read_string sets a text buffer, so the cast to StringElement below is sound.
    if (link.text_buffer != 0) {
        auto& text = reinterpret_cast<StringElement&>(element).text;
        if (text != nullptr) {
            // The host's buffer must hold text_chars + 1 bytes: all of text_chars is copied
            // whatever the text's length, and the null is put behind it.
            dll_->read(link.text_buffer, text, link.text_chars);
            text[link.text_chars] = '\0';
        }
    }
    return value;
}

int32_t EmulatedModule::call_mouse_handler(MouseHandler handler, const PixelPoint& point,
                                           uint32_t mouse_flags) {
    // The point is copied byte for byte, so the host's PixelPoint must have the layout the module
    // expects and fit the block allocated in the constructor.
    dll_->write(point_guest_, &point, sizeof point);
    const uint32_t result = dll_->call(guest_address(handler), {point_guest_, mouse_flags});
    // A handler may show or hide any element of the module.
    refresh_image_flags();
    return static_cast<int32_t>(result);
}

void EmulatedModule::refresh_image_flags() {
    // links_ has an entry for each element read, so children at any depth are reached without
    // walking the trees.
    for (auto& [element, link] : links_)
        element->image_flags = dll_->read_u32(link.guest + ORRIN_W32_ELEMENT_IMAGE_FLAGS);
}

// address is a guest address in pointer form, such as allocate_variable returns; it is no host
// memory and must not be dereferenced here.
int32_t EmulatedModule::read_variable(const void* address) const {
    return static_cast<int32_t>(dll_->read_u32(guest_address(address)));
}

void EmulatedModule::write_variable(void* address, int32_t value) {
    // The bits pass unchanged: -1 is stored as 0xffffffff and read_variable gives -1 back.
    dll_->write_u32(guest_address(address), static_cast<uint32_t>(value));
}

// Four bytes of guest memory, enough for the one 32-bit value that read_variable and
// write_variable move.
void* EmulatedModule::allocate_variable() { return opaque<void*>(dll_->allocate(4, 4)); }

std::optional<std::vector<uint8_t>> EmulatedModule::bitmap_file(uint32_t number) const {
    const auto resource = dll_->resource(kBitmapResourceType, number, kBitmapLanguage);
    if (!resource) return std::nullopt;
    // Windows keeps a bitmap resource without the 14-byte file header, so it is made into a whole
    // BMP file, the form that BitmapFiles::read also gives for a folder.
    return bmp_file_from_resource(*resource);
}

// Does not return null: a module that cannot be loaded leaves by the constructor's exception.
std::unique_ptr<GaugeModule> load_emulated_module(const std::filesystem::path& file,
                                                  const ModuleOptions& options) {
    return std::make_unique<EmulatedModule>(file, options);
}

}  // namespace orrin::host
