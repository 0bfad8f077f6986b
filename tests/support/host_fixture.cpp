/*
 * Gives each test its own PanelHost, made from the built module before the test body and destroyed
 * after it, so token values and queued events do not carry over between tests. The gauge helpers
 * look a gauge up by name in that host and then update, inspect or click it. Scripts take another
 * path: the host program runs as a separate process, and its output comes back through temporary
 * files.
 */
#include "host_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orrin::test {

const char* module_path() { return ORRIN_MODULE_PATH; }
const char* host_path() { return ORRIN_HOST_PATH; }

void HostTest::SetUp() { host_ = std::make_unique<host::PanelHost>(module_path()); }

void HostTest::TearDown() { host_.reset(); }

void RadioTest::SetUp() {
    // The base creates host_, which avionics_bus writes through, so it has to run first.
    HostTest::SetUp();
    avionics_bus(kAvionicsBusOnVolts);
}

RadioTest::EventRuns RadioTest::event_runs() {
    EventRuns runs;
    for (const host::KeyEvent& e : events()) {
        EXPECT_EQ(e.value, 0u) << std::hex << "0x" << e.id;
        // Only neighbours merge: ids A, A, B, A give (A,2), (B,1), (A,1), so the order of sending
        // stays visible.
        if (!runs.empty() && runs.back().first == e.id)
            ++runs.back().second;
        else
            runs.emplace_back(e.id, 1);
    }
    return runs;
}

GAUGEHDR* HostTest::gauge(std::string_view name) {
    GAUGEHDR* g = host_->find_gauge(name);
    EXPECT_NE(g, nullptr) << "no gauge named " << name;
    return g;
}

std::vector<host::ElementView> HostTest::update_and_show(std::string_view name) {
    GAUGEHDR* g = gauge(name);
    if (g == nullptr) return {};
    host_->update(g);
    return host_->elements(g);
}

host::ElementView HostTest::element(std::string_view gauge_name, int index) {
    const auto views = host_->elements(gauge(gauge_name));
    EXPECT_GE(index, 1);
    EXPECT_LE(index, static_cast<int>(views.size()));
    if (index < 1 || index > static_cast<int>(views.size())) return {};
    return views[static_cast<std::size_t>(index - 1)];
}

host::ClickResult HostTest::click(std::string_view gauge_name, int32_t x, int32_t y,
                                  host::MouseButton button) {
    return host_->click(gauge(gauge_name), x, y, button);
}

namespace {

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int run_host_script(const std::string& script, std::string& out, std::string& err,
                    const std::vector<std::string>& extra_args,
                    const std::vector<std::string>& run_args) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("orrin-test-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the program starts.
    std::ofstream(dir / "test.script") << script;
    // Single quotes keep paths with spaces in one piece for the shell; an argument must not
    // contain a single quote itself.
    std::string command = std::string("'") + host_path() + "'";
    for (const std::string& arg : extra_args) command += " '" + arg + "'";
    command += " run";
    for (const std::string& arg : run_args) command += " '" + arg + "'";
    command += " '" + (dir / "test.script").string() + "' >'" + (dir / "out").string() + "' 2>'" +
               (dir / "err").string() + "'";
    const int status = std::system(command.c_str());
    out = slurp(dir / "out");
    err = slurp(dir / "err");
    std::filesystem::remove_all(dir);
    // std::system returns a wait status rather than the exit code, so it is unpacked here; -1
    // means the shell did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace orrin::test
