/*
 * Runs 32-bit x86 code in a Unicorn engine as one thread with its own stack, segments, TEB and
 * heap. A call writes a return address and arguments to the stack, resets the thread state and
 * emulates until the guest returns to a hlt in the host's code page. Guest calls to the host land
 * on small stubs, where a hook runs the host function before the stub's ret. Hooks cannot throw
 * through the engine, so they note what went wrong in members, which are cleared before each run
 * and turned into exceptions after it.
 */
#include "guest_machine.h"

#include <unicorn/unicorn.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "hex_text.h"

namespace orrin::host {

namespace {

constexpr uint32_t kPage = 0x1000;

// The host's own part of the guest address space, from its base: the
// thread's TEB (PEB at +0x800), the GDT, the return path (a trampoline that
// stores ST(0), then the stop address), the result slot, the host-function
// stubs, the stack with unmapped pages below and above it, and the heap of
// allocate(), mapped as it grows.
constexpr uint32_t kTebOffset = 0x0000;
constexpr uint32_t kPebOffset = 0x0800;
constexpr uint32_t kGdtOffset = 0x1000;
constexpr uint32_t kCodeOffset = 0x2000;
constexpr uint32_t kNeverReachedOffset = 0x2800;
constexpr uint32_t kResultOffset = 0x3000;
constexpr uint32_t kStubsOffset = 0x10000;
constexpr uint32_t kStubsSize = 0x10000;
// One ret with a 16-bit operand takes three bytes; eight keep the slots aligned and give room for
// 0x10000 / 8 = 8192 stubs.
constexpr uint32_t kStubSize = 8;
constexpr uint32_t kStackOffset = 0x100000;
constexpr uint32_t kStackSize = 0x100000;
constexpr uint32_t kHeapOffset = 0x400000;
constexpr uint32_t kHeapSize = 0x4000000;
// Must divide kHeapSize, so that the last step ends exactly at the heap's end: here 64 steps of 1
// MiB.
constexpr uint32_t kHeapStep = 0x100000;
constexpr uint32_t kHostAreaSize = kHeapOffset + kHeapSize;
// Where the host area may go, tried in order: the first that the image
// leaves free. The lowest 64 KiB stay unmapped, so null pointers fault.
constexpr uint32_t kHostAreaBases[] = {0x00100000, 0x70000000, 0xA0000000};

// Sizes the fixed arrays in on_stub and run_to, so add_stub and run_to refuse larger counts before
// anything is copied into them.
constexpr std::size_t kMostArguments = 16;

// A segment descriptor of the GDT (base, limit, access byte, flags nibble).
uint64_t segment_descriptor(uint32_t base, uint32_t limit, uint8_t access, uint8_t flags) {
    // The format scatters base and limit over the eight bytes. Base 0x00100000, limit 0xFFF,
    // access 0x92 and flags 4 give 0x0040921000000FFF.
    return (limit & 0xFFFFu) | uint64_t{base & 0xFFFFFFu} << 16 | uint64_t{access} << 40 |
           uint64_t{(limit >> 16) & 0xFu} << 48 | uint64_t{flags & 0xFu} << 52 |
           uint64_t{base >> 24} << 56;
}
constexpr uint8_t kAccessCode = 0x9A;  // present, ring 0, code, readable
constexpr uint8_t kAccessData = 0x92;  // present, ring 0, data, writable
// With this flag the limit counts 4 KiB units, so 0xFFFFF spans 4 GiB; with the byte flag below,
// 0xFFF spans a single page.
constexpr uint8_t kFlags32BitPages = 0xC;
constexpr uint8_t kFlags32BitBytes = 0x4;
// A selector is the GDT index shifted past three bits that are zero here, so these two must match
// the order of the entries in build_segments.
constexpr uint32_t kSelectorData = 2 << 3;
constexpr uint32_t kSelectorTeb = 3 << 3;

const char* memory_fault_kind(uc_mem_type type) {
    switch (type) {
        case UC_MEM_READ_UNMAPPED:
            return "read of unmapped memory";
        case UC_MEM_WRITE_UNMAPPED:
            return "write to unmapped memory";
        case UC_MEM_FETCH_UNMAPPED:
            return "execution of unmapped memory";
        case UC_MEM_READ_PROT:
            return "read of protected memory";
        case UC_MEM_WRITE_PROT:
            return "write to protected memory";
        case UC_MEM_FETCH_PROT:
            return "execution of non-executable memory";
        default:
            return "invalid memory access";
    }
}

// Numbers are x86 interrupt vectors. One without a name here still shows up in the message, since
// throw_if_stopped_early prints the number too.
const char* cpu_exception_name(uint32_t number) {
    switch (number) {
        case 0:
            return "divide error";
        case 1:
            return "debug trap";
        case 3:
            return "breakpoint";
        case 4:
            return "overflow";
        case 5:
            return "bound range exceeded";
        case 6:
            return "invalid instruction";
        case 13:
            return "general protection fault";
        case 16:
            return "x87 floating-point error";
        case 19:
            return "SSE floating-point error";
        default:
            return "CPU exception";
    }
}

}  // namespace

struct GuestMachine::Hooks {
    // Runs before each instruction in the stub area. At a stub's ret the guest's call has just
    // pushed its return address, so ESP points at that and the arguments start at ESP + 4. EAX is
    // set here and the ret then pops the arguments.
    static void on_stub(uc_engine* uc, uint64_t address, uint32_t, void* user) {
        auto* machine = static_cast<GuestMachine*>(user);
        const uint32_t index = static_cast<uint32_t>(address - machine->stubs_begin_) / kStubSize;
        if (index >= machine->stubs_.size()) return;  // a trap byte: the CPU faults on it
        const Stub& stub = machine->stubs_[index];
        uint32_t esp = 0;
        uc_reg_read(uc, UC_X86_REG_ESP, &esp);
        try {
            uint32_t args[kMostArguments] = {};
            // A bad stack pointer makes this read throw GuestFault, which the handler below
            // reports under the stub's name.
            if (stub.arg_words != 0) machine->read(esp + 4, args, stub.arg_words * 4);
            uint32_t eax = stub.function(args);
            uc_reg_write(uc, UC_X86_REG_EAX, &eax);
        } catch (const GuestFault& fault) {
            // The DLL handed the host a bad address: say which call did.
            std::string where = "in host function " + stub.name;
            uint32_t caller = 0;
            // Read straight from the engine, because a failure here should cost the message its
            // caller and not raise a second fault.
            if (uc_mem_read(uc, esp, &caller, 4) == UC_ERR_OK)
                where += " called from " + machine->code_place(caller);
            machine->thrown_ = std::make_exception_ptr(GuestFault(fault.what() + (", " + where)));
            uc_emu_stop(uc);
        } catch (...) {
            // An exception must not unwind through the engine's C frames, so it is parked here,
            // and run_to throws it once the engine has returned.
            machine->thrown_ = std::current_exception();
            uc_emu_stop(uc);
        }
    }

    // Returning true tells Unicorn to try the access again, so it is done only after the supplier
    // reports success. Returning false ends the run with an error. Protection faults skip the
    // supplier, since their page is already mapped.
    static bool on_memory_fault(uc_engine*, uc_mem_type type, uint64_t address, int size, int64_t,
                                void* user) {
        auto* machine = static_cast<GuestMachine*>(user);
        const auto where = static_cast<uint32_t>(address);
        const bool unmapped = type == UC_MEM_READ_UNMAPPED || type == UC_MEM_WRITE_UNMAPPED ||
                              type == UC_MEM_FETCH_UNMAPPED;
        if (unmapped && machine->pages_on_demand_) {
            try {
                if (machine->pages_on_demand_(where, static_cast<uint32_t>(std::max(size, 1))))
                    return true;
            } catch (...) {
                machine->thrown_ = std::current_exception();
                return false;
            }
        }
        // The first fault is kept, as a later one may be just a consequence of it.
        if (!machine->memory_fault_) machine->memory_fault_ = {type, where};
        return false;
    }

    static void on_interrupt(uc_engine* uc, uint32_t number, void* user) {
        auto* machine = static_cast<GuestMachine*>(user);
        if (!machine->cpu_exception_) machine->cpu_exception_ = number;
        uc_emu_stop(uc);
    }

    // The instruction budget, counted in basic blocks: every block holds at
    // least one instruction, so a call stopped here has certainly run past
    // the budget. Counting single instructions (Unicorn's count argument)
    // makes the emulated code about twenty times slower; a block hook costs
    // about a third. 0 leaves calls unbounded.
    static void on_block(uc_engine* uc, uint64_t, uint32_t, void* user) {
        auto* machine = static_cast<GuestMachine*>(user);
        // The test for 0 keeps an unlimited or used-up count from wrapping round. With a budget of
        // 3, the third block entered brings the count to 0 and asks for the stop.
        if (machine->blocks_left_ != 0 && --machine->blocks_left_ == 0) uc_emu_stop(uc);
    }

    static bool on_invalid_instruction(uc_engine*, void* user) {
        static_cast<GuestMachine*>(user)->invalid_instruction_ = true;
        return false;
    }
};

std::optional<uint32_t> GuestMachine::host_area_beside(uint32_t image_begin, uint32_t image_size) {
    // Ends are computed in 64 bits, since an image near the top of the address space could
    // otherwise wrap to a small end and seem to leave room.
    const uint64_t image_end = uint64_t{image_begin} + image_size;
    for (uint32_t candidate : kHostAreaBases) {
        const uint64_t end = uint64_t{candidate} + kHostAreaSize;
        // Both ranges exclude their end, so touching is allowed. An image at 0x00400000 of 0x50000
        // bytes overlaps the first candidate, which runs to 0x04500000, and gets 0x70000000; one
        // at 0x10000000 gets 0x00100000.
        if (end <= image_begin || candidate >= image_end) return candidate;
    }
    return std::nullopt;
}

GuestMachine::GuestMachine(std::string file_name, uint32_t host_area, X87Precision precision,
                           uint64_t instruction_budget)
    : file_name_(std::move(file_name)),
      host_(host_area),
      control_word_(x87_control_word(precision)),
      instruction_budget_(instruction_budget) {
    check(uc_open(UC_ARCH_X86, UC_MODE_32, &uc_), "the CPU emulator cannot start");
    // Four pages in a row: TEB with PEB, GDT, return path and result slot. The third then loses
    // write access, so guest code cannot overwrite its way back.
    check(uc_mem_map(uc_, host_, 4 * kPage, UC_PROT_READ | UC_PROT_WRITE), "host pages");
    check(uc_mem_protect(uc_, host_ + kCodeOffset, kPage, UC_PROT_READ | UC_PROT_EXEC),
          "host pages");
    check(uc_mem_map(uc_, host_ + kStubsOffset, kStubsSize, UC_PROT_READ | UC_PROT_EXEC),
          "host function stubs");
    check(uc_mem_map(uc_, host_ + kStackOffset, kStackSize, UC_PROT_READ | UC_PROT_WRITE),
          "stack");
    // These addresses must be set before the build steps below, which write the traps, fill in the
    // stack bounds and place the stub hook from them.
    stubs_begin_ = host_ + kStubsOffset;
    stack_top_ = host_ + kStackOffset + kStackSize;
    // Nothing of the heap is mapped yet; allocate() maps it when it first needs room.
    heap_next_ = heap_mapped_end_ = host_ + kHeapOffset;
    heap_end_ = host_ + kHeapOffset + kHeapSize;
    build_return_path();
    build_segments();
    build_teb();
    add_hooks();
}

GuestMachine::~GuestMachine() {
    if (uc_ != nullptr) uc_close(uc_);
}

void GuestMachine::build_return_path() {
    // fstp qword [result]; then the stop address, a hlt, which ends the run.
    // (Unicorn drops the translated code at the address a run is told to
    // stop at after every run, which made each call translate code afresh;
    // so the run is told to stop at an address in this page that nothing
    // reaches, and ends on the hlt.)
    result_address_ = host_ + kResultOffset;
    trampoline_address_ = host_ + kCodeOffset;
    // The fstp takes six bytes, so the hlt follows at offset 6. With the host area at 0x00100000
    // the trampoline is 0x00102000 and the stop address 0x00102006.
    stop_address_ = trampoline_address_ + 6;
    uint8_t code[8] = {0xDD, 0x1D, 0, 0, 0, 0, 0xF4, 0xF4};
    std::memcpy(code + 2, &result_address_, 4);
    raw_write(trampoline_address_, code, sizeof code);
    // Slots without a stub hold int3, so a stray jump into them ends as a breakpoint fault instead
    // of running on through zero bytes.
    const std::vector<uint8_t> traps(kStubsSize, 0xCC);
    raw_write(stubs_begin_, traps.data(), traps.size());
}

void GuestMachine::build_segments() {
    // A flat 32-bit GDT; FS reaches the TEB, SS is flat so that pushes do
    // not wrap at 64 KiB.
    const uint64_t gdt[4] = {
        0,
        segment_descriptor(0, 0xFFFFF, kAccessCode, kFlags32BitPages),
        segment_descriptor(0, 0xFFFFF, kAccessData, kFlags32BitPages),
        segment_descriptor(teb(), kPage - 1, kAccessData, kFlags32BitBytes),
    };
    raw_write(host_ + kGdtOffset, gdt, sizeof gdt);
    // The limit is the offset of the last valid byte: four entries of eight bytes give 31. The
    // table and this register come before the selectors, because loading a selector looks up its
    // descriptor.
    uc_x86_mmr gdtr{0, host_ + kGdtOffset, sizeof gdt - 1, 0};
    check(uc_reg_write(uc_, UC_X86_REG_GDTR, &gdtr), "GDT");
    const uint32_t data = kSelectorData;
    const uint32_t fs = kSelectorTeb;
    check(uc_reg_write(uc_, UC_X86_REG_SS, &data), "SS");
    check(uc_reg_write(uc_, UC_X86_REG_DS, &data), "DS");
    check(uc_reg_write(uc_, UC_X86_REG_ES, &data), "ES");
    check(uc_reg_write(uc_, UC_X86_REG_GS, &data), "GS");
    check(uc_reg_write(uc_, UC_X86_REG_FS, &fs), "FS");
}

void GuestMachine::build_teb() {
    // No SEH frame, the stack bounds, itself, ids, and a PEB of zeros.
    const uint32_t teb_fields[][2] = {
        {0x00, 0xFFFFFFFFu}, {0x04, stack_top_}, {0x08, host_ + kStackOffset}, {0x18, teb()},
        {0x20, 4},           {0x24, 8},          {0x30, host_ + kPebOffset},
    };
    // Fields not listed stay zero, as the page was mapped. The stack grows down, so 0x04 holds its
    // high end and 0x08 its low end.
    for (const auto& [offset, value] : teb_fields) raw_write(teb() + offset, &value, 4);
}

void GuestMachine::add_hooks() {
    uc_hook hook = 0;
    // Limited to the stub area, whose end is inclusive, so that other guest code does not pay for
    // a hook on each instruction. The hooks below pass begin 1 and end 0, which Unicorn takes as
    // the whole address space.
    check(uc_hook_add(uc_, &hook, UC_HOOK_CODE, reinterpret_cast<void*>(&Hooks::on_stub), this,
                      stubs_begin_, stubs_begin_ + kStubsSize - 1),
          "host function hook");
    check(uc_hook_add(uc_, &hook, UC_HOOK_MEM_INVALID,
                      reinterpret_cast<void*>(&Hooks::on_memory_fault), this, 1, 0),
          "memory hook");
    check(uc_hook_add(uc_, &hook, UC_HOOK_INTR, reinterpret_cast<void*>(&Hooks::on_interrupt),
                      this, 1, 0),
          "interrupt hook");
    check(uc_hook_add(uc_, &hook, UC_HOOK_INSN_INVALID,
                      reinterpret_cast<void*>(&Hooks::on_invalid_instruction), this, 1, 0),
          "instruction hook");
    // Without a budget the block hook is left out altogether, which spares unlimited runs its
    // cost.
    if (instruction_budget_ != 0)
        check(uc_hook_add(uc_, &hook, UC_HOOK_BLOCK, reinterpret_cast<void*>(&Hooks::on_block),
                          this, 1, 0),
              "budget hook");
}

uint32_t GuestMachine::teb() const { return host_ + kTebOffset; }

void GuestMachine::check(int err, const char* what) const {
    if (err != UC_ERR_OK)
        throw refusal(std::string(what) + ": " + uc_strerror(static_cast<uc_err>(err)));
}

// For failures of the host's own setup; fault() below makes the exception for guest code or guest
// addresses gone wrong.
HostError GuestMachine::refusal(const std::string& what) const {
    return HostError(file_name_ + ": " + what);
}

GuestFault GuestMachine::fault(const std::string& what) const {
    return GuestFault(file_name_ + ": " + what);
}

std::string GuestMachine::code_place(uint32_t address) const {
    return hex8(address) + " (" + place(address) + ")";
}

void GuestMachine::raw_write(uint32_t address, const void* data, std::size_t size) {
    // Goes past both the guest's page protection and the supply of pages on demand, so it can fill
    // read-only code pages but needs its target mapped already.
    check(uc_mem_write(uc_, address, data, size), "writing guest memory");
}

void GuestMachine::map(uint32_t address, uint32_t size, uint32_t perms, const void* bytes) {
    // Unicorn accepts whole pages only, so address and size must be multiples of 4096, and bytes
    // must hold all of size.
    check(uc_mem_map(uc_, address, size, perms), "mapping the image");
    raw_write(address, bytes, size);
}

void GuestMachine::read(uint32_t address, void* out, std::size_t size) const {
    // Host access does not trigger the memory fault hook, so missing pages have to be asked for
    // first. The answer is ignored: the read itself shows whether the whole range is mapped.
    if (pages_on_demand_ && size != 0) pages_on_demand_(address, size);
    if (uc_mem_read(uc_, address, out, size) != UC_ERR_OK)
        throw fault("host read of " + std::to_string(size) + " bytes at " + hex8(address) +
                    ": memory not mapped");
}

void GuestMachine::write(uint32_t address, const void* data, std::size_t size) {
    if (pages_on_demand_ && size != 0) pages_on_demand_(address, size);
    if (uc_mem_write(uc_, address, data, size) != UC_ERR_OK)
        throw fault("host write of " + std::to_string(size) + " bytes at " + hex8(address) +
                    ": memory not mapped");
}

uint32_t GuestMachine::allocate(std::size_t size, std::size_t alignment) {
    if (alignment == 0 || (alignment & (alignment - 1)) != 0 || alignment > kPage)
        throw HostError("allocation alignment " + std::to_string(alignment) +
                        " is not a power of two up to 4096");
    // Rounds up to the alignment: after 5 bytes taken at 0x00500000, the next block aligned to 8
    // starts at 0x00500008. Blocks are never given back, so each is fresh zeroed memory.
    const uint64_t at = (uint64_t{heap_next_} + alignment - 1) / alignment * alignment;
    // An empty request still takes one byte, which keeps its address distinct from the next
    // block's. The separate test of size below catches values so large that this sum would wrap.
    const uint64_t end = at + std::max<std::size_t>(size, 1);
    if (size > kHeapSize || end > heap_end_)
        throw HostError("the host heap inside " + file_name_ + " is full (" +
                        std::to_string(size) + " bytes asked)");
    // Pages are mapped up to the block's end before heap_next_ moves; a first block of 0x100001
    // bytes takes two steps.
    while (heap_mapped_end_ < end) {
        check(uc_mem_map(uc_, heap_mapped_end_, kHeapStep, UC_PROT_READ | UC_PROT_WRITE),
              "growing the host heap");
        heap_mapped_end_ += kHeapStep;
    }
    heap_next_ = static_cast<uint32_t>(end);
    return static_cast<uint32_t>(at);
}

uint32_t GuestMachine::add_stub(std::string name, uint32_t arg_words, StubFunction function) {
    if (arg_words > kMostArguments)
        throw HostError("host function " + name + " takes more than " +
                        std::to_string(kMostArguments) + " arguments");
    if ((stubs_.size() + 1) * kStubSize > kStubsSize)
        throw HostError("too many host functions (" + name + ")");
    // The slot number is the stub's index in stubs_, which on_stub and place() recover by dividing
    // by the stub size. Stubs must therefore be appended in order and never removed.
    const uint32_t address = stubs_begin_ + static_cast<uint32_t>(stubs_.size()) * kStubSize;
    // The operand is a byte count, low byte first: three arguments give 12 and the code C2 0C 00.
    const uint16_t pop_bytes = static_cast<uint16_t>(arg_words * 4);
    // ret imm16 pops the arguments; the hook runs just before it.
    uint8_t code[kStubSize] = {0xC2,
                               static_cast<uint8_t>(pop_bytes),
                               static_cast<uint8_t>(pop_bytes >> 8),
                               0xCC,
                               0xCC,
                               0xCC,
                               0xCC,
                               0xCC};
    raw_write(address, code, sizeof code);
    stubs_.push_back({std::move(name), arg_words, std::move(function)});
    return address;
}

uint32_t GuestMachine::run(uint32_t function, std::initializer_list<uint32_t> args) {
    return run_to(function, args, stop_address_);
}

double GuestMachine::run_returning_double(uint32_t function,
                                          std::initializer_list<uint32_t> args) {
    // Returning to the trampoline instead of the hlt makes the guest thread itself store ST(0) in
    // the result slot, as a 64-bit double, before it stops.
    run_to(function, args, trampoline_address_);
    double value = 0;
    read(result_address_, &value, sizeof value);
    return value;
}

void GuestMachine::set_thread_state(uint32_t esp) {
    // The thread state the simulator gives the module: the x87 unit empty at
    // the chosen precision, SSE at Windows' defaults.
    uint32_t eflags = 0x202;
    uint32_t control = control_word_;
    uint32_t status = 0;
    // Two bits for each of the eight x87 registers, all set: empty. Setting this before each run
    // keeps values or a changed precision left by one call from reaching the next.
    uint32_t tags = 0xFFFF;
    uint32_t mxcsr = 0x1F80;
    static int registers[] = {UC_X86_REG_ESP,  UC_X86_REG_EFLAGS, UC_X86_REG_FPCW,
                              UC_X86_REG_FPSW, UC_X86_REG_FPTAG,  UC_X86_REG_MXCSR};
    // Must list the values in the order of the registers above, as the batch write pairs them by
    // position.
    void* values[] = {&esp, &eflags, &control, &status, &tags, &mxcsr};
    check(uc_reg_write_batch(uc_, registers, values, 6), "setting registers");
}

uint32_t GuestMachine::run_to(uint32_t function, std::initializer_list<uint32_t> args,
                              uint32_t return_address) {
    // A nested run would overwrite the outer call's stack frame, registers and stop records, so it
    // is refused.
    if (running_) throw HostError("a host function called back into " + file_name_);
    if (args.size() > kMostArguments)
        throw HostError("a call into " + file_name_ + " with more than " +
                        std::to_string(kMostArguments) + " arguments");
    uint32_t frame[kMostArguments + 1];
    frame[0] = return_address;
    std::copy(args.begin(), args.end(), frame + 1);
    // Leaves 16 spare bytes at the top, then room for the arguments and the return address. With
    // two arguments that is 16 + 12 bytes, so a stack top of 0x00300000 gives ESP 0x002FFFE4. Each
    // call starts from the top again, whatever the last one left.
    const uint32_t esp = stack_top_ - 16 - 4 * static_cast<uint32_t>(args.size() + 1);
    raw_write(esp, frame, 4 * (args.size() + 1));
    set_thread_state(esp);

    // Anything left over from an earlier failed call would be reported as a failure of this one.
    // The budget is refilled here too, so it applies per call.
    thrown_ = nullptr;
    memory_fault_.reset();
    cpu_exception_.reset();
    invalid_instruction_ = false;
    blocks_left_ = instruction_budget_;
    running_ = true;
    const uc_err err = uc_emu_start(uc_, function, host_ + kNeverReachedOffset, 0, 0);
    // Cleared before the check below can throw, so that a fault does not block later calls.
    running_ = false;
    throw_if_stopped_early(err);
    uint32_t eax = 0;
    uc_reg_read(uc_, UC_X86_REG_EAX, &eax);
    return eax;
}

void GuestMachine::throw_if_stopped_early(int err) {
    // A host exception comes first, since the engine's error after it is only its effect. The
    // exchange leaves thrown_ empty, so the exception is not kept alive here.
    if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
    uint32_t eip = 0;
    uc_reg_read(uc_, UC_X86_REG_EIP, &eip);
    if (memory_fault_)
        throw fault(std::string(memory_fault_kind(static_cast<uc_mem_type>(memory_fault_->first))) +
                    " at " + hex8(memory_fault_->second) + ", EIP " + code_place(eip));
    if (invalid_instruction_ || err == UC_ERR_INSN_INVALID)
        throw fault("invalid instruction at EIP " + code_place(eip));
    if (cpu_exception_)
        throw fault(std::string(cpu_exception_name(*cpu_exception_)) + " (interrupt " +
                    std::to_string(*cpu_exception_) + ") at EIP " + code_place(eip));
    if (err != UC_ERR_OK)
        throw fault(std::string(uc_strerror(static_cast<uc_err>(err))) + " at EIP " +
                    code_place(eip));
    // After the hlt of the return path EIP is one past the stop address, which marks a proper
    // return. A call that gets there on its last counted block has therefore not failed, even with
    // the count at 0.
    if (eip != stop_address_ + 1 && instruction_budget_ != 0 && blocks_left_ == 0)
        throw fault("ran past its budget of " + std::to_string(instruction_budget_) +
                    " instructions, EIP " + code_place(eip));
    // A hlt in the guest's own code also ends the run without an engine error; EIP tells it apart
    // from a return.
    if (eip != stop_address_ + 1)
        throw fault("stopped without returning (hlt), EIP " + code_place(eip));
}

// Where address is, for a message: "host function KERNEL32.dll!GetSystemTimeAsFileTime",
// "the host's return path", or what the image says of it.
std::string GuestMachine::place(uint32_t address) const {
    // The lower bound is tested first because the unsigned difference would wrap for smaller
    // addresses. Slots not yet given to a stub do not match.
    if (address >= stubs_begin_ && address - stubs_begin_ < stubs_.size() * kStubSize)
        return "host function " + stubs_[(address - stubs_begin_) / kStubSize].name;
    // Includes the byte after the stop address, where EIP rests once the hlt has run.
    if (address >= trampoline_address_ && address <= stop_address_ + 1)
        return "the host's return path";
    return place_of_ ? place_of_(address) : hex8(address);
}

}  // namespace orrin::host
