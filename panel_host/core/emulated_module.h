// emulated_module.h - the simulator's 32-bit Windows DLL as a gauge module of
// the panel host, run under the CPU emulator (EmulatedDll).
//
// At load the module's records (Linkage, every gauge header, the element
// trees with their needle tables and failure lists, the mouse lists, names
// and tool-tip texts) are read from their 32-bit layout into records of the
// host's own layout, which the host then walks, aims and draws as it does a
// native module's. Each mirrored element remembers its record in the DLL:
// before an update callback the element's source values go to the DLL, after
// it the element's image_flags and a string's text come back. Function fields
// of the mirror hold the DLL's addresses and are only handed back here. The
// module's calls into the panel function table arrive as host functions that
// read and write the DLL's records and forward to the host's own table
// (panel_call_marshalling); its bitmaps are read from its resources as BMP
// files (bitmap_resource).
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "emulated_dll.h"
#include "module_loader.h"

namespace orrin::host {

class GuestRecord;

class EmulatedModule final : public GaugeModule {
   public:
    // Throws HostError when the file is not a loadable 32-bit DLL, lacks
    // ImportTable or Linkage, or its records cannot be read.
    EmulatedModule(const std::filesystem::path& file, const ModuleOptions& options);
    ~EmulatedModule() override;

    MODULE_IMPORT& import_table() const override { return import_; }
    MODULE_LINKAGE& linkage() const override { return linkage_; }
    void connect(PanelFunctionTable* table) override;
    void init() override;
    void deinit() override;
    double call_update(ElementHeader& element, UpdateCallback update) override;
    int32_t call_mouse_handler(MouseHandler handler, const PixelPoint& point,
                               uint32_t mouse_flags) override;
    int32_t read_variable(const void* address) const override;
    void write_variable(void* address, int32_t value) override;
    void* allocate_variable() override;
    std::optional<std::vector<uint8_t>> bitmap_file(uint32_t number) const override;
    bool has_bitmap_resources() const override { return true; }

   private:
    // Any element record of the host's layout.
    union ElementRecord {
        ElementHeader header;
        StaticElement static_element;
        NeedleElement needle;
        StringElement string;
        SliderElement slider;
        IconElement icon;
        MovingImageElement moving;
        SpriteElement sprite;
    };

    // Where a mirrored element lives in the DLL, and what crosses with a call.
    struct ElementLink {
        uint32_t guest = 0;
        // Source variables the callback reads: the mirror's and the DLL's record.
        std::vector<std::pair<const MODULE_VAR*, uint32_t>> sources;
        uint32_t text_buffer = 0;  // strings: the DLL's text buffer
        uint32_t text_chars = 0;   // and the characters taken from it
    };

    void read_linkage();
    GAUGEHDR* read_gauge(uint32_t guest);
    ElementHeader** read_element_list(uint32_t guest, GAUGEHDR* gauge, int depth);
    ElementHeader* read_element(uint32_t guest, GAUGEHDR* gauge, int depth);
    // The fields each kind of element adds to the header, by kind.
    struct ElementKind;
    static const ElementKind& element_kind(uint32_t kind);
    void read_needle(const GuestRecord& r, ElementRecord& record, ElementLink& link);
    void read_string(const GuestRecord& r, ElementRecord& record, ElementLink& link);
    void read_slider(const GuestRecord& r, ElementRecord& record, ElementLink& link);
    void read_icon(const GuestRecord& r, ElementRecord& record, ElementLink& link);
    void read_moving(const GuestRecord& r, ElementRecord& record, ElementLink& link);
    void read_sprite(const GuestRecord& r, ElementRecord& record, ElementLink& link);
    // A list of entries of entry_size bytes at guest, up to the one that
    // read_entry marks as the last; null for a null list.
    template <typename Entry, typename ReadEntry>
    const Entry* read_list(std::deque<std::vector<Entry>>& lists, uint32_t guest,
                           std::size_t entry_size, const char* what, ReadEntry read_entry);
    const MouseArea* read_mouse_list(uint32_t guest);
    const FailureRecord* read_failures(uint32_t guest);
    const char* read_text(uint32_t guest, std::size_t max_length);
    void refresh_image_flags();
    ElementHeader* element_at(uint32_t guest) const;

    std::unique_ptr<EmulatedDll> dll_;
    uint32_t import_guest_ = 0;
    uint32_t linkage_guest_ = 0;
    uint32_t point_guest_ = 0;   // a PixelPoint for mouse handlers
    uint32_t panels_guest_ = 0;  // the DLL's copy of the panel function table
    PanelFunctionTable* panels_ = nullptr;
    mutable MODULE_IMPORT import_{};
    mutable MODULE_LINKAGE linkage_{};

    std::deque<GAUGEHDR> gauges_;
    std::deque<ElementRecord> elements_;
    std::deque<std::vector<ElementHeader*>> element_lists_;
    std::deque<std::vector<NeedlePoint>> needle_tables_;
    std::deque<std::vector<FailureRecord>> failure_lists_;
    std::deque<std::vector<MouseArea>> mouse_lists_;
    std::deque<std::string> texts_;
    std::unordered_map<uint32_t, GAUGEHDR*> gauge_at_;
    std::unordered_map<uint32_t, ElementHeader*> element_at_;
    std::unordered_map<ElementHeader*, ElementLink> links_;
};

std::unique_ptr<GaugeModule> load_emulated_module(const std::filesystem::path& file,
                                                  const ModuleOptions& options);

}  // namespace orrin::host
