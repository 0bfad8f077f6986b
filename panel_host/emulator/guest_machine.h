// guest_machine.h - the emulated 32-bit x86 thread that a DLL runs on.
//
// The machine holds what Windows gives a thread, in a host area of the guest
// address space beside the image: flat segments, the TEB (FS) and its PEB,
// a stack with unmapped pages around it, the host functions the DLL may call
// (stubs that pop their stdcall arguments), a heap of the host's, and the
// return path of a call. It runs one call at a time under an instruction
// budget and turns whatever stops a call early into a GuestFault that says
// what happened and where.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "emulated_dll.h"

struct uc_struct;

namespace orrin::host {

class GuestMachine {
   public:
    // A host function: args points at its 32-bit arguments; the result goes to EAX.
    using StubFunction = std::function<uint32_t(const uint32_t* args)>;
    // Memory that appears on first touch: maps what of [address, address +
    // size) lies in it, answering whether any did.
    using PagesOnDemand = std::function<bool(uint32_t address, uint64_t size)>;
    // Where an address outside the machine's own area is, for a message.
    using PlaceOf = std::function<std::string(uint32_t address)>;

    // The host area beside an image of image_size bytes at image_begin, or
    // nothing when no candidate is free.
    static std::optional<uint32_t> host_area_beside(uint32_t image_begin, uint32_t image_size);

    // file_name begins every message. Throws HostError when the CPU emulator
    // cannot start.
    GuestMachine(std::string file_name, uint32_t host_area, X87Precision precision,
                 uint64_t instruction_budget);
    ~GuestMachine();
    GuestMachine(const GuestMachine&) = delete;
    GuestMachine& operator=(const GuestMachine&) = delete;

    void set_pages_on_demand(PagesOnDemand pages) { pages_on_demand_ = std::move(pages); }
    void set_place_of(PlaceOf place_of) { place_of_ = std::move(place_of); }

    // Maps size bytes at address (page aligned) with perms (UC_PROT_*), filled from bytes.
    void map(uint32_t address, uint32_t size, uint32_t perms, const void* bytes);

    // The host's reads and writes; GuestFault for memory that is not mapped.
    void read(uint32_t address, void* out, std::size_t size) const;
    void write(uint32_t address, const void* data, std::size_t size);
    uint32_t allocate(std::size_t size, std::size_t alignment);

    uint32_t add_stub(std::string name, uint32_t arg_words, StubFunction function);

    // The thread's TEB, for the loader's TLS slots.
    uint32_t teb() const;

    // Calls function with the stdcall convention and answers EAX. For
    // run_returning_double, the value the function leaves in ST(0).
    uint32_t run(uint32_t function, std::initializer_list<uint32_t> args);
    double run_returning_double(uint32_t function, std::initializer_list<uint32_t> args);

    // "FILE: what", as the error of this machine's DLL.
    HostError refusal(const std::string& what) const;
    GuestFault fault(const std::string& what) const;
    // "0x62EC1104 (write_null+0x4)": an address of code and what is there.
    std::string code_place(uint32_t address) const;

   private:
    struct Stub {
        std::string name;
        uint32_t arg_words;
        StubFunction function;
    };

    void build_segments();
    void build_teb();
    void build_return_path();
    void add_hooks();
    void raw_write(uint32_t address, const void* data, std::size_t size);
    void check(int err, const char* what) const;
    uint32_t run_to(uint32_t function, std::initializer_list<uint32_t> args,
                    uint32_t return_address);
    void set_thread_state(uint32_t esp);
    void throw_if_stopped_early(int err);
    std::string place(uint32_t address) const;

    // The emulator's callbacks while a call runs.
    struct Hooks;
    friend struct Hooks;

    std::string file_name_;
    uc_struct* uc_ = nullptr;
    uint32_t host_ = 0;
    uint16_t control_word_ = 0x027F;
    uint64_t instruction_budget_ = 0;
    uint32_t stop_address_ = 0;
    uint32_t trampoline_address_ = 0;
    uint32_t result_address_ = 0;
    uint32_t stubs_begin_ = 0;
    uint32_t stack_top_ = 0;
    uint32_t heap_next_ = 0;
    uint32_t heap_mapped_end_ = 0;
    uint32_t heap_end_ = 0;
    // A deque, so that a host function may add another while it runs.
    std::deque<Stub> stubs_;
    PagesOnDemand pages_on_demand_;
    PlaceOf place_of_;

    // What stopped the running call, besides reaching the stop address.
    bool running_ = false;
    uint64_t blocks_left_ = 0;
    std::exception_ptr thrown_;
    std::optional<std::pair<int, uint32_t>> memory_fault_;
    std::optional<uint32_t> cpu_exception_;
    bool invalid_instruction_ = false;
};

}  // namespace orrin::host
