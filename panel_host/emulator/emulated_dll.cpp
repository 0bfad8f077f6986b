#include "emulated_dll.h"

#include <sys/mman.h>
#include <unicorn/unicorn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <fstream>
#include <utility>

#include "pe_file.h"
#include "pe_resources.h"
#include "pe_tables.h"
#include "win32_imports.h"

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
constexpr uint32_t kStubSize = 8;
constexpr uint32_t kStackOffset = 0x100000;
constexpr uint32_t kStackSize = 0x100000;
constexpr uint32_t kHeapOffset = 0x400000;
constexpr uint32_t kHeapSize = 0x4000000;
constexpr uint32_t kHeapStep = 0x100000;
constexpr uint32_t kHostAreaSize = kHeapOffset + kHeapSize;
// Where the host area may go, tried in order: the first that the image
// leaves free. The lowest 64 KiB stay unmapped, so null pointers fault.
constexpr uint32_t kHostAreaBases[] = {0x00100000, 0x70000000, 0xA0000000};

// The section of the resources (the bitmaps), when it is at least this
// large, is read from the file a chunk at a time, when first touched.
constexpr uint32_t kLazySectionMinimum = 0x100000;
constexpr uint32_t kLazyChunk = 0x10000;

constexpr uint32_t kDllProcessDetach = 0;
constexpr uint32_t kDllProcessAttach = 1;
constexpr std::size_t kMostArguments = 16;
constexpr uint32_t kMostTlsCallbacks = 64;

// A segment descriptor of the GDT (base, limit, access byte, flags nibble).
uint64_t segment_descriptor(uint32_t base, uint32_t limit, uint8_t access, uint8_t flags) {
    return (limit & 0xFFFFu) | uint64_t{base & 0xFFFFFFu} << 16 | uint64_t{access} << 40 |
           uint64_t{(limit >> 16) & 0xFu} << 48 | uint64_t{flags & 0xFu} << 52 |
           uint64_t{base >> 24} << 56;
}
constexpr uint8_t kAccessCode = 0x9A;  // present, ring 0, code, readable
constexpr uint8_t kAccessData = 0x92;  // present, ring 0, data, writable
constexpr uint8_t kFlags32BitPages = 0xC;
constexpr uint8_t kFlags32BitBytes = 0x4;
constexpr uint32_t kSelectorData = 2 << 3;
constexpr uint32_t kSelectorTeb = 3 << 3;

std::string hex8(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

std::string hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

uint32_t round_up(uint32_t value, uint32_t step) { return (value + step - 1) / step * step; }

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

// An anonymous mapping of the host, for building the image before it goes
// into the guest.
class HostPages {
   public:
    explicit HostPages(std::size_t size) : size_(size) {
        void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw HostError("out of memory for a " + std::to_string(size) + "-byte image");
        bytes_ = static_cast<uint8_t*>(p);
    }
    ~HostPages() { ::munmap(bytes_, size_); }
    HostPages(const HostPages&) = delete;
    HostPages& operator=(const HostPages&) = delete;
    uint8_t* data() { return bytes_; }

   private:
    uint8_t* bytes_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace

std::optional<X87Precision> parse_x87_precision(std::string_view text) {
    if (text == "single") return X87Precision::single;
    if (text == "double") return X87Precision::double_;
    if (text == "extended") return X87Precision::extended;
    return std::nullopt;
}

uint16_t x87_control_word(X87Precision precision) {
    switch (precision) {
        case X87Precision::single:
            return 0x007F;
        case X87Precision::double_:
            return 0x027F;
        case X87Precision::extended:
            return 0x037F;
    }
    return 0x027F;
}

struct EmulatedDll::Impl {
    Impl(EmulatedDll& owner, const std::filesystem::path& path, const Options& opts)
        : self(owner), options(opts), file(path) {}
    ~Impl() {
        if (uc != nullptr) uc_close(uc);
    }

    EmulatedDll& self;
    Options options;
    PeFile file;
    uc_engine* uc = nullptr;

    uint32_t base = 0;
    uint32_t host = 0;
    uint32_t stop_address = 0;
    uint32_t trampoline_address = 0;
    uint32_t result_address = 0;
    uint32_t stubs_begin = 0;
    uint32_t stack_top = 0;
    uint32_t heap_next = 0;
    uint32_t heap_mapped_end = 0;
    uint32_t heap_end = 0;
    uint16_t control_word = 0x027F;

    struct Stub {
        std::string name;
        uint32_t arg_words;
        HostFunction function;
    };
    // A deque, so that a host function may add another while it runs.
    std::deque<Stub> stubs;

    // Exports by name, and by address for naming the place of a fault.
    std::vector<std::pair<std::string, uint32_t>> exports_by_name;
    std::vector<std::pair<uint32_t, std::string>> exports_by_address;

    // The section read from the file on first touch, if any.
    struct LazySection {
        uint32_t begin = 0;  // guest addresses, page aligned
        uint32_t end = 0;
        uint32_t perms = 0;
        std::vector<bool> loaded;  // per kLazyChunk
    };
    std::optional<LazySection> lazy;
    std::vector<uint8_t> chunk_buffer;

    // What stopped the running call, besides reaching the stop address.
    bool running = false;
    uint64_t blocks_left = 0;
    std::exception_ptr thrown;
    std::optional<std::pair<uc_mem_type, uint32_t>> memory_fault;
    std::optional<uint32_t> cpu_exception;
    bool invalid_instruction = false;
    uint32_t tls_callbacks_address = 0;
    bool attached = false;

    uc_hook stub_hook = 0;
    uc_hook memory_hook = 0;
    uc_hook interrupt_hook = 0;
    uc_hook invalid_hook = 0;
    uc_hook block_hook = 0;

    [[noreturn]] void fail(const std::string& what, uc_err err) const {
        throw HostError(file.file_name() + ": " + what + ": " + uc_strerror(err));
    }
    void check(uc_err err, const char* what) const {
        if (err != UC_ERR_OK) fail(what, err);
    }

    // ---- the machine -------------------------------------------------
    void choose_host_area(uint32_t image_begin, uint32_t image_size) {
        const uint64_t image_end = uint64_t{image_begin} + image_size;
        for (uint32_t candidate : kHostAreaBases) {
            const uint64_t end = uint64_t{candidate} + kHostAreaSize;
            if (end <= image_begin || candidate >= image_end) {
                host = candidate;
                return;
            }
        }
        file.refuse("no room beside the image at " + hex8(image_begin));
    }

    void build_machine() {
        check(uc_open(UC_ARCH_X86, UC_MODE_32, &uc), "the CPU emulator cannot start");
        check(uc_mem_map(uc, host, 4 * kPage, UC_PROT_READ | UC_PROT_WRITE), "host pages");
        check(uc_mem_protect(uc, host + kCodeOffset, kPage, UC_PROT_READ | UC_PROT_EXEC),
              "host pages");
        check(uc_mem_map(uc, host + kStubsOffset, kStubsSize, UC_PROT_READ | UC_PROT_EXEC),
              "host function stubs");
        check(uc_mem_map(uc, host + kStackOffset, kStackSize, UC_PROT_READ | UC_PROT_WRITE),
              "stack");
        stubs_begin = host + kStubsOffset;
        stack_top = host + kStackOffset + kStackSize;
        heap_next = heap_mapped_end = host + kHeapOffset;
        heap_end = host + kHeapOffset + kHeapSize;

        // The return path: fstp qword [result]; then the stop address, a
        // hlt, which ends the run. (Unicorn drops the translated code at the
        // address a run is told to stop at after every run, which made each
        // call translate code afresh; so the run is told to stop at an
        // address in this page that nothing reaches, and ends on the hlt.)
        result_address = host + kResultOffset;
        trampoline_address = host + kCodeOffset;
        stop_address = trampoline_address + 6;
        uint8_t code[8] = {0xDD, 0x1D, 0, 0, 0, 0, 0xF4, 0xF4};
        std::memcpy(code + 2, &result_address, 4);
        raw_write(trampoline_address, code, sizeof code);
        const std::vector<uint8_t> traps(kStubsSize, 0xCC);
        raw_write(stubs_begin, traps.data(), traps.size());

        // A flat 32-bit GDT; FS reaches the TEB, SS is flat so that pushes
        // do not wrap at 64 KiB.
        const uint32_t teb = host + kTebOffset;
        const uint64_t gdt[4] = {
            0,
            segment_descriptor(0, 0xFFFFF, kAccessCode, kFlags32BitPages),
            segment_descriptor(0, 0xFFFFF, kAccessData, kFlags32BitPages),
            segment_descriptor(teb, kPage - 1, kAccessData, kFlags32BitBytes),
        };
        raw_write(host + kGdtOffset, gdt, sizeof gdt);
        uc_x86_mmr gdtr{0, host + kGdtOffset, sizeof gdt - 1, 0};
        check(uc_reg_write(uc, UC_X86_REG_GDTR, &gdtr), "GDT");
        const uint32_t data = kSelectorData;
        const uint32_t fs = kSelectorTeb;
        check(uc_reg_write(uc, UC_X86_REG_SS, &data), "SS");
        check(uc_reg_write(uc, UC_X86_REG_DS, &data), "DS");
        check(uc_reg_write(uc, UC_X86_REG_ES, &data), "ES");
        check(uc_reg_write(uc, UC_X86_REG_GS, &data), "GS");
        check(uc_reg_write(uc, UC_X86_REG_FS, &fs), "FS");

        // The thread's TEB: no SEH frame, the stack bounds, itself, ids,
        // and a PEB of zeros.
        const uint32_t teb_fields[][2] = {
            {0x00, 0xFFFFFFFFu}, {0x04, stack_top}, {0x08, host + kStackOffset}, {0x18, teb},
            {0x20, 4},           {0x24, 8},         {0x30, host + kPebOffset},
        };
        for (const auto& [offset, value] : teb_fields) raw_write(teb + offset, &value, 4);

        check(uc_hook_add(uc, &stub_hook, UC_HOOK_CODE, reinterpret_cast<void*>(&on_stub), this,
                          stubs_begin, stubs_begin + kStubsSize - 1),
              "host function hook");
        check(uc_hook_add(uc, &memory_hook, UC_HOOK_MEM_INVALID,
                          reinterpret_cast<void*>(&on_memory_fault), this, 1, 0),
              "memory hook");
        check(uc_hook_add(uc, &interrupt_hook, UC_HOOK_INTR, reinterpret_cast<void*>(&on_interrupt),
                          this, 1, 0),
              "interrupt hook");
        check(uc_hook_add(uc, &invalid_hook, UC_HOOK_INSN_INVALID,
                          reinterpret_cast<void*>(&on_invalid_instruction), this, 1, 0),
              "instruction hook");
        if (options.instruction_budget != 0)
            check(uc_hook_add(uc, &block_hook, UC_HOOK_BLOCK, reinterpret_cast<void*>(&on_block),
                              this, 1, 0),
                  "budget hook");
    }

    void raw_write(uint32_t address, const void* data, std::size_t size) {
        check(uc_mem_write(uc, address, data, size), "writing guest memory");
    }

    // ---- hooks ---------------------------------------------------------
    static void on_stub(uc_engine* uc, uint64_t address, uint32_t, void* user) {
        auto* impl = static_cast<Impl*>(user);
        const uint32_t index = static_cast<uint32_t>(address - impl->stubs_begin) / kStubSize;
        if (index >= impl->stubs.size()) return;  // a trap byte: the CPU faults on it
        const Stub& stub = impl->stubs[index];
        uint32_t esp = 0;
        uc_reg_read(uc, UC_X86_REG_ESP, &esp);
        try {
            uint32_t args[kMostArguments] = {};
            if (stub.arg_words != 0) impl->self.read(esp + 4, args, stub.arg_words * 4);
            uint32_t eax = stub.function(impl->self, args);
            uc_reg_write(uc, UC_X86_REG_EAX, &eax);
        } catch (const GuestFault& fault) {
            // The DLL handed the host a bad address: say which call did.
            std::string where = "in host function " + stub.name;
            uint32_t caller = 0;
            if (uc_mem_read(uc, esp, &caller, 4) == UC_ERR_OK)
                where += " called from " + hex8(caller) + " (" + impl->place(caller) + ")";
            impl->thrown = std::make_exception_ptr(GuestFault(fault.what() + (", " + where)));
            uc_emu_stop(uc);
        } catch (...) {
            impl->thrown = std::current_exception();
            uc_emu_stop(uc);
        }
    }

    static bool on_memory_fault(uc_engine*, uc_mem_type type, uint64_t address, int size, int64_t,
                                void* user) {
        auto* impl = static_cast<Impl*>(user);
        const auto where = static_cast<uint32_t>(address);
        const bool unmapped = type == UC_MEM_READ_UNMAPPED || type == UC_MEM_WRITE_UNMAPPED ||
                              type == UC_MEM_FETCH_UNMAPPED;
        if (unmapped && impl->lazy && where >= impl->lazy->begin && where < impl->lazy->end) {
            try {
                impl->load_lazy(where, static_cast<uint32_t>(std::max(size, 1)));
                return true;
            } catch (...) {
                impl->thrown = std::current_exception();
                return false;
            }
        }
        if (!impl->memory_fault) impl->memory_fault = {type, where};
        return false;
    }

    static void on_interrupt(uc_engine* uc, uint32_t number, void* user) {
        auto* impl = static_cast<Impl*>(user);
        if (!impl->cpu_exception) impl->cpu_exception = number;
        uc_emu_stop(uc);
    }

    // The instruction budget, counted in basic blocks: every block holds at
    // least one instruction, so a call stopped here has certainly run past
    // the budget. Counting single instructions (Unicorn's count argument)
    // makes the emulated code about twenty times slower; a block hook costs
    // about a third. 0 leaves calls unbounded.
    static void on_block(uc_engine* uc, uint64_t, uint32_t, void* user) {
        auto* impl = static_cast<Impl*>(user);
        if (impl->blocks_left != 0 && --impl->blocks_left == 0) uc_emu_stop(uc);
    }

    static bool on_invalid_instruction(uc_engine*, void* user) {
        static_cast<Impl*>(user)->invalid_instruction = true;
        return false;
    }

    // ---- the image -----------------------------------------------------
    void load_image() {
        const uint32_t preferred = file.preferred_base();
        base = options.load_base != 0 ? options.load_base : preferred;
        const uint32_t size = round_up(file.image_size(), kPage);
        if (base % 0x10000 != 0 || base < 0x10000 || uint64_t{base} + size > 0x100000000ull)
            file.refuse("cannot be loaded at " + hex8(base));
        choose_host_area(base, size);
        build_machine();
        control_word = x87_control_word(options.precision);

        std::vector<uint32_t> relocations;
        if (base != preferred) {
            if (file.relocations_stripped() ||
                file.directory(PeDirectory::base_relocations).size == 0)
                file.refuse("has no base relocations, so it cannot be loaded at " + hex8(base));
            relocations = pe_relocations(file);
        }
        HostPages image(size);
        choose_lazy_section(relocations);
        file.read_image(0, image.data(), file.headers_size());
        for (const PeSection& s : file.sections()) {
            if (lazy && s.rva == lazy->begin - base) continue;
            file.read_image(s.rva, image.data() + s.rva, s.virtual_size);
        }
        relocate(image.data(), relocations, base - preferred);
        read_exports();
        resolve_imports(image.data());
        map_image(image.data(), size);
    }

    static uint32_t section_perms(const PeSection& s) {
        return UC_PROT_READ | (s.writable() ? UC_PROT_WRITE : 0) |
               (s.executable() ? UC_PROT_EXEC : 0);
    }

    void choose_lazy_section(const std::vector<uint32_t>& relocations) {
        const PeDataDirectory resources = file.directory(PeDirectory::resources);
        if (resources.size == 0) return;
        const PeSection* s = file.section_at(resources.rva);
        if (s == nullptr || s->virtual_size < kLazySectionMinimum) return;
        // The loader writes import addresses and relocations into the image
        // it builds: a section they touch, or that holds another table, is
        // loaded whole.
        for (PeDirectory d : {PeDirectory::exports, PeDirectory::imports,
                              PeDirectory::base_relocations, PeDirectory::tls}) {
            const PeDataDirectory other = file.directory(d);
            if (other.size != 0 && file.section_at(other.rva) == s) return;
        }
        for (uint32_t rva : relocations)
            if (rva + 4 > s->rva && rva < s->rva + s->virtual_size) return;
        LazySection l;
        l.begin = base + s->rva;
        l.end = base + s->rva + round_up(s->virtual_size, kPage);
        l.perms = section_perms(*s);
        l.loaded.assign((l.end - l.begin + kLazyChunk - 1) / kLazyChunk, false);
        lazy = std::move(l);
    }

    void relocate(uint8_t* image, const std::vector<uint32_t>& relocations, uint32_t delta) {
        for (uint32_t rva : relocations) {
            uint32_t value = 0;
            std::memcpy(&value, image + rva, 4);
            value += delta;
            std::memcpy(image + rva, &value, 4);
        }
    }

    void read_exports() {
        for (PeExport& e : pe_exports(file)) {
            exports_by_address.emplace_back(base + e.rva, e.name);
            exports_by_name.emplace_back(std::move(e.name), base + e.rva);
        }
        std::sort(exports_by_name.begin(), exports_by_name.end());
        std::sort(exports_by_address.begin(), exports_by_address.end());
    }

    void resolve_imports(uint8_t* image) {
        std::string missing;
        for (const PeImport& import : pe_imports(file)) {
            const Win32Import* row =
                import.function.empty() ? nullptr : find_win32_import(import.dll, import.function);
            if (row == nullptr) {
                missing += (missing.empty() ? "" : ", ") + import.name();
                continue;
            }
            const uint32_t stub = add_stub(import.name(), row->arg_words,
                                           [this, row](EmulatedDll& dll, const uint32_t* args) {
                                               Win32Context context{dll, options.unix_seconds};
                                               return row->behaviour(context, args);
                                           });
            std::memcpy(image + import.slot_rva, &stub, 4);
        }
        if (!missing.empty()) file.refuse("imports what this host cannot provide: " + missing);
    }

    void map_image(const uint8_t* image, uint32_t size) {
        // Per page: headers read-only, each section as its flags say,
        // alignment gaps and the lazy section unmapped for now.
        std::vector<uint32_t> perms(size / kPage, 0);
        for (uint32_t p = 0; p < round_up(file.headers_size(), kPage) / kPage; ++p)
            perms[p] = UC_PROT_READ;
        for (const PeSection& s : file.sections()) {
            if (lazy && s.rva == lazy->begin - base) continue;
            const uint32_t flags = section_perms(s);
            const uint32_t last = round_up(s.rva + s.virtual_size, kPage) / kPage;
            for (uint32_t p = s.rva / kPage; p < last && p < perms.size(); ++p) perms[p] = flags;
        }
        for (std::size_t p = 0; p < perms.size();) {
            std::size_t q = p;
            while (q < perms.size() && perms[q] == perms[p]) ++q;
            if (perms[p] != 0) {
                const uint32_t at = base + static_cast<uint32_t>(p) * kPage;
                const auto length = static_cast<uint32_t>(q - p) * kPage;
                check(uc_mem_map(uc, at, length, perms[p]), "mapping the image");
                raw_write(at, image + p * kPage, length);
            }
            p = q;
        }
    }

    void load_lazy(uint32_t address, uint32_t size) {
        const uint64_t last = std::min<uint64_t>(uint64_t{address} + size, lazy->end);
        for (uint64_t at = address; at < last;) {
            const uint32_t index = static_cast<uint32_t>(at - lazy->begin) / kLazyChunk;
            const uint32_t begin = lazy->begin + index * kLazyChunk;
            const uint32_t length = std::min(kLazyChunk, lazy->end - begin);
            if (!lazy->loaded[index]) {
                chunk_buffer.resize(length);
                file.read_image(begin - base, chunk_buffer.data(), length);
                check(uc_mem_map(uc, begin, length, lazy->perms), "mapping the image");
                raw_write(begin, chunk_buffer.data(), length);
                lazy->loaded[index] = true;
            }
            at = uint64_t{begin} + length;
        }
    }

    void load_lazy_range(uint32_t address, std::size_t size) {
        if (!lazy || size == 0) return;
        const uint64_t end = uint64_t{address} + size;
        const uint64_t from = std::max<uint64_t>(address, lazy->begin);
        const uint64_t to = std::min<uint64_t>(end, lazy->end);
        if (from < to) load_lazy(static_cast<uint32_t>(from), static_cast<uint32_t>(to - from));
    }

    // ---- start-up and shut-down ----------------------------------------
    void set_up_tls() {
        const PeDataDirectory d = file.directory(PeDirectory::tls);
        if (d.size < 24) return;
        uint32_t fields[6];
        self.read(base + d.rva, fields, sizeof fields);
        const uint32_t data_begin = fields[0], data_end = fields[1], index_address = fields[2];
        const uint32_t zero_fill = fields[4];
        if (data_end < data_begin || data_end - data_begin > 0x100000 || zero_fill > 0x100000)
            file.refuse("damaged TLS directory");
        // This thread's block: the template, then zeros; slot 0 of the
        // thread's TLS array points at it, and the DLL's index is 0.
        const uint32_t template_size = data_end - data_begin;
        const uint32_t block = self.allocate(template_size + zero_fill + 4, 16);
        if (template_size != 0) {
            std::vector<uint8_t> bytes(template_size);
            self.read(data_begin, bytes.data(), bytes.size());
            self.write(block, bytes.data(), bytes.size());
        }
        const uint32_t slots = self.allocate(64 * 4, 16);
        self.write_u32(slots, block);
        self.write_u32(host + kTebOffset + 0x2C, slots);
        if (index_address != 0) self.write_u32(index_address, 0);
        tls_callbacks_address = fields[3];
    }

    void run_tls_callbacks(uint32_t reason) {
        if (tls_callbacks_address == 0) return;
        for (uint32_t i = 0; i < kMostTlsCallbacks; ++i) {
            const uint32_t callback = self.read_u32(tls_callbacks_address + 4 * i);
            if (callback == 0) break;
            run(callback, {base, reason, 0}, stop_address);
        }
    }

    void attach() {
        set_up_tls();
        run_tls_callbacks(kDllProcessAttach);
        if (file.entry_rva() == 0) {
            attached = true;
            return;
        }
        if (run(base + file.entry_rva(), {base, kDllProcessAttach, 0}, stop_address) == 0) {
            // As LoadLibrary does: the DLL hears DLL_PROCESS_DETACH, then goes.
            try {
                detach_entry_point();
            } catch (const HostError&) {
            }
            file.refuse("its entry point refused DLL_PROCESS_ATTACH (returned FALSE)");
        }
        attached = true;
    }

    void detach_entry_point() {
        run_tls_callbacks(kDllProcessDetach);
        if (file.entry_rva() != 0)
            run(base + file.entry_rva(), {base, kDllProcessDetach, 0}, stop_address);
    }

    // ---- calls ----------------------------------------------------------
    uint32_t add_stub(std::string name, uint32_t arg_words, HostFunction function) {
        if (arg_words > kMostArguments)
            throw HostError("host function " + name + " takes more than " +
                            std::to_string(kMostArguments) + " arguments");
        if ((stubs.size() + 1) * kStubSize > kStubsSize)
            throw HostError("too many host functions (" + name + ")");
        const uint32_t address = stubs_begin + static_cast<uint32_t>(stubs.size()) * kStubSize;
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
        stubs.push_back({std::move(name), arg_words, std::move(function)});
        return address;
    }

    uint32_t run(uint32_t function, std::initializer_list<uint32_t> args, uint32_t return_address) {
        if (running) throw HostError("a host function called back into " + file.file_name());
        if (args.size() > kMostArguments)
            throw HostError("a call into " + file.file_name() + " with more than " +
                            std::to_string(kMostArguments) + " arguments");
        uint32_t frame[kMostArguments + 1];
        frame[0] = return_address;
        std::copy(args.begin(), args.end(), frame + 1);
        uint32_t esp = stack_top - 16 - 4 * static_cast<uint32_t>(args.size() + 1);
        raw_write(esp, frame, 4 * (args.size() + 1));

        // The thread state the simulator gives the module: the x87 unit
        // empty at the chosen precision, SSE at Windows' defaults.
        uint32_t eflags = 0x202;
        uint32_t control = control_word;
        uint32_t status = 0;
        uint32_t tags = 0xFFFF;
        uint32_t mxcsr = 0x1F80;
        static int registers[] = {UC_X86_REG_ESP,  UC_X86_REG_EFLAGS, UC_X86_REG_FPCW,
                                  UC_X86_REG_FPSW, UC_X86_REG_FPTAG,  UC_X86_REG_MXCSR};
        void* values[] = {&esp, &eflags, &control, &status, &tags, &mxcsr};
        check(uc_reg_write_batch(uc, registers, values, 6), "setting registers");

        thrown = nullptr;
        memory_fault.reset();
        cpu_exception.reset();
        invalid_instruction = false;
        blocks_left = options.instruction_budget;
        running = true;
        const uc_err err = uc_emu_start(uc, function, host + kNeverReachedOffset, 0, 0);
        running = false;
        if (thrown) std::rethrow_exception(std::exchange(thrown, nullptr));
        uint32_t eip = 0;
        uc_reg_read(uc, UC_X86_REG_EIP, &eip);
        if (memory_fault) {
            throw GuestFault(file.file_name() + ": " + memory_fault_kind(memory_fault->first) +
                             " at " + hex8(memory_fault->second) + ", EIP " + hex8(eip) + " (" +
                             place(eip) + ")");
        }
        if (invalid_instruction || err == UC_ERR_INSN_INVALID)
            throw GuestFault(file.file_name() + ": invalid instruction at EIP " + hex8(eip) + " (" +
                             place(eip) + ")");
        if (cpu_exception)
            throw GuestFault(file.file_name() + ": " + cpu_exception_name(*cpu_exception) +
                             " (interrupt " + std::to_string(*cpu_exception) + ") at EIP " +
                             hex8(eip) + " (" + place(eip) + ")");
        if (err != UC_ERR_OK)
            throw GuestFault(file.file_name() + ": " + uc_strerror(err) + " at EIP " + hex8(eip) +
                             " (" + place(eip) + ")");
        if (eip != stop_address + 1 && options.instruction_budget != 0 && blocks_left == 0)
            throw GuestFault(file.file_name() + ": ran past its budget of " +
                             std::to_string(options.instruction_budget) + " instructions, EIP " +
                             hex8(eip) + " (" + place(eip) + ")");
        if (eip != stop_address + 1)
            throw GuestFault(file.file_name() + ": stopped without returning (hlt), EIP " +
                             hex8(eip) + " (" + place(eip) + ")");
        uint32_t eax = 0;
        uc_reg_read(uc, UC_X86_REG_EAX, &eax);
        return eax;
    }

    // Where address is, for a message: "export+0x12", "Orrin.gau+0x1234",
    // "host function KERNEL32.dll!GetSystemTimeAsFileTime".
    std::string place(uint32_t address) const {
        if (address >= stubs_begin && address - stubs_begin < stubs.size() * kStubSize)
            return "host function " + stubs[(address - stubs_begin) / kStubSize].name;
        if (address >= trampoline_address && address <= stop_address + 1)
            return "the host's return path";
        if (address < base || address - base >= file.image_size())
            return "outside " + file.file_name();
        const uint32_t rva = address - base;
        const PeSection* section = file.section_at(rva);
        auto after = std::upper_bound(
            exports_by_address.begin(), exports_by_address.end(), address,
            [](uint32_t a, const std::pair<uint32_t, std::string>& e) { return a < e.first; });
        if (after != exports_by_address.begin()) {
            const auto& [at, name] = *std::prev(after);
            if (section != nullptr && file.section_at(at - base) == section)
                return name + "+" + hex(address - at);
        }
        return file.file_name() + "+" + hex(rva);
    }
};

EmulatedDll::EmulatedDll(const std::filesystem::path& file, const Options& options)
    : impl_(std::make_unique<Impl>(*this, file, options)) {
    impl_->load_image();
    impl_->attach();
}

EmulatedDll::~EmulatedDll() {
    if (!impl_->attached) return;
    // A module that faults on its way out, or a host function that throws
    // then, is not the host's failure: a destructor does not throw.
    try {
        impl_->detach_entry_point();
    } catch (...) {
    }
}

bool EmulatedDll::is_pe_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[2] = {};
    return in.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
}

uint32_t EmulatedDll::image_base() const { return impl_->base; }

std::optional<uint32_t> EmulatedDll::export_address(std::string_view name) const {
    const auto& exports = impl_->exports_by_name;
    auto it = std::lower_bound(exports.begin(), exports.end(), name,
                               [](const auto& e, std::string_view n) { return e.first < n; });
    if (it == exports.end() || it->first != name) return std::nullopt;
    return it->second;
}

void EmulatedDll::read(uint32_t address, void* out, std::size_t size) const {
    impl_->load_lazy_range(address, size);
    if (uc_mem_read(impl_->uc, address, out, size) != UC_ERR_OK)
        throw GuestFault(impl_->file.file_name() + ": host read of " + std::to_string(size) +
                         " bytes at " + hex8(address) + ": memory not mapped");
}

void EmulatedDll::write(uint32_t address, const void* data, std::size_t size) {
    impl_->load_lazy_range(address, size);
    if (uc_mem_write(impl_->uc, address, data, size) != UC_ERR_OK)
        throw GuestFault(impl_->file.file_name() + ": host write of " + std::to_string(size) +
                         " bytes at " + hex8(address) + ": memory not mapped");
}

uint32_t EmulatedDll::read_u32(uint32_t address) const {
    uint32_t value = 0;
    read(address, &value, 4);
    return value;
}

void EmulatedDll::write_u32(uint32_t address, uint32_t value) { write(address, &value, 4); }

std::string EmulatedDll::read_string(uint32_t address, std::size_t max_length) const {
    std::string text;
    char chunk[256];
    while (text.size() < max_length) {
        // Never across a page end in one read: the next page may be unmapped.
        const std::size_t to_page_end = kPage - address % kPage;
        const std::size_t n = std::min({sizeof chunk, max_length - text.size(), to_page_end});
        read(address, chunk, n);
        const std::size_t length = strnlen(chunk, n);
        text.append(chunk, length);
        if (length < n) break;
        address += static_cast<uint32_t>(n);
    }
    return text;
}

uint32_t EmulatedDll::allocate(std::size_t size, std::size_t alignment) {
    Impl& d = *impl_;
    if (alignment == 0 || (alignment & (alignment - 1)) != 0 || alignment > kPage)
        throw HostError("allocation alignment " + std::to_string(alignment) +
                        " is not a power of two up to 4096");
    const uint64_t at = (uint64_t{d.heap_next} + alignment - 1) / alignment * alignment;
    const uint64_t end = at + std::max<std::size_t>(size, 1);
    if (size > kHeapSize || end > d.heap_end)
        throw HostError("the host heap inside " + d.file.file_name() + " is full (" +
                        std::to_string(size) + " bytes asked)");
    while (d.heap_mapped_end < end) {
        d.check(uc_mem_map(d.uc, d.heap_mapped_end, kHeapStep, UC_PROT_READ | UC_PROT_WRITE),
                "growing the host heap");
        d.heap_mapped_end += kHeapStep;
    }
    d.heap_next = static_cast<uint32_t>(end);
    return static_cast<uint32_t>(at);
}

uint32_t EmulatedDll::host_function(std::string name, uint32_t arg_words, HostFunction function) {
    return impl_->add_stub(std::move(name), arg_words, std::move(function));
}

uint32_t EmulatedDll::call(uint32_t function, std::initializer_list<uint32_t> args) {
    return impl_->run(function, args, impl_->stop_address);
}

double EmulatedDll::call_returning_double(uint32_t function, std::initializer_list<uint32_t> args) {
    impl_->run(function, args, impl_->trampoline_address);
    double value = 0;
    read(impl_->result_address, &value, sizeof value);
    return value;
}

std::optional<std::vector<uint8_t>> EmulatedDll::resource(uint32_t type, uint32_t id,
                                                          uint16_t language) const {
    return find_resource(impl_->file, type, id, language);
}

}  // namespace orrin::host
