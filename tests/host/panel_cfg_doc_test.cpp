// docs/panel_cfg.md lists the keys the simulator reads for itself, which the
// host passes over in silence; the list must be the reader's own, so that a
// key added to one and not the other is caught here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "panel_config.h"

namespace orrin::test {
namespace {

// The keys of the table under "### Keys the simulator reads for itself":
// each row's first cell, one or more `key`s.
std::vector<std::string> documented_simulator_keys() {
    std::ifstream doc(std::filesystem::path(ORRIN_SAMPLE_AIRCRAFT).parent_path() / "docs" /
                      "panel_cfg.md");
    std::vector<std::string> keys;
    std::string line;
    bool in_section = false;
    const std::regex key("`([a-z0-9_]+)`");
    while (std::getline(doc, line)) {
        if (line.starts_with("#")) in_section = line == "### Keys the simulator reads for itself";
        if (!in_section || !line.starts_with("| `")) continue;
        const std::string first_cell = line.substr(1, line.find('|', 1) - 1);
        for (auto m = std::sregex_iterator(first_cell.begin(), first_cell.end(), key);
             m != std::sregex_iterator(); ++m)
            keys.push_back((*m)[1]);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

TEST(PanelCfgDoc, ListsTheSimulatorKeysTheReaderPassesOver) {
    std::vector<std::string> read;
    for (std::string_view k : host::simulator_window_keys()) read.emplace_back(k);
    std::sort(read.begin(), read.end());
    EXPECT_FALSE(read.empty());
    EXPECT_EQ(documented_simulator_keys(), read);
}

}  // namespace
}  // namespace orrin::test
