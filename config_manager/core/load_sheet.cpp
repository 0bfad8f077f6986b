/*
 * Renders one worked-out balance as a text table or a JSON object and gives it an exit status.
 * MakeLoadSheet reads the folder, stops with an error message if the balance inputs fail, and
 * otherwise works out a single Balance that feeds both the output and the status. VerdictOf ranks
 * the outcomes for the text and the exit status, while Reason words the explanation that text and
 * JSON share. A value that is not known travels as an empty optional and ends as "-" in the table
 * and null in JSON.
 */
#include "load_sheet.h"

#include <cstdio>
#include <vector>

#include "aircraft_settings.h"
#include "cg_description.h"

namespace trimset {
namespace {

// Formats twice: the first call only measures, the second writes into a buffer one larger for the
// closing NUL. An empty or failed format gives an empty string. Arguments go straight to a C
// variadic call, so strings must be passed as c_str().
std::string Printed(const char* format, auto... values) {
    const int length = std::snprintf(nullptr, 0, format, values...);
    if (length <= 0) return {};
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::snprintf(text.data(), text.size(), format, values...);
    return text.data();
}

// Right-aligned in 16 characters to stand under the headings of LoadSheetText. Adding 0.0 turns a
// negative zero into a plain one, so an empty station shows "0.0" and not "-0.0".
std::string Column(std::optional<double> value, int decimals) {
    return value ? Printed("%16.*f", decimals, *value + 0.0) : Printed("%16s", "-");
}

// The total where the aircraft file's weights give one.
std::optional<double> Total(const Balance& balance) {
    return balance.weights_read ? std::optional<double>(balance.total_lbs) : std::nullopt;
}

// Needs both limits; with either one absent the text is empty. The leading space belongs to the
// result, so the caller can append it directly after "% MAC".
std::string LimitsText(const Balance& balance) {
    if (!balance.cg_forward_limit_percent || !balance.cg_aft_limit_percent) return {};
    return " (limits " + LimitPercentText(*balance.cg_forward_limit_percent) + "\u2013" +
           LimitPercentText(*balance.cg_aft_limit_percent) + " %)";
}

enum class Verdict { Within, Outside, WithoutCg, NotAvailable };

// The order of the tests matters. Without weights nothing else can be judged, so that comes first;
// a balance outside its limits stays Outside even when no CG is available, and must not slip down
// to WithoutCg.
Verdict VerdictOf(const Balance& balance) {
    if (!balance.weights_read) return Verdict::NotAvailable;
    if (balance.outside_limits()) return Verdict::Outside;
    return balance.cg_available() ? Verdict::Within : Verdict::WithoutCg;
}

std::string_view VerdictText(Verdict verdict) {
    // There is no default label, so a compiler that checks switches over enums can point out a
    // verdict added later without a text.
    switch (verdict) {
        case Verdict::Within:
            return "within limits";
        case Verdict::Outside:
            return "outside limits";
        case Verdict::WithoutCg:
            return "within the weight limit, CG not available";
        case Verdict::NotAvailable:
            break;
    }
    return "not available";
}

// What decided the verdict, or why there is none, in a few words.
std::string Reason(const Balance& balance) {
    if (!balance.weights_read) return balance.weights_reason;
    // Weight and CG are tested separately because both can fail at once; the weight fault then
    // comes first and the CG warning follows after "; ".
    std::vector<std::string> faults;
    if (!balance.within_weight) faults.push_back("over the maximum gross weight: remove load");
    if (balance.cg_verdict == CgVerdict::ForwardOfLimit) faults.emplace_back(kCgForwardWarning);
    if (balance.cg_verdict == CgVerdict::AftOfLimit) faults.emplace_back(kCgAftWarning);
    if (faults.empty()) {
        return balance.cg_available() ? "within the weight and CG limits"
                                      : "CG not available: " + balance.unavailable_reason;
    }
    std::string reason = faults.front();
    for (std::size_t i = 1; i < faults.size(); ++i) reason += "; " + faults[i];
    return reason;
}

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            quoted += Printed("\\u%04x", static_cast<unsigned>(byte));
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// Ten significant digits, with trailing zeros dropped: 168.5 gives 168.5 and 75 gives 75. A
// negative zero is written as 0.
std::string JsonNumber(std::optional<double> value) {
    return value ? Printed("%.10g", *value + 0.0) : "null";
}

std::string JsonBool(std::optional<bool> value) {
    return value ? (*value ? "true" : "false") : "null";
}

}  // namespace

std::string LoadSheetText(const Balance& balance) {
    std::string text =
        Printed("%-20s%16s%16s%16s\n", "", "Weight (lbs)", "Position (ft)", "Moment (lbs ft)");
    // Names are padded to 20 characters but not cut, so a longer one pushes its own row's numbers
    // to the right.
    for (const LoadRow& row : balance.rows) {
        text += Printed("%-20s", row.name.c_str()) + Column(row.weight_lbs, 1) +
                Column(row.position_ft, 2) + Column(row.moment_lbs_ft, 1) + "\n";
    }
    // The total row ends after the position; no moment is printed for it.
    text += Printed("%-20s", "Total") + Column(Total(balance), 1) +
            Column(balance.cg_position_ft, 2) + "\n\n";
    if (balance.weights_read) {
        text += "Total " + Printed("%.1f", balance.total_lbs + 0.0) +
                " lbs, maximum gross weight " +
                Printed("%.1f", balance.max_gross_weight_lbs + 0.0) + " lbs: " +
                (balance.within_weight ? "within the weight limit" : "over the weight limit") +
                "\n";
    } else {
        text += "Total not available: " + balance.weights_reason + "\n";
    }
    if (!balance.limit_note.empty()) text += "Note: " + balance.limit_note + "\n";
    if (balance.cg_percent_mac) {
        text += "CG " + PercentText(*balance.cg_percent_mac) + " % MAC" + LimitsText(balance) +
                ": " +
                (balance.cg_verdict == CgVerdict::WithinLimits ? "within the CG limits"
                                                               : "outside the CG limits") +
                "\n";
    } else {
        text += "CG not available: " + balance.unavailable_reason + "\n";
    }
    text += "Verdict: " + std::string(VerdictText(VerdictOf(balance))) + " (" + Reason(balance) +
            ")\n";
    return text;
}

std::string LoadSheetJson(const Balance& balance) {
    std::string json = "{\"rows\": [";
    for (std::size_t i = 0; i < balance.rows.size(); ++i) {
        const LoadRow& row = balance.rows[i];
        // The comma goes before each row except the first, so the array has no trailing comma,
        // which JSON does not allow, and an empty list gives "[]".
        json += std::string(i == 0 ? "" : ", ") + "{\"name\": " + JsonString(row.name) +
                ", \"weight_lbs\": " + JsonNumber(row.weight_lbs) +
                ", \"position_ft\": " + JsonNumber(row.position_ft) +
                ", \"moment_lbs_ft\": " + JsonNumber(row.moment_lbs_ft) + "}";
    }
    // The two flags become optionals so that an unknown answer is written as null. A plain false
    // would tell a reader that the limit is broken when it was never checked.
    const std::optional<bool> within_cg =
        balance.cg_available() ? std::optional<bool>(balance.cg_verdict == CgVerdict::WithinLimits)
                               : std::nullopt;
    const std::optional<bool> within_weight =
        balance.weights_read ? std::optional<bool>(balance.within_weight) : std::nullopt;
    json += "], \"total_lbs\": " + JsonNumber(Total(balance)) +
            ", \"max_gross_lbs\": " + JsonNumber(balance.max_gross_weight_lbs) +
            ", \"cg_position_ft\": " + JsonNumber(balance.cg_position_ft) +
            ", \"cg_percent_mac\": " + JsonNumber(balance.cg_percent_mac) +
            ", \"cg_forward_limit_percent\": " + JsonNumber(balance.cg_forward_limit_percent) +
            ", \"cg_aft_limit_percent\": " + JsonNumber(balance.cg_aft_limit_percent) +
            ", \"within_weight\": " + JsonBool(within_weight) +
            ", \"within_cg\": " + JsonBool(within_cg) +
            ", \"reason\": " + JsonString(Reason(balance)) + ", \"max_gross_note\": " +
            (balance.limit_note.empty() ? "null" : JsonString(balance.limit_note)) + "}\n";
    return json;
}

LoadSheet MakeLoadSheet(const AircraftFolder& folder, LoadSheetFormat format) {
    const BalanceRead read = ReadBalanceInputs(folder);
    if (read.failure) {
        // In C++20 u8string() holds char8_t, which does not convert to std::string, so the bytes
        // are copied across one by one. This keeps the folder name in UTF-8 on every platform.
        const std::u8string shown = folder.root().u8string();
        return {kLoadSheetUnreadable, "",
                "trimset: no load sheet for " + std::string(shown.begin(), shown.end()) + ": " +
                    read.inputs.unavailable_reason + "\n"};
    }
    // Serves only as the holder of the five station weights; no text of it is used, so it is never
    // refreshed.
    LoadManager loads;
    ReadStationLoads(folder, loads);
    // The fuel is the fixed constant, not loads.fuel_weight_lbs, which starts at 0 in a new
    // LoadManager.
    const Balance balance =
        WorkOutBalance(read.inputs, loads.station_weight_lbs, kStartFuelWeightLbs);
    return {LoadSheetStatus(balance),
            format == LoadSheetFormat::Json ? LoadSheetJson(balance) : LoadSheetText(balance), ""};
}

// Scripts depend on these numbers. NotAvailable shares status 2 with the failed read in
// MakeLoadSheet, so both cases without a verdict look the same to the caller.
int LoadSheetStatus(const Balance& balance) {
    switch (VerdictOf(balance)) {
        case Verdict::Within:
            return kLoadSheetWithinLimits;
        case Verdict::Outside:
            return kLoadSheetOutsideLimits;
        case Verdict::WithoutCg:
            return kLoadSheetWithoutCg;
        case Verdict::NotAvailable:
            break;
    }
    return kLoadSheetUnreadable;
}

}  // namespace trimset
