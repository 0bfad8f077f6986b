#include "calendar_clock.h"

#include <ctime>

namespace orrin {

int64_t calendar_seconds() { return static_cast<int64_t>(std::time(nullptr)); }

}  // namespace orrin
