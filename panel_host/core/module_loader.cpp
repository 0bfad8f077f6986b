/*
 * Chooses how a module runs by its leading bytes alone, so the file's extension plays no part. The
 * stream opened here serves that test only; the chosen loader gets the path. Refusals made here
 * are worded by module_error.
 */
#include "module_loader.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <system_error>

#include "emulated_module.h"
#include "native_module.h"

namespace orrin::host {

std::optional<std::vector<uint8_t>> GaugeModule::bitmap_file(uint32_t /*number*/) const {
    return std::nullopt;
}

HostError module_error(const std::filesystem::path& file, const std::string& why) {
    return HostError("gauge module " + file.string() + ": " + why);
}

std::unique_ptr<GaugeModule> load_gauge_module(const std::filesystem::path& file,
                                               const ModuleOptions& options) {
    std::error_code ec;
    // The error_code overload keeps a failed status query from throwing its own exception; that
    // case and a directory both end here as well.
    if (!std::filesystem::is_regular_file(file, ec))
        throw module_error(file, "no such file");
    std::array<char, 4> magic{};
    std::ifstream in(file, std::ios::binary);
    in.read(magic.data(), magic.size());
    // A file shorter than four bytes cannot pass as ELF, while two bytes, MZ, are enough for the
    // PE test.
    const bool elf = in.gcount() == 4 && magic[0] == 0x7f && magic[1] == 'E' && magic[2] == 'L' &&
                     magic[3] == 'F';
    const bool pe = in.gcount() >= 2 && magic[0] == 'M' && magic[1] == 'Z';
    if (pe) return load_emulated_module(file, options);
    if (!elf)
        throw module_error(file, "not a module (neither an ELF shared object nor a Windows DLL)");
    if (options.x87_precision)
        throw module_error(file, "the x87 precision applies to a 32-bit Windows module only");
    return std::make_unique<NativeModule>(file);
}

std::filesystem::path default_module_path() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "Orrin.gau";
    return self.parent_path() / "Orrin.gau";
}

}  // namespace orrin::host
