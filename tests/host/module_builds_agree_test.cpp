// The Linux build of the module and the 32-bit Windows DLL (run under the CPU
// emulator) given the same seeded random scripts: tokens with hostile values
// among ordinary ones, clock readings on both sides of 2038, clicks anywhere
// on a gauge, with and without the simulator model. Every line either prints
// must be the same.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host_fixture.h"
#include "simulator_variables.h"

namespace orrin::test {
namespace {

// Values a token can be handed: the hostile and the ordinary.
const char* const kFloatValues[] = {
    "nan",  "-nan",       "inf",         "-inf",       "1e308", "-1e308",  "5e-324",
    "0",    "-0",         "1",           "-1",         "0.5",   "0.291",   "2.5",
    "12.6", "28",         "29.92",       "90",         "180",   "359.9",   "360",
    "-45",  "720",        "1013.2",      "2500",       "10000", "-10000",  "1e9",
    "-1e9", "2147483648", "-2147483649", "4294967296", "1e20",  "0.999999"};
// Kept as text because they are pasted into the script as they stand, hexadecimal included.
// 0x7fffffff and 0x80000000 are the two ends of the signed 32-bit range.
const char* const kIntValues[] = {
    "0",          "1",      "2",       "3",      "4",      "-1",     "0x7fffffff", "0x80000000",
    "0xffffffff", "0x1850", "0x11390", "0x7700", "0x1234", "0x9999", "0x20",       "0x3fff"};
// 2147483647 is the last second a signed 32-bit clock can hold and 2147483648 the first it cannot;
// 4294967296 is one past the unsigned range. The element type is long long so that these fit on
// every platform.
const long long kClockSeconds[] = {0,
                                   1,
                                   86399,
                                   1700000000,
                                   2147483600,
                                   2147483647,
                                   2147483648LL,
                                   4294967296LL,
                                   -1,
                                   253402300799LL};

// The first line where two outputs part, or empty when they are the same.
std::string first_difference(const std::string& expected, const std::string& actual) {
    // Outputs are compared as lines, so a newline missing at the very end of one of them does not
    // count as a difference.
    std::istringstream a(expected), b(actual);
    std::string line_a, line_b;
    // Ends at the first differing line or once both texts are used up, whichever comes first.
    for (int line = 1;; ++line) {
        // Both streams are read before anything is compared, which keeps them on the same line
        // number.
        const bool more_a = static_cast<bool>(std::getline(a, line_a));
        const bool more_b = static_cast<bool>(std::getline(b, line_b));
        if (!more_a && !more_b) return {};
        // The line texts alone are not enough when one output stops early: with "x", then a blank
        // line, against "x" alone, both strings are empty in the second round and only the flags
        // differ. The report then shows (end) for the shorter one.
        if (more_a != more_b || line_a != line_b)
            return "line " + std::to_string(line) + ":\n  Linux: " + (more_a ? line_a : "(end)") +
                   "\n  DLL:   " + (more_b ? line_b : "(end)");
    }
}

// The host fixture supplies the gauge names; the scripts themselves run through run_host_script,
// once for each build.
class ModuleBuildsAgree : public HostTest {
   protected:
    // Every token the gauges read: the rows of the simulator's table.
    std::vector<uint32_t> token_ids() {
        std::vector<uint32_t> ids;
        for (const OrrinTokenVariable& row : kTokenVariables) ids.push_back(row.number);
        return ids;
    }

    // Builds one script from the engine's draws. The engine is passed by reference and moves on
    // with each draw, so the same seed, ids and gauges in the same order give the same text, and
    // adding or moving a draw changes everything after it.
    std::string random_script(std::mt19937& random, const std::vector<uint32_t>& ids,
                              const std::vector<std::string>& gauges) {
        // Takes arrays and vectors alike and returns a reference to the chosen element. The list
        // must not be empty: size 0 less 1 would wrap round to the largest index.
        auto pick = [&](auto& list) -> const auto& {
            return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)];
        };
        std::ostringstream script;
        // Each round writes 48 lines: the clock, 24 tokens, 6 clicks, 2 queries and 3 lines for
        // each of 5 gauges, so a script has 192.
        for (int round = 0; round < 4; ++round) {
            script << "clock " << pick(kClockSeconds) << '\n';
            for (int i = 0; i < 24; ++i) {
                const uint32_t id = pick(ids);
                // About one token in three is set as an integer; the same id may be set both ways
                // in one round.
                if (random() % 3 == 0)
                    script << "token-int " << id << ' ' << pick(kIntValues) << '\n';
                else
                    script << "token " << id << ' ' << pick(kFloatValues) << '\n';
            }
            for (int i = 0; i < 6; ++i) {
                const std::string& gauge = pick(gauges);
                // The operands of << are evaluated from left to right, so x, y and the button are
                // drawn in a fixed order. About one click in four is a right click.
                script << "click \"" << gauge << "\" " << random() % 700 << ' ' << random() % 400
                       << (random() % 4 == 0 ? " right" : "") << '\n';
            }
            script << "events\nwindows\n";
            // The same gauge may be picked more than once, and each pick updates it twice before
            // showing it.
            for (int i = 0; i < 5; ++i) {
                const std::string& gauge = pick(gauges);
                script << "update \"" << gauge << "\"\nupdate \"" << gauge << "\"\nshow \"" << gauge
                       << "\"\n";
            }
        }
        return script.str();
    }
};

TEST_F(ModuleBuildsAgree, OnRandomScripts) {
    if (std::string_view(ORRIN_FAULTING_DLL_PATH).empty())
        GTEST_SKIP() << "no 32-bit Windows module in this build";
    const std::vector<uint32_t> ids = token_ids();
    std::vector<std::string> gauges;
    for (GAUGEHDR* g : host().gauges()) gauges.emplace_back(g->name);
    // Fixed seeds make a failure repeatable. Three seeds, each with and without the simulator
    // model, make six comparisons and twelve runs.
    for (const unsigned seed : {16u, 2038u, 783u}) {
        for (const bool sim : {false, true}) {
            // Seeded inside the inner loop, so both settings of sim get the same script for a
            // seed.
            std::mt19937 random(seed);
            const std::string script = random_script(random, ids, gauges);
            const std::vector<std::string> run_args =
                sim ? std::vector<std::string>{"--sim"} : std::vector<std::string>{};
            std::string linux_out, linux_err, dll_out, dll_err;
            // A run that fails ends the test here with its error output, since comparing a
            // broken-off output would tell little.
            ASSERT_EQ(run_host_script(script, linux_out, linux_err, {}, run_args), 0) << linux_err;
            ASSERT_EQ(run_host_script(script, dll_out, dll_err,
                                      {"--module", ORRIN_WIN32_MODULE_PATH}, run_args),
                      0)
                << dll_err;
            // Two empty outputs would count as equal, so the comparison means something only if
            // the script printed something.
            EXPECT_GT(linux_out.size(), 0u);
            // Comparing with an empty string puts the first differing line into the failure
            // message, followed by the seed and the whole script to run it again.
            EXPECT_EQ(first_difference(linux_out, dll_out), "")
                << "seed " << seed << (sim ? " with --sim" : "") << "\nscript:\n"
                << script;
        }
    }
}

}  // namespace
}  // namespace orrin::test
