/*
 * Loads a gauge module into the process and keeps it there for the object's lifetime, with
 * pointers to its two exported records. Those records live inside the module, so references from
 * import_table() and linkage() must not outlive the GaugeModule.
 */
#include "module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <system_error>

namespace orrin::host {

GaugeModule::GaugeModule(const std::filesystem::path& file) : file_(file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw HostError("gauge module " + file.string() + ": no such file");
    // A path without a slash would make dlopen search the library path.
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    // RTLD_NOW makes unresolved functions fail here rather than at their first call; RTLD_LOCAL
    // keeps the module's symbols from serving libraries loaded later.
    handle_ = dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        throw HostError("gauge module " + file.string() + ": cannot be loaded: " +
                        (why != nullptr ? why : "unknown reason"));
    }
    import_table_ = static_cast<MODULE_IMPORT*>(dlsym(handle_, "ImportTable"));
    linkage_ = static_cast<MODULE_LINKAGE*>(dlsym(handle_, "Linkage"));
    if (import_table_ == nullptr || linkage_ == nullptr) {
        // The destructor does not run when the constructor throws, so the handle is released here.
        dlclose(handle_);
        handle_ = nullptr;
        throw HostError("gauge module " + file.string() +
                        ": does not export ImportTable and Linkage");
    }
}

GaugeModule::~GaugeModule() {
    if (handle_ != nullptr) dlclose(handle_);
}

std::filesystem::path default_module_path() {
    std::error_code ec;
    // If the link cannot be read, the bare file name is returned, which is relative to the working
    // directory.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "Orrin.gau";
    return self.parent_path() / "Orrin.gau";
}

}  // namespace orrin::host
