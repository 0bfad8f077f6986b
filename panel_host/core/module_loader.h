// module_loader.h - a loaded gauge module, seen by the panel host through one
// interface whichever way it runs, and the loader that picks the way by the
// file's first bytes.
//
// The host reads the module's records in its own layout (MODULE_LINKAGE and
// everything it reaches) and calls the module's functions only through a
// GaugeModule. A native module is a shared object of this machine, loaded
// with dlopen: its records are its own and its callbacks are called
// directly. An emulated module is the simulator's 32-bit Windows DLL run
// under a CPU emulator: its records are mirrored into the host's layout once
// at load, and every call goes into the emulator.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gauge_model.h"
#include "host_error.h"
#include "host_panel.h"

namespace orrin::host {

// The module went wrong while the host called it (an emulated module touched
// memory it has not got, or ran too long); what() names the gauge, the
// element and the callback.
class ModuleFault : public HostError {
   public:
    using HostError::HostError;
};

// The error of a module file that cannot be loaded or read: "gauge module
// FILE: why".
HostError module_error(const std::filesystem::path& file, const std::string& why);

// A string element's text buffer is max_chars + 1 bytes; no element asks for more.
constexpr uint32_t kMaxTextChars = 4096;

// Element trees of a module are at most a few levels deep; a deeper tree is
// a broken module, neither mirrored nor walked below this depth.
constexpr int kMaxTreeDepth = 32;

// The precision of the x87 unit an emulated 32-bit module computes with.
enum class X87Precision;

// How to run a module; the x87 precision matters to an emulated module only.
struct ModuleOptions {
    std::optional<X87Precision> x87_precision;  // empty: Windows' default (double)
    // Instructions one call into an emulated module may run before it counts
    // as a fault; empty for the emulator's own limit.
    std::optional<uint64_t> instruction_budget;
};

// A loaded gauge module.
class GaugeModule {
   public:
    virtual ~GaugeModule() = default;
    GaugeModule(const GaugeModule&) = delete;
    GaugeModule& operator=(const GaugeModule&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // The module's exported records in the host's layout. Function fields
    // in them are the module's and are only ever handed back to the calls
    // below, never called by the host itself.
    virtual MODULE_IMPORT& import_table() const = 0;
    virtual MODULE_LINKAGE& linkage() const = 0;

    // Hands the module the host's panel function table (null takes it back).
    virtual void connect(PanelFunctionTable* table) = 0;

    // Linkage.module_init and module_deinit, when the module has them.
    virtual void init() = 0;
    virtual void deinit() = 0;

    // Calls element's update callback update (a field of element). The
    // element's source variables hold the values the host refreshed; on
    // return its image_flags and, for a string, the text in its text buffer
    // (at most min(max_chars, kMaxTextChars) characters) are the module's.
    virtual double call_update(ElementHeader& element, UpdateCallback update) = 0;

    // Calls a mouse handler of the mouse list. Afterwards every element's
    // image_flags are the module's.
    virtual int32_t call_mouse_handler(MouseHandler handler, const PixelPoint& point,
                                       uint32_t mouse_flags) = 0;

    // The 32-bit variable at an address of the module's (a named variable),
    // and memory for one that the module can see.
    virtual int32_t read_variable(const void* address) const = 0;
    virtual void write_variable(void* address, int32_t value) = 0;
    virtual void* allocate_variable() = 0;

    // The bitmap resource number as a BMP file when the module carries its
    // bitmaps itself; nothing when they are files beside it.
    virtual std::optional<std::vector<uint8_t>> bitmap_file(uint32_t number) const;
    virtual bool has_bitmap_resources() const { return false; }

   protected:
    explicit GaugeModule(std::filesystem::path file) : file_(std::move(file)) {}

   private:
    std::filesystem::path file_;
};

// Loads file: an ELF shared object natively, a PE file (MZ) under the
// emulator. Throws HostError when the file is missing, is neither, cannot be
// loaded, or lacks ImportTable or Linkage.
std::unique_ptr<GaugeModule> load_gauge_module(const std::filesystem::path& file,
                                               const ModuleOptions& options = {});

// Orrin.gau beside the running program.
std::filesystem::path default_module_path();

}  // namespace orrin::host
