// The load sheet printed by `trimset --loadsheet [--json] [FOLDER]`, without
// a window: each station, the empty weight and the fuel with weight, position
// and moment, the total against the maximum gross weight, the CG against its
// limits, and the verdict. Its exit status is 0 within both limits, 1 outside
// one, 2 when the aircraft folder cannot be read.
#pragma once

#include <string>

#include "aircraft_files.h"
#include "balance.h"

namespace trimset {

enum class LoadSheetFormat { Text, Json };

inline constexpr int kLoadSheetWithinLimits = 0;
inline constexpr int kLoadSheetOutsideLimits = 1;
inline constexpr int kLoadSheetUnreadable = 2;

struct LoadSheet {
    int exit_status = kLoadSheetUnreadable;
    std::string output;  // for standard output
    std::string error;   // for standard error
};

// The loading stored in the aircraft folder: its station lines and the
// fixed fuel weight.
LoadSheet MakeLoadSheet(const AircraftFolder& folder, LoadSheetFormat format);

// The two forms of one loading. The JSON object holds "rows" and the fields
// total_lbs, max_gross_lbs, cg_position_ft, cg_percent_mac,
// cg_forward_limit_percent, cg_aft_limit_percent (null where not known),
// within_weight, within_cg (null when the CG is not available) and reason
// (what decided the verdict, or why the CG is not available).
std::string LoadSheetText(const Balance& balance);
std::string LoadSheetJson(const Balance& balance);

}  // namespace trimset
