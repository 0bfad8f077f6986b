// named_variables.h - the registry of named variables through which gauges
// share 32-bit values: names matched without regard to letter case, each
// pointing at a variable of the module that registered it, or at one the
// host keeps for another module (a script's `named` command).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orrin::host {

class GaugeModule;

// Addresses are the module's: read and written through the module, and the
// variables kept for other modules live where the module can see them.
class NamedVariables {
   public:
    explicit NamedVariables(GaugeModule& module) : module_(module) {}

    // A module publishes its own variable; a later registration of the same
    // name replaces the address.
    void register_variable(std::string_view name, void* address, uint32_t type);

    // Sets the variable registered under name, or registers a host-kept one
    // with that value, as another module would.
    void set(std::string_view name, int32_t value);

    // The registered address, or null.
    void* address(std::string_view name) const;

    // The registered 32-bit value, or nothing.
    std::optional<int32_t> value(std::string_view name) const;

    // Every registered name, in lower case.
    std::vector<std::string> names() const;

   private:
    struct Entry {
        void* address = nullptr;
        uint32_t type = 0;
    };
    GaugeModule& module_;
    std::map<std::string, Entry> entries_;  // keyed by the lower-case name
};

}  // namespace orrin::host
