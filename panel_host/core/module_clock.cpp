#include "module_clock.h"

#include <ctime>
#include <optional>

namespace orrin::host {
namespace {

std::optional<int64_t> scripted_seconds;

int64_t real_seconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec);
}

}  // namespace

void set_module_clock(int64_t seconds) { scripted_seconds = seconds; }

void clear_module_clock() { scripted_seconds.reset(); }

int64_t module_clock_seconds() { return scripted_seconds ? *scripted_seconds : real_seconds(); }

}  // namespace orrin::host

// The C library's calendar clock, as every caller in this process sees it,
// the loaded gauge module included.
extern "C" time_t time(time_t* result) noexcept {
    const time_t now = static_cast<time_t>(orrin::host::module_clock_seconds());
    if (result != nullptr) *result = now;
    return now;
}
