#include "simulator_model.h"
#include "simulator_tokens.h"

namespace orrin::host {
namespace {

using namespace sim_token;

// What the radio stack is tuned to when the aircraft is first powered: the
// usual frequencies of a training field (BCD, as the radios read them).
struct StartFrequency {
    uint32_t token;
    int32_t bcd;
};

constexpr StartFrequency kStartFrequencies[] = {
    {kCom1Active, 0x2280},   // 122.800 MHz, unicom
    {kCom1Standby, 0x1890},  // 118.900 MHz
    {kCom2Active, 0x2190},   // 121.900 MHz, ground
    {kCom2Standby, 0x2150},  // 121.500 MHz, guard
    {kNav1Active, 0x1030},   // 110.30 MHz
    {kNav1Standby, 0x1390},  // 113.90 MHz
    {kNav2Active, 0x1410},   // 114.10 MHz
    {kNav2Standby, 0x0990},  // 109.90 MHz
};

constexpr int32_t kStartAdfDigits = 0x0350;  // 350 kHz: hundreds, tens, units
constexpr int32_t kStartAdfExtension = 0;    // no thousands, no tenths
constexpr int32_t kStartSquawk = 0x1200;     // VFR

}  // namespace

void set_start_state(TokenStore& tokens) {
    for (const StartFrequency& f : kStartFrequencies) tokens.set_int32(f.token, f.bcd);
    tokens.set_int32(kAdfDigits, kStartAdfDigits);
    tokens.set_int32(kAdfExtension, kStartAdfExtension);
    tokens.set_int32(kSquawkCode, kStartSquawk);
}

}  // namespace orrin::host
