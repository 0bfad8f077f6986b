// The load sheet printed by `trimset --loadsheet [--json] [FOLDER]`, without
// a window: each station, the empty weight and the fuel with weight, position
// and moment, the total against the maximum gross weight, the CG against its
// limits, and the verdict.
//
// Its exit status follows the one table of every command-line program here:
//   0  within the weight and CG limits
//   1  outside one of them
//   2  bad usage, or an aircraft folder whose Aircraft.cfg cannot be read or
//      does not give the empty weight and maximum gross weight: no verdict
//   3  within the weight limit, but the CG is not available
#pragma once

#include <string>

#include "aircraft_files.h"
#include "balance.h"

namespace trimset {

enum class LoadSheetFormat { Text, Json };

inline constexpr int kLoadSheetWithinLimits = 0;
inline constexpr int kLoadSheetOutsideLimits = 1;
inline constexpr int kLoadSheetUnreadable = 2;
inline constexpr int kLoadSheetWithoutCg = 3;

struct LoadSheet {
    int exit_status = kLoadSheetUnreadable;
    std::string output;  // for standard output
    std::string error;   // for standard error
};

// The loading stored in the aircraft folder: its station lines and the
// fixed fuel weight.
LoadSheet MakeLoadSheet(const AircraftFolder& folder, LoadSheetFormat format);

// The exit status of one loading's sheet.
int LoadSheetStatus(const Balance& balance);

// The two forms of one loading. The JSON object holds "rows" and the fields
// total_lbs, max_gross_lbs, cg_position_ft, cg_percent_mac,
// cg_forward_limit_percent, cg_aft_limit_percent (null where not known),
// within_weight (null when the weights cannot be read), within_cg (null when
// the CG is not available), reason (what decided the verdict, or why there is
// none) and max_gross_note (where the aircraft file gives another maximum
// gross weight, that it is not used; null otherwise).
std::string LoadSheetText(const Balance& balance);
std::string LoadSheetJson(const Balance& balance);

}  // namespace trimset
