#include "pe_module_driver.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "emulated_dll.h"
#include "panel_host.h"

namespace orrin::fuzz {
namespace {

// The input as a file of its own, in memory: the loaders read files by path.
class MemoryFile {
   public:
    MemoryFile(const uint8_t* data, std::size_t size)
        : fd_(::memfd_create("pe_module_input", MFD_CLOEXEC)) {
        if (fd_ < 0) throw std::runtime_error(std::string("memfd_create: ") + std::strerror(errno));
        for (std::size_t written = 0; written < size;) {
            const ssize_t n = ::write(fd_, data + written, size - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ::close(fd_);
                throw std::runtime_error(std::string("writing the input: ") + std::strerror(errno));
            }
            written += static_cast<std::size_t>(n);
        }
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::filesystem::path path() const { return "/proc/self/fd/" + std::to_string(fd_); }

   private:
    int fd_;
};

void load_and_update(const std::filesystem::path& file) {
    host::ModuleOptions options;
    options.instruction_budget = kPeModuleInstructionBudget;
    host::PanelHost host(file, options);
    for (GAUGEHDR* gauge : host.gauges()) host.update(gauge);
}

}  // namespace

std::optional<std::string> run_pe_module_input(const uint8_t* data, std::size_t size) {
    const MemoryFile file(data, size);
    try {
        // Only a file that begins as a Windows DLL reaches the panel host,
        // which would hand anything else to dlopen; the rest goes to the
        // emulator's loader alone, which refuses it.
        if (host::EmulatedDll::is_pe_file(file.path())) {
            load_and_update(file.path());
        } else {
            host::EmulatedDll::Options options;
            options.instruction_budget = kPeModuleInstructionBudget;
            host::EmulatedDll dll(file.path(), options);
        }
    } catch (const host::HostError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

}  // namespace orrin::fuzz
