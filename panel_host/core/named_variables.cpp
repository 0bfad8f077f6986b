/*
 * Maps lower-cased names to addresses and leaves access to the values behind them to the module,
 * so the same code serves native and emulated modules.
 */
#include "named_variables.h"

#include "ascii_case.h"
#include "module_loader.h"

namespace orrin::host {

void NamedVariables::register_variable(std::string_view name, void* address, uint32_t type) {
    Entry& e = entries_[ascii_lower(name)];
    e.address = address;
    e.type = type;
}

void NamedVariables::set(std::string_view name, int32_t value) {
    Entry& e = entries_[ascii_lower(name)];
    // Allocated only while the name has no address; later calls write to the same place, which may
    // be the module's own variable.
    if (e.address == nullptr) e.address = module_.allocate_variable();
    module_.write_variable(e.address, value);
}

void* NamedVariables::address(std::string_view name) const {
    const auto it = entries_.find(ascii_lower(name));
    return it == entries_.end() ? nullptr : it->second.address;
}

std::optional<int32_t> NamedVariables::value(std::string_view name) const {
    // A name registered with a null address reads as missing too.
    void* a = address(name);
    if (a == nullptr) return std::nullopt;
    return module_.read_variable(a);
}

std::vector<std::string> NamedVariables::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

}  // namespace orrin::host
