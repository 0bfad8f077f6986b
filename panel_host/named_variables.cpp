/*
 * Maps names, ignoring case, to storage that belongs either to whoever registered the address or,
 * when a value is set first, to the entry itself.
 */
#include "named_variables.h"

#include <cctype>
#include <cstring>

namespace orrin::host {
namespace {

std::string folded(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

// Registering again replaces address and type; storage the host made for an earlier set is freed
// and its value is not carried over.
void NamedVariables::register_variable(std::string_view name, void* address, uint32_t type) {
    Entry& e = entries_[folded(name)];
    e.address = address;
    e.type = type;
    e.host_storage.reset();
}

void NamedVariables::set(std::string_view name, int32_t value) {
    Entry& e = entries_[folded(name)];
    if (e.address == nullptr) {
        e.host_storage = std::make_unique<int32_t>(0);
        e.address = e.host_storage.get();
    }
    // Copies four bytes whatever type was registered, so the address must have room for them.
    std::memcpy(e.address, &value, sizeof value);
}

void* NamedVariables::address(std::string_view name) const {
    const auto it = entries_.find(folded(name));
    return it == entries_.end() ? nullptr : it->second.address;
}

std::optional<int32_t> NamedVariables::value(std::string_view name) const {
    void* a = address(name);
    if (a == nullptr) return std::nullopt;
    int32_t v = 0;
    std::memcpy(&v, a, sizeof v);
    return v;
}

}  // namespace orrin::host
