/*
 * Gathers the non-null names of the host's gauges and has did_you_mean word the suggestion for the
 * typed one.
 */
#include "gauge_names.h"

#include <vector>

#include "nearest_names.h"

namespace orrin::host {

std::string gauge_name_hint(const PanelHost& host, std::string_view typed) {
    std::vector<std::string_view> names;
    for (GAUGEHDR* g : host.gauges())
        if (g->name != nullptr) names.emplace_back(g->name);
    return did_you_mean(typed, names);
}

}  // namespace orrin::host
