// loaded_image.h - a 32-bit DLL mapped into a guest machine as the Windows
// loader maps it.
//
// The image goes to its base page by page with the protections its sections
// ask for (the headers read-only, gaps unmapped), base relocations applied
// when the base is not the preferred one, every import bound to a host
// function of win32_imports, and the large resource section read from the
// file only where it is first touched. attach() runs the TLS callbacks and
// the entry point with DLL_PROCESS_ATTACH, as LoadLibrary does.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "guest_machine.h"
#include "pe_file.h"

namespace orrin::host {

class EmulatedDll;

class LoadedImage {
   public:
    // The base an image loads at: load_base, or its preferred base for 0.
    // HostError when the image does not fit there.
    static uint32_t base_for(const PeFile& file, uint32_t load_base);

    // Maps file at base into machine. HostError when a table of the file is
    // damaged or an import cannot be provided.
    LoadedImage(const PeFile& file, GuestMachine& machine, uint32_t base, EmulatedDll& dll,
                const std::function<int64_t()>& unix_seconds);

    uint32_t base() const { return base_; }
    std::optional<uint32_t> export_address(std::string_view name) const;

    // Where address is: "export+0x12", "Orrin.gau+0x1234", "outside Orrin.gau".
    std::string place(uint32_t address) const;

    // Maps what of [address, address + size) lies in the section read on
    // first touch; whether any did.
    bool supply(uint32_t address, uint64_t size);

    // Runs the TLS callbacks and the entry point with DLL_PROCESS_ATTACH;
    // HostError when the entry point refuses.
    void attach();
    // The same with DLL_PROCESS_DETACH.
    void detach();

   private:
    struct LazySection {
        uint32_t begin = 0;  // guest addresses, page aligned
        uint32_t end = 0;
        uint32_t perms = 0;
        std::vector<bool> loaded;  // per chunk
    };

    void choose_lazy_section(const std::vector<uint32_t>& relocations);
    void read_exports();
    void resolve_imports(uint8_t* image, EmulatedDll& dll,
                         const std::function<int64_t()>& unix_seconds);
    void map_image(const uint8_t* image, uint32_t size);
    bool is_lazy(const PeSection& section) const;
    void load_lazy(uint32_t address, uint32_t size);
    void set_up_tls();
    void run_tls_callbacks(uint32_t reason);

    const PeFile& file_;
    GuestMachine& machine_;
    uint32_t base_ = 0;
    // Exports by name, and by address for naming the place of a fault.
    std::vector<std::pair<std::string, uint32_t>> exports_by_name_;
    std::vector<std::pair<uint32_t, std::string>> exports_by_address_;
    std::optional<LazySection> lazy_;
    std::vector<uint8_t> chunk_buffer_;
    uint32_t tls_callbacks_address_ = 0;
};

}  // namespace orrin::host
