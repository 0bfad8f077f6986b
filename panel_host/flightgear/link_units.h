// link_units.h - how the values of FlightGear's properties become the value of
// a token, and how a token goes back to FlightGear's properties. Each row of
// the link table (link_table.h) names one of these conversions.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace orrin::flightgear {

enum class Convert : uint8_t {
    same,            // the property is in the token's unit
    scaled,          // token = property x factor + offset
    flag,            // a FlightGear bool: 1 or 0
    powered,         // an output's volts: 1 from 6 V on, else 0
    hour_of_day,     // seconds since midnight: the hour, 0 to 23
    com_frequency,   // MHz: BCD, a 25 kHz channel of 118.000 to 136.975
    nav_frequency,   // MHz: BCD, a 50 kHz channel of 108.00 to 117.95
    adf_digits,      // kHz: hundreds, tens and units, a BCD digit each
    adf_extension,   // kHz: thousands in the second byte, tenths in the low byte
    squawk,          // the code as FlightGear writes it (1200): an octal digit per four bits
    to_from,         // to-flag, from-flag: 1 TO, 2 FROM, 0 neither (no usable signal)
    marker,          // outer, middle, inner: 1, 2, 3, or 0 for none
    ignition_key,    // magnetos 0 to 3 and the starter: 0 OFF to 3 BOTH, 4 START
    fuel_selector,   // left tank selected, right tank selected: 1 BOTH, 2 LEFT, 3 RIGHT, 0 OFF
    dme_reading,     // a reading (x factor) and whether it is in range: the reading, or -1
    heading_offset,  // indicated heading, gyro offset: the heading; written back as the offset
    engine_lever,    // the engine's lever (x factor); written to the lever the aircraft takes
    kap140_mode,     // engaged, mode, armed mode: 1 when either is one of the row's modes
};

// The longest list of properties one token is made of.
inline constexpr std::size_t kMaxRowProperties = 4;

// How a row converts: the kind, with the factor and offset of a scaled row or
// the modes of an autopilot row (a bit for each of the KAP140's mode numbers
// that count, and for each armed-mode number).
struct Conversion {
    Convert kind = Convert::same;
    double factor = 1.0;
    double offset = 0.0;
    uint8_t modes = 0;
    uint8_t armed_modes = 0;
};

// The token's value from the values of the row's properties (in the row's
// order), before it is held to what the gauge shows.
double to_token(const Conversion& conversion, std::span<const double> properties);

// What FlightGear's property at index of the row must be for the token to
// read token_value (and, for the rows made of two tokens, other_token, the
// ADF frequency's other half). last holds the row's properties as the stream
// last sent them. Nothing for a property the conversion only reads.
std::optional<double> to_property(const Conversion& conversion, std::size_t index,
                                  double token_value, double other_token,
                                  std::span<const double> last);

// "ft/min to ft/s", as the mapping table in the README names each unit.
std::string_view convert_name(Convert kind);

// A token's value as a 32-bit integer, truncated toward zero and held to the
// integer's range (NaN gives 0): a token set by hand may hold any number.
int32_t held_int32(double value);

// ---- the pieces, for the link's tests -------------------------------------

// A frequency in MHz as the radios' BCD (118.025 MHz is 0x1802), held to the
// band and put on the band's nearest channel.
int32_t com_bcd(double mhz);
int32_t nav_bcd(double mhz);
// A radio's BCD back in MHz.
double bcd_mhz(int32_t bcd);

// The ADF's two tokens for a frequency in kHz (held to 190.0 .. 1799.5), and back.
int32_t adf_digits(double khz);
int32_t adf_extension(double khz);
double adf_khz(int32_t digits, int32_t extension);

// A squawk written as a decimal number (4521) as the token (0x4521), and back;
// a digit past 7 is held to 7.
int32_t squawk_bcd(double code);
int32_t squawk_code(int32_t bcd);

}  // namespace orrin::flightgear
