/*
 * Turns simulator readings into the whole volts, power flags and rounded numbers that gauges use.
 * The radio tests run through both_radios_on to named_flag_or, which looks each name up again on
 * every call. No state is kept here, so calls may come in any order.
 */
#include "shared_services.h"

#include "host_calls.h"
#include "numeric.h"
#include "simulator_variables.h"

namespace orrin {

int32_t main_bus_volts() {
    return truncate_to_int32(read_token(ORRIN_TOKEN_MAIN_BUS_VOLTS).var_value.as_float64);
}

int32_t avionics_bus_volts() {
    return truncate_to_int32(read_token(ORRIN_TOKEN_AVIONICS_BUS_VOLTS).var_value.as_float64);
}

int32_t main_bus_dead() {
    // A reading that is not a number powers nothing.
    return read_token(ORRIN_TOKEN_MAIN_BUS_VOLTS).var_value.as_float64 >= 6.0 ? 0 : 1;
}

int32_t avionics_bus_dead() { return avionics_bus_volts() < 6 ? 1 : 0; }

// Whatever is registered under name must hold at least 32 bits, since the pointer is read as an
// int32_t.
int32_t named_flag_or(const char* name, int32_t fallback) {
    MODULE_VAR var{};
    initialize_var_by_name(var, name);
    void* address = var.var_ptr;
    if (address == nullptr) return fallback;
    return *static_cast<const int32_t*>(address);
}

namespace {

int32_t both_radios_on(const char* other_module_name, const char* own_name) {
    // Fallback 1 lets a radio work when only one of the two modules is loaded.
    const int32_t other = named_flag_or(other_module_name, 1);
    const int32_t own = named_flag_or(own_name, 1);
    return (other != 0 && own != 0) ? 1 : 0;
}

}  // namespace

int32_t nav1_radio_on() { return both_radios_on(named::kOtherNav1On, named::kNavcom1On); }

int32_t nav2_radio_on() { return both_radios_on(named::kOtherNav2On, named::kNavcom2On); }

int32_t round_to_multiple(double x, int32_t m) {
    const int64_t b = truncate_to_int32(x);
    if (m <= 0) return static_cast<int32_t>(b);
    // With m = 5, 17.9 gives b = 17, r = 2 and 15; 18 gives r = 3 and 20.
    const int64_t r = b % m;
    int64_t rounded = (r > m / 2) ? b + m - r : b - r;
    if (rounded > INT32_MAX) rounded = b - r;  // no multiple above fits: round down
    return static_cast<int32_t>(rounded);
}

}  // namespace orrin
