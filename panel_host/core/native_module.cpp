/*
 * Loads a shared object and looks up its two exported records, which the other methods then use in
 * place. The library stays open for the object's whole life, since those records lie inside it.
 * The destructor does not call deinit, so a caller that wants it must do so first.
 */
#include "native_module.h"

#include <dlfcn.h>

#include <cstring>
#include <system_error>

namespace orrin::host {

NativeModule::NativeModule(const std::filesystem::path& file) : GaugeModule(file) {
    std::error_code ec;
    // A path without a slash would make dlopen search the library path.
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    // RTLD_NOW makes an unresolved function fail here instead of at its first call.
    handle_ = dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        throw module_error(file, std::string("cannot be loaded: ") +
                                     (why != nullptr ? why : "unknown reason"));
    }
    import_table_ = static_cast<MODULE_IMPORT*>(dlsym(handle_, "ImportTable"));
    linkage_ = static_cast<MODULE_LINKAGE*>(dlsym(handle_, "Linkage"));
    if (import_table_ == nullptr || linkage_ == nullptr) {
        // The destructor does not run when a constructor throws, so the handle is closed here.
        dlclose(handle_);
        handle_ = nullptr;
        throw module_error(file, "does not export ImportTable and Linkage");
    }
}

NativeModule::~NativeModule() {
    if (handle_ != nullptr) dlclose(handle_);
}

void NativeModule::init() {
    if (linkage_->module_init != nullptr) linkage_->module_init();
}

void NativeModule::deinit() {
    if (linkage_->module_deinit != nullptr) linkage_->module_deinit();
}

int32_t NativeModule::read_variable(const void* address) const {
    int32_t value = 0;
    std::memcpy(&value, address, sizeof value);
    return value;
}

void NativeModule::write_variable(void* address, int32_t value) {
    std::memcpy(address, &value, sizeof value);
}

// The variable lives until the module object is destroyed.
void* NativeModule::allocate_variable() { return &host_variables_.emplace_back(0); }

}  // namespace orrin::host
