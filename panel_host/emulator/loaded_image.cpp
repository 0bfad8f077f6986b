/*
 * Builds a DLL's image in host memory, fixes it up there and then copies it into the guest machine
 * with page protections. The constructor's order matters: the section to be read on demand is
 * chosen first, the others are read, relocated and bound to stubs, and the result is mapped last,
 * before the host buffer goes away. Afterwards supply() maps chunks of the postponed section as
 * they are touched. attach() prepares TLS before any guest code runs, and detach() reuses the
 * callback list that attach() found. File and machine are held by reference and must outlive the
 * object.
 */
#include "loaded_image.h"

#include <sys/mman.h>
#include <unicorn/unicorn.h>

#include <algorithm>
#include <cstring>

#include "hex_text.h"
#include "little_endian.h"
#include "pe_tables.h"
#include "win32_imports.h"

namespace orrin::host {

namespace {

constexpr uint32_t kPage = 0x1000;

// The section of the resources (the bitmaps), when it is at least this
// large, is read from the file a chunk at a time, when first touched.
constexpr uint32_t kLazySectionMinimum = 0x100000;
// A multiple of kPage, so each chunk of a page-aligned section starts on a page boundary.
constexpr uint32_t kLazyChunk = 0x10000;

constexpr uint32_t kDllProcessDetach = 0;
constexpr uint32_t kDllProcessAttach = 1;
// Bounds the walk through a callback array that has no terminating zero.
constexpr uint32_t kMostTlsCallbacks = 64;
// Offset in the 32-bit TEB of the pointer to the thread's TLS array, which compiled code reads
// through FS.
constexpr uint32_t kTebTlsSlots = 0x2C;

// Rounds up to a multiple of step: 0x1234 with step 0x1000 gives 0x2233 / 0x1000 * 0x1000 =
// 0x2000, and an exact multiple stays as it is. Image sizes are at most 0x80000000, so the sum
// does not wrap for them.
uint32_t round_up(uint32_t value, uint32_t step) { return (value + step - 1) / step * step; }

// Read is granted whatever the flags say. The result is therefore never 0, the value map_image()
// uses for a page to leave unmapped.
uint32_t section_perms(const PeSection& s) {
    return UC_PROT_READ | (s.writable() ? UC_PROT_WRITE : 0) | (s.executable() ? UC_PROT_EXEC : 0);
}

// An anonymous mapping of the host, for building the image before it goes
// into the guest.
class HostPages {
   public:
    // Anonymous pages start out zeroed, so gaps need no clearing.
    explicit HostPages(std::size_t size) : size_(size) {
        void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw HostError("out of memory for a " + std::to_string(size) + "-byte image");
        bytes_ = static_cast<uint8_t*>(p);
    }
    // Copying is deleted because two owners would unmap the same pages twice.
    ~HostPages() { ::munmap(bytes_, size_); }
    HostPages(const HostPages&) = delete;
    HostPages& operator=(const HostPages&) = delete;
    uint8_t* data() { return bytes_; }

   private:
    uint8_t* bytes_ = nullptr;
    std::size_t size_ = 0;
};

// The delta works modulo 2^32, so a lower base needs no special case: moving from 0x10000000 to
// 0x00400000 gives delta 0xF0400000, and a stored 0x10001234 becomes 0x00401234. memcpy is used
// because a relocated field may be unaligned.
void relocate(uint8_t* image, const std::vector<uint32_t>& relocations, uint32_t delta) {
    for (uint32_t rva : relocations) {
        const uint32_t value = le32(image + rva) + delta;
        std::memcpy(image + rva, &value, 4);
    }
}

}  // namespace

uint32_t LoadedImage::base_for(const PeFile& file, uint32_t load_base) {
    const uint32_t base = load_base != 0 ? load_base : file.preferred_base();
    const uint32_t size = round_up(file.image_size(), kPage);
    // The base must be 64 KiB aligned and above the first 64 KiB. The sum is 64-bit because an
    // image may end exactly at 4 GiB: 0xFFFF0000 + 0x10000 passes, while 0x20000 bytes there would
    // wrap to a small number in 32 bits.
    if (base % 0x10000 != 0 || base < 0x10000 || uint64_t{base} + size > 0x100000000ull)
        file.refuse("cannot be loaded at " + hex8(base));
    return base;
}

// The base is not checked again here; base_for() does that.
LoadedImage::LoadedImage(const PeFile& file, GuestMachine& machine, uint32_t base,
                         EmulatedDll& dll, const std::function<int64_t()>& unix_seconds)
    : file_(file), machine_(machine), base_(base) {
    const uint32_t preferred = file.preferred_base();
    const uint32_t size = round_up(file.image_size(), kPage);
    std::vector<uint32_t> relocations;
    // At the preferred base the list stays empty, so a DLL without relocations can still load
    // there.
    if (base != preferred) {
        if (file.relocations_stripped() || file.directory(PeDirectory::base_relocations).size == 0)
            file.refuse("has no base relocations, so it cannot be loaded at " + hex8(base));
        relocations = pe_relocations(file);
    }
    HostPages image(size);
    // Must come before the sections are read, because is_lazy() answers false until a section has
    // been chosen.
    choose_lazy_section(relocations);
    file.read_image(0, image.data(), file.headers_size());
    for (const PeSection& s : file.sections())
        if (!is_lazy(s)) file.read_image(s.rva, image.data() + s.rva, s.virtual_size);
    relocate(image.data(), relocations, base - preferred);
    read_exports();
    // Follows relocation, so that a relocation entry touching an import slot cannot shift the stub
    // address written there.
    resolve_imports(image.data(), dll, unix_seconds);
    map_image(image.data(), size);
}

bool LoadedImage::is_lazy(const PeSection& section) const {
    return lazy_ && section.rva == lazy_->begin - base_;
}

// Any early return leaves lazy_ empty, and the resource section is then loaded whole like the
// others.
void LoadedImage::choose_lazy_section(const std::vector<uint32_t>& relocations) {
    const PeDataDirectory resources = file_.directory(PeDirectory::resources);
    if (resources.size == 0) return;
    const PeSection* s = file_.section_at(resources.rva);
    if (s == nullptr || s->virtual_size < kLazySectionMinimum) return;
    // The loader writes import addresses and relocations into the image it
    // builds: a section they touch, or that holds another table, is loaded
    // whole.
    for (PeDirectory d : {PeDirectory::exports, PeDirectory::imports, PeDirectory::base_relocations,
                          PeDirectory::tls}) {
        const PeDataDirectory other = file_.directory(d);
        if (other.size != 0 && file_.section_at(other.rva) == s) return;
    }
    // A relocation patches four bytes, so one that starts just before the section still counts:
    // for a section at 0x5000, 0x4FFD reaches into it and 0x4FFC does not.
    for (uint32_t rva : relocations)
        if (rva + 4 > s->rva && rva < s->rva + s->virtual_size) return;
    LazySection l;
    l.begin = base_ + s->rva;
    l.end = base_ + s->rva + round_up(s->virtual_size, kPage);
    l.perms = section_perms(*s);
    // The count is rounded up: 0x123000 bytes make 19 chunks, the last holding 0x3000 bytes.
    l.loaded.assign((l.end - l.begin + kLazyChunk - 1) / kLazyChunk, false);
    lazy_ = std::move(l);
}

// Both lists must be sorted, since export_address() and place() search them by bisection. The name
// is copied into the first list before it is moved into the second.
void LoadedImage::read_exports() {
    for (PeExport& e : pe_exports(file_)) {
        exports_by_address_.emplace_back(base_ + e.rva, e.name);
        exports_by_name_.emplace_back(std::move(e.name), base_ + e.rva);
    }
    std::sort(exports_by_name_.begin(), exports_by_name_.end());
    std::sort(exports_by_address_.begin(), exports_by_address_.end());
}

// Gathers every import without a host function before refusing, so that one message names them
// all. An import with no function name counts as missing.
void LoadedImage::resolve_imports(uint8_t* image, EmulatedDll& dll,
                                  const std::function<int64_t()>& unix_seconds) {
    std::string missing;
    for (const PeImport& import : pe_imports(file_)) {
        const Win32Import* row =
            import.function.empty() ? nullptr : find_win32_import(import.dll, import.function);
        if (row == nullptr) {
            missing += (missing.empty() ? "" : ", ") + import.name();
            continue;
        }
        // The stub keeps references to dll and unix_seconds, so both must live as long as the
        // guest can call it.
        const uint32_t stub =
            machine_.add_stub(import.name(), row->arg_words,
                              [&dll, &unix_seconds, row](const uint32_t* args) {
                                  Win32Context context{dll, unix_seconds};
                                  return row->behaviour(context, args);
                              });
        // Guest code calls through this slot and so lands on the stub.
        std::memcpy(image + import.slot_rva, &stub, 4);
    }
    if (!missing.empty()) file_.refuse("imports what this host cannot provide: " + missing);
}

void LoadedImage::map_image(const uint8_t* image, uint32_t size) {
    // Per page: headers read-only, each section as its flags say, alignment
    // gaps and the lazy section unmapped for now.
    std::vector<uint32_t> perms(size / kPage, 0);
    for (uint32_t p = 0; p < round_up(file_.headers_size(), kPage) / kPage; ++p)
        perms[p] = UC_PROT_READ;
    // Sections are aligned to at least a page and do not overlap, so no page gets conflicting
    // flags from two of them. An empty section marks no page.
    for (const PeSection& s : file_.sections()) {
        if (is_lazy(s)) continue;
        const uint32_t flags = section_perms(s);
        const uint32_t last = round_up(s.rva + s.virtual_size, kPage) / kPage;
        for (uint32_t p = s.rva / kPage; p < last && p < perms.size(); ++p) perms[p] = flags;
    }
    // Neighbouring pages with equal protection go into one map() call. Flags 1, 1, 5, 5, 0, 3 give
    // three calls: pages 0-1, pages 2-3 and page 5.
    for (std::size_t p = 0; p < perms.size();) {
        std::size_t q = p;
        while (q < perms.size() && perms[q] == perms[p]) ++q;
        if (perms[p] != 0)
            machine_.map(base_ + static_cast<uint32_t>(p) * kPage,
                         static_cast<uint32_t>(q - p) * kPage, perms[p], image + p * kPage);
        p = q;
    }
}

// Clips the range to the lazy section: 8 bytes starting 4 before it become its first 4 bytes. Also
// answers true when the chunks concerned were loaded earlier.
bool LoadedImage::supply(uint32_t address, uint64_t size) {
    if (!lazy_ || size == 0) return false;
    const uint64_t from = std::max<uint64_t>(address, lazy_->begin);
    const uint64_t to = std::min<uint64_t>(uint64_t{address} + size, lazy_->end);
    if (from >= to) return false;
    load_lazy(static_cast<uint32_t>(from), static_cast<uint32_t>(to - from));
    return true;
}

// Needs lazy_ to be set, which supply() has checked. Whole chunks are loaded: a touch 0x12345
// bytes into the section maps offsets 0x10000 to 0x1FFFF, or less at the section's end.
void LoadedImage::load_lazy(uint32_t address, uint32_t size) {
    const uint64_t last = std::min<uint64_t>(uint64_t{address} + size, lazy_->end);
    for (uint64_t at = address; at < last;) {
        const uint32_t index = static_cast<uint32_t>(at - lazy_->begin) / kLazyChunk;
        const uint32_t begin = lazy_->begin + index * kLazyChunk;
        const uint32_t length = std::min(kLazyChunk, lazy_->end - begin);
        if (!lazy_->loaded[index]) {
            chunk_buffer_.resize(length);
            file_.read_image(begin - base_, chunk_buffer_.data(), length);
            machine_.map(begin, length, lazy_->perms, chunk_buffer_.data());
            // Set only after the mapping succeeded, so a failed read leaves the chunk to be tried
            // again; once set, it keeps the same range from being mapped twice.
            lazy_->loaded[index] = true;
        }
        at = uint64_t{begin} + length;
    }
}

// The match is exact, including case. If a name occurs twice, the lower address wins, because the
// pairs are sorted by address within a name.
std::optional<uint32_t> LoadedImage::export_address(std::string_view name) const {
    auto it = std::lower_bound(exports_by_name_.begin(), exports_by_name_.end(), name,
                               [](const auto& e, std::string_view n) { return e.first < n; });
    if (it == exports_by_name_.end() || it->first != name) return std::nullopt;
    return it->second;
}

std::string LoadedImage::place(uint32_t address) const {
    if (address < base_ || address - base_ >= file_.image_size())
        return "outside " + file_.file_name();
    const uint32_t rva = address - base_;
    const PeSection* section = file_.section_at(rva);
    // Finds the first export beyond the address; the one before it is the nearest at or below.
    // With exports at 0x10001000 and 0x10001200, address 0x10001010 is named after the first, plus
    // 0x10.
    auto after = std::upper_bound(
        exports_by_address_.begin(), exports_by_address_.end(), address,
        [](uint32_t a, const std::pair<uint32_t, std::string>& e) { return a < e.first; });
    if (after != exports_by_address_.begin()) {
        const auto& [at, name] = *std::prev(after);
        // An export in another section says nothing about this address, so the file name and RVA
        // are used instead.
        if (section != nullptr && file_.section_at(at - base_) == section)
            return name + "+" + hex(address - at);
    }
    return file_.file_name() + "+" + hex(rva);
}

void LoadedImage::set_up_tls() {
    const PeDataDirectory d = file_.directory(PeDirectory::tls);
    // The directory has six 32-bit fields. Anything shorter counts as no TLS, and the callback
    // address stays 0.
    if (d.size < 24) return;
    uint32_t fields[6];
    // Read from the guest, not the file, because the address fields must already be relocated.
    machine_.read(base_ + d.rva, fields, sizeof fields);
    const uint32_t data_begin = fields[0], data_end = fields[1], index_address = fields[2];
    const uint32_t zero_fill = fields[4];
    if (data_end < data_begin || data_end - data_begin > 0x100000 || zero_fill > 0x100000)
        file_.refuse("damaged TLS directory");
    // This thread's block: the template, then zeros; slot 0 of the thread's
    // TLS array points at it, and the DLL's index is 0.
    const uint32_t template_size = data_end - data_begin;
    // The extra 4 bytes keep the request above zero when template and zero fill are both empty.
    const uint32_t block = machine_.allocate(template_size + zero_fill + 4, 16);
    if (template_size != 0) {
        std::vector<uint8_t> bytes(template_size);
        machine_.read(data_begin, bytes.data(), bytes.size());
        machine_.write(block, bytes.data(), bytes.size());
    }
    const uint32_t slots = machine_.allocate(64 * 4, 16);
    const uint32_t zero = 0;
    machine_.write(slots, &block, 4);
    machine_.write(machine_.teb() + kTebTlsSlots, &slots, 4);
    if (index_address != 0) machine_.write(index_address, &zero, 4);
    tls_callbacks_address_ = fields[3];
}

// The array holds guest addresses and ends with a zero. Each callback takes the same three
// arguments as the entry point: base, reason and a reserved 0.
void LoadedImage::run_tls_callbacks(uint32_t reason) {
    if (tls_callbacks_address_ == 0) return;
    for (uint32_t i = 0; i < kMostTlsCallbacks; ++i) {
        uint32_t callback = 0;
        machine_.read(tls_callbacks_address_ + 4 * i, &callback, 4);
        if (callback == 0) break;
        machine_.run(callback, {base_, reason, 0});
    }
}

void LoadedImage::attach() {
    set_up_tls();
    run_tls_callbacks(kDllProcessAttach);
    // An entry RVA of 0 means the DLL has no entry point, which counts as success.
    if (file_.entry_rva() == 0) return;
    if (machine_.run(base_ + file_.entry_rva(), {base_, kDllProcessAttach, 0}) == 0) {
        // As LoadLibrary does: the DLL hears DLL_PROCESS_DETACH, then goes.
        try {
            // A HostError from here is dropped, so the caller gets the refusal below rather than a
            // later failure.
            detach();
        } catch (const HostError&) {
        }
        file_.refuse("its entry point refused DLL_PROCESS_ATTACH (returned FALSE)");
    }
}

// Keeps the order of attach(), callbacks before the entry point, and ignores what the entry point
// returns.
void LoadedImage::detach() {
    run_tls_callbacks(kDllProcessDetach);
    if (file_.entry_rva() != 0) machine_.run(base_ + file_.entry_rva(), {base_, kDllProcessDetach, 0});
}

}  // namespace orrin::host
