// emulated_dll.h - a 32-bit Windows DLL run under a CPU emulator.
//
// Our machines cannot run 32-bit x86 code, yet the DLL that pilots install is
// the product. An EmulatedDll maps such a file into an emulated 32-bit
// address space as the Windows loader would (sections, base relocations,
// imports, TLS callbacks, the entry point with DLL_PROCESS_ATTACH) and lets
// the host read and write its memory, call its functions with the stdcall
// convention, and hand it functions of its own. Every import the DLL names is
// provided with the behaviour Windows documents, or loading fails naming it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host_error.h"

namespace orrin::host {

// The precision control of the x87 unit on the thread that calls the module:
// a Direct3D 9 program runs at single precision, Windows starts threads at
// double, and extended is the unit's own power-on setting.
enum class X87Precision { single, double_, extended };

// "single", "double" or "extended"; nothing for any other text.
std::optional<X87Precision> parse_x87_precision(std::string_view text);

// The x87 control word for a precision: 0x007F, 0x027F or 0x037F (every
// exception masked, rounding to nearest).
uint16_t x87_control_word(X87Precision precision);

// The module's own code went wrong inside the emulator: it touched memory
// that is not mapped, ran an invalid instruction, or ran past the
// instruction budget of one call. what() says which, and where.
class GuestFault : public HostError {
   public:
    using HostError::HostError;
};

class EmulatedDll {
   public:
    struct Options {
        X87Precision precision = X87Precision::double_;
        // Where to map the image: 0 for its preferred base.
        uint32_t load_base = 0;
        // Instructions one call into the DLL may run before it counts as a fault
        // (counted by basic blocks, each at least one instruction: a call that is
        // stopped has run at least this many); 0 for no limit.
        uint64_t instruction_budget = 50'000'000;
        // What the calendar clock imports answer, in seconds since 1970
        // (64 bits, so past 2038 too). The real clock when empty.
        std::function<int64_t()> unix_seconds;
    };

    // A function of the host that the DLL calls with the stdcall convention:
    // args points at its arg_words 32-bit arguments; the result goes to EAX.
    // It may throw; the call into the DLL then stops and rethrows.
    using HostFunction = std::function<uint32_t(EmulatedDll& dll, const uint32_t* args)>;

    // Loads file. Throws HostError when the file is missing, is not a 32-bit
    // PE DLL, names an import that cannot be provided ("KERNEL32.dll!Beep"),
    // or its entry point refuses DLL_PROCESS_ATTACH; GuestFault when its
    // start-up code faults.
    EmulatedDll(const std::filesystem::path& file, const Options& options);
    ~EmulatedDll();
    EmulatedDll(const EmulatedDll&) = delete;
    EmulatedDll& operator=(const EmulatedDll&) = delete;

    // Whether file begins as a Windows executable does ("MZ"): a cheap test
    // for choosing this loader over dlopen. Loading still checks the rest.
    static bool is_pe_file(const std::filesystem::path& file);

    uint32_t image_base() const;

    // The address of an export by name, or nothing.
    std::optional<uint32_t> export_address(std::string_view name) const;

    // ---- memory of the DLL's address space -------------------------------
    // Reads and writes throw GuestFault for addresses that are not mapped.
    void read(uint32_t address, void* out, std::size_t size) const;
    void write(uint32_t address, const void* data, std::size_t size);
    uint32_t read_u32(uint32_t address) const;
    void write_u32(uint32_t address, uint32_t value);
    // The NUL-terminated text at address, at most max_length characters.
    std::string read_string(uint32_t address, std::size_t max_length) const;

    // Zeroed memory owned by the host, inside the DLL's address space, for
    // as long as the DLL is loaded (text buffers, named variables, tables).
    uint32_t allocate(std::size_t size, std::size_t alignment = 8);

    // An address that, when the DLL calls it, runs function and returns
    // popping arg_words arguments. name appears in fault messages.
    uint32_t host_function(std::string name, uint32_t arg_words, HostFunction function);

    // ---- calls into the DLL (stdcall) ------------------------------------
    // A host function never calls back into the DLL.
    uint32_t call(uint32_t function, std::initializer_list<uint32_t> args);
    // For functions that return a double: the value the DLL leaves in ST(0),
    // read exactly.
    double call_returning_double(uint32_t function, std::initializer_list<uint32_t> args);

    // ---- resources -------------------------------------------------------
    // The raw data of the resource type / id / language, or nothing.
    std::optional<std::vector<uint8_t>> resource(uint32_t type, uint32_t id,
                                                 uint16_t language) const;

   private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace orrin::host
