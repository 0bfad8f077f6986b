#include "simulator_model.h"
#include "simulator_variables.h"

namespace orrin::host {
namespace {

// What the radio stack is tuned to when the aircraft is first powered: the
// usual frequencies of a training field (BCD, as the radios read them).
struct StartFrequency {
    uint32_t token;
    int32_t bcd;
};

constexpr StartFrequency kStartFrequencies[] = {
    {ORRIN_TOKEN_COM1_ACTIVE_BCD, 0x2280},   // 122.800 MHz, unicom
    {ORRIN_TOKEN_COM1_STANDBY_BCD, 0x1890},  // 118.900 MHz
    {ORRIN_TOKEN_COM2_ACTIVE_BCD, 0x2190},   // 121.900 MHz, ground
    {ORRIN_TOKEN_COM2_STANDBY_BCD, 0x2150},  // 121.500 MHz, guard
    {ORRIN_TOKEN_NAV1_ACTIVE_BCD, 0x1030},   // 110.30 MHz
    {ORRIN_TOKEN_NAV1_STANDBY_BCD, 0x1390},  // 113.90 MHz
    {ORRIN_TOKEN_NAV2_ACTIVE_BCD, 0x1410},   // 114.10 MHz
    {ORRIN_TOKEN_NAV2_STANDBY_BCD, 0x0990},  // 109.90 MHz
};

constexpr int32_t kStartAdfDigits = 0x0350;  // 350 kHz: hundreds, tens, units
constexpr int32_t kStartAdfExtension = 0;    // no thousands, no tenths
constexpr int32_t kStartSquawk = 0x1200;     // VFR

}  // namespace

void set_start_state(TokenStore& tokens) {
    for (const StartFrequency& f : kStartFrequencies) tokens.set_int32(f.token, f.bcd);
    tokens.set_int32(ORRIN_TOKEN_ADF_FREQUENCY_BCD, kStartAdfDigits);
    tokens.set_int32(ORRIN_TOKEN_ADF_FREQUENCY_EXTENSION, kStartAdfExtension);
    tokens.set_int32(ORRIN_TOKEN_SQUAWK_CODE, kStartSquawk);
}

}  // namespace orrin::host
