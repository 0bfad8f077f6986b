/*
 * Runs a PE file as a library inside an emulated machine and forwards the host's requests to the
 * parts that do the work. Construction picks a base for the image, finds room beside it for the
 * host's area, builds the machine, then attaches the image. After that, memory access, allocation
 * and calls go to the machine, export lookup to the image and resource lookup to the parsed file.
 * The machine in turn asks the image for pages not yet mapped and for names of code places, so
 * both live in one Impl.
 */
#include "emulated_dll.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "guest_machine.h"
#include "hex_text.h"
#include "loaded_image.h"
#include "pe_file.h"
#include "pe_resources.h"

namespace orrin::host {

namespace {

constexpr uint32_t kPage = 0x1000;

// The host's area of the guest address space, beside the image at base.
uint32_t host_area_beside(const PeFile& file, uint32_t base) {
    // Rounded up to whole pages before the search for room: 0x5001 becomes 0x6000, while 0x6000
    // stays as it is.
    const uint32_t size = (file.image_size() + kPage - 1) / kPage * kPage;
    const std::optional<uint32_t> area = GuestMachine::host_area_beside(base, size);
    if (!area) file.refuse("no room beside the image at " + hex8(base));
    return *area;
}

}  // namespace

std::optional<X87Precision> parse_x87_precision(std::string_view text) {
    if (text == "single") return X87Precision::single;
    if (text == "double") return X87Precision::double_;
    if (text == "extended") return X87Precision::extended;
    return std::nullopt;
}

// Bits 8 and 9 select the precision (0, 2 and 3 here) and the low bits 0x7F are the same in each
// word. A value outside the enum gets the double setting.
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

// The DLL is a guest machine (the thread it runs on) with the image loaded
// into it; the image supplies its lazily read pages and the names of places
// in its code to the machine's messages.
struct EmulatedDll::Impl {
    // Initializers use members set up before them, and C++ follows the order of declaration, so
    // file, base, machine and image must stay declared in that order. Destruction runs backwards,
    // so the image goes while its machine still exists.
    Impl(EmulatedDll& owner, const std::filesystem::path& path, const Options& opts)
        : options(opts),
          file(path),
          base(LoadedImage::base_for(file, opts.load_base)),
          machine(file.file_name(), host_area_beside(file, base), opts.precision,
                  opts.instruction_budget),
          image(file, machine, base, owner, options.unix_seconds) {
        machine.set_pages_on_demand(
            [this](uint32_t address, uint64_t size) { return image.supply(address, size); });
        machine.set_place_of([this](uint32_t address) { return image.place(address); });
    }

    Options options;
    PeFile file;
    uint32_t base;
    GuestMachine machine;
    LoadedImage image;
    bool attached = false;
};

EmulatedDll::EmulatedDll(const std::filesystem::path& file, const Options& options)
    : impl_(std::make_unique<Impl>(*this, file, options)) {
    // Guest code run here may call host functions that receive this object, so impl_ has to be in
    // place first.
    impl_->image.attach();
    impl_->attached = true;
}

EmulatedDll::~EmulatedDll() {
    if (!impl_->attached) return;
    // A module that faults on its way out, or a host function that throws
    // then, is not the host's failure: a destructor does not throw.
    try {
        impl_->image.detach();
    } catch (...) {
    }
}

bool EmulatedDll::is_pe_file(const std::filesystem::path& file) {
    // A file that cannot be opened or holds fewer than two bytes fails the read and gives false.
    std::ifstream in(file, std::ios::binary);
    char magic[2] = {};
    return in.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
}

uint32_t EmulatedDll::image_base() const { return impl_->image.base(); }

std::optional<uint32_t> EmulatedDll::export_address(std::string_view name) const {
    return impl_->image.export_address(name);
}

void EmulatedDll::read(uint32_t address, void* out, std::size_t size) const {
    impl_->machine.read(address, out, size);
}

void EmulatedDll::write(uint32_t address, const void* data, std::size_t size) {
    impl_->machine.write(address, data, size);
}

uint32_t EmulatedDll::read_u32(uint32_t address) const {
    uint32_t value = 0;
    // The bytes are copied as they lie, so the host must be little-endian like the guest.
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
        // At address 0x1FF0 with max_length 300, the reads are 16, 256 and 28 bytes, unless a NUL
        // ends the text sooner.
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
    return impl_->machine.allocate(size, alignment);
}

uint32_t EmulatedDll::host_function(std::string name, uint32_t arg_words, HostFunction function) {
    // The machine's stubs know nothing of EmulatedDll, so the wrapper adds it. The captured
    // pointer stays valid because the class cannot be copied or moved.
    return impl_->machine.add_stub(
        std::move(name), arg_words,
        [this, function = std::move(function)](const uint32_t* args) { return function(*this, args); });
}

uint32_t EmulatedDll::call(uint32_t function, std::initializer_list<uint32_t> args) {
    return impl_->machine.run(function, args);
}

double EmulatedDll::call_returning_double(uint32_t function, std::initializer_list<uint32_t> args) {
    return impl_->machine.run_returning_double(function, args);
}

std::optional<std::vector<uint8_t>> EmulatedDll::resource(uint32_t type, uint32_t id,
                                                          uint16_t language) const {
    return find_resource(impl_->file, type, id, language);
}

}  // namespace orrin::host
