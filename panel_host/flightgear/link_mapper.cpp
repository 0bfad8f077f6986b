/*
 * Moves values both ways between FlightGear's stream and the token store, walking the link table
 * row by row. apply() converts and holds each carried row's fields and stores them. Around a key
 * event the caller takes snapshot(), lets the event change the tokens, then passes that snapshot
 * to writes(), which compares by row and returns the lines to send. The two directions meet in
 * pending_: writes() notes the values it sends back, and apply() keeps stale fields off those
 * tokens until the entry is gone.
 */
#include "link_mapper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "kap140_modes.h"
#include "link_table.h"
#include "simulator_variables.h"

namespace orrin::flightgear {
namespace {

// A token the variable table does not list counts as not int32, so set_token() stores it as
// float64.
bool is_int32_token(uint32_t token) {
    const OrrinTokenVariable* row = find_token_variable(token);
    return row != nullptr && row->type == ORRIN_VAR_INT32;
}

void set_token(host::TokenStore& tokens, uint32_t token, double value) {
    if (is_int32_token(token))
        tokens.set_int32(token, held_int32(value));
    else
        tokens.set_float64(token, value);
}

// The row's properties as the packet carries them.
std::array<double, kMaxRowProperties> row_values(std::size_t row, std::span<const double> fields) {
    std::array<double, kMaxRowProperties> values{};
    const LinkLayout& layout = link_layout();
    const auto& where = layout.row_fields[row];
    for (std::size_t i = 0; i < layout.row_property_counts[row]; ++i)
        values[i] = fields[static_cast<std::size_t>(where[i])];
    return values;
}

// The other token of a row made of two: the ADF frequency's two halves.
uint32_t other_token(uint32_t token) {
    if (token == ORRIN_TOKEN_ADF_FREQUENCY_BCD) return ORRIN_TOKEN_ADF_FREQUENCY_EXTENSION;
    if (token == ORRIN_TOKEN_ADF_FREQUENCY_EXTENSION) return ORRIN_TOKEN_ADF_FREQUENCY_BCD;
    return token;
}

bool carried_back(const LinkRow& row) {
    return row.back == Back::yes || row.back == Back::autopilot_modes;
}

// The first line for a property wins. When both ADF halves change, two rows name the same
// property, and the first has already been given both halves through other_token().
void add_line(std::string& lines, std::vector<std::string_view>& written, std::string_view property,
              double value) {
    if (std::find(written.begin(), written.end(), property) != written.end()) return;
    written.push_back(property);
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    lines += "set ";
    lines += property;
    lines += ' ';
    lines += text;
    lines += "\r\n";
}

}  // namespace

LinkMapper::LinkMapper() = default;

void LinkMapper::apply(std::span<const double> fields, host::TokenStore& tokens, double now_s) {
    last_fields_.assign(fields.begin(), fields.end());
    const auto rows = link_rows();
    const LinkLayout& layout = link_layout();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const LinkRow& row = rows[r];
        const std::size_t count = layout.row_property_counts[r];
        if (count == 0) continue;  // not carried
        const auto values = row_values(r, fields);
        const double value =
            hold(row.hold, to_token(row.conversion, std::span(values.data(), count)));
        if (!pending_.empty()) {
            if (const auto pending = pending_.find(row.token); pending != pending_.end()) {
                // Written at 10.0 s, a token ignores a differing field until 12.0 s; agreement or
                // that time drops the entry and lets the stream rule again.
                if (value != pending->second.value && now_s < pending->second.until_s) continue;
                pending_.erase(pending);
            }
        }
        set_token(tokens, row.token, value);
    }
}

std::vector<double> LinkMapper::snapshot(const host::TokenStore& tokens) const {
    std::vector<double> values;
    // One value for each row, sent back or not, so that before[r] in writes() belongs to row r.
    for (const LinkRow& row : link_rows()) values.push_back(tokens.number(row.token));
    return values;
}

std::string LinkMapper::writes(const std::vector<double>& before, const host::TokenStore& tokens,
                               double now_s) {
    std::string lines;
    std::vector<std::string_view> written;
    bool autopilot_changed = false;
    const auto rows = link_rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const LinkRow& row = rows[r];
        const double value = tokens.number(row.token);
        if (!carried_back(row) || value == before[r]) continue;
        pending_[row.token] = {value, now_s + kWriteSettleS};
        if (row.back == Back::autopilot_modes) {
            // Mode changes only raise the flag here; the KAP140's lines are built once after the
            // loop, from all the mode tokens together.
            autopilot_changed = true;
            continue;
        }
        std::array<double, kMaxRowProperties> last{};
        // Before the first packet the row's last values stay 0, since there are no fields to
        // index.
        if (!last_fields_.empty()) last = row_values(r, last_fields_);
        const double other = tokens.number(other_token(row.token));
        for (std::size_t i = 0; i < link_layout().row_property_counts[r]; ++i)
            if (const std::optional<double> v = to_property(row.conversion, i, value, other, last))
                add_line(lines, written, row.properties[i], *v);
    }
    if (autopilot_changed)
        for (const PropertyValue& p : kap140_mode_properties(tokens))
            add_line(lines, written, p.property, p.value);
    return lines;
}

void LinkMapper::set_waiting_state(host::TokenStore& tokens) {
    for (const uint32_t token :
         {ORRIN_TOKEN_BATTERY_MASTER_SWITCH, ORRIN_TOKEN_ALTERNATOR_MASTER_SWITCH,
          ORRIN_TOKEN_AVIONICS_MASTER_SWITCH, ORRIN_TOKEN_MAIN_BUS_VOLTS,
          ORRIN_TOKEN_AVIONICS_BUS_VOLTS, ORRIN_TOKEN_BATTERY_AMPS,
          ORRIN_TOKEN_TURN_COORDINATOR_POWERED, ORRIN_TOKEN_STATION_BEARING_ADDEND_DEG})
        tokens.set_float64(token, 0.0);
    // This row and the bearing addend's have no properties, so apply() skips them and these values
    // stay.
    tokens.set_float64(ORRIN_TOKEN_NAV2_DME_SPEED_KT, -1.0);
}

}  // namespace orrin::flightgear
