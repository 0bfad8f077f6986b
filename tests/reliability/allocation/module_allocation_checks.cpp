// The gauge module never allocates: loading it, updating every gauge with
// ordinary and hostile values and clicking every mouse area must make no
// heap allocation from the module's own code. The host around it allocates
// freely; only what happens while control is inside the module counts. A
// small module that allocates on purpose shows that the count sees it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "allocation_counter.h"
#include "hostile_values.h"
#include "module_probe.h"
#include "panel_host.h"

namespace orrin::test {
namespace {

namespace counter = allocation;

ModuleRoutine original_deinit = nullptr;

void ORRIN_CALL counted_deinit() {
    counter::enter_module();
    original_deinit();
    counter::leave_module();
}

// Runs the module as a panel does and answers the allocations its own code
// made: its initialise and de-initialise routines, the seven gauge routines,
// every update callback and every mouse handler.
std::size_t count_module_allocations(const char* module_file) {
    counter::reset();
    {
        host::PanelHost host(module_file);
        ModuleProbe probe(host, {counter::enter_module, counter::leave_module});
        probe.call_module_init();
        original_deinit = host.module().linkage().module_deinit;
        if (original_deinit != nullptr) host.module().linkage().module_deinit = counted_deinit;

        std::set<uint32_t> tokens;
        const std::vector<HostileValue> values = {HostileValue::float64(0.0),
                                                  HostileValue::float64(28.0),
                                                  HostileValue::int32_bits(0x1180u)};
        for (int pass = 0; pass < 2; ++pass) {
            for (const HostileValue& v : pass == 0 ? values : hostile_token_values()) {
                for (uint32_t id : tokens) v.apply(host.tokens(), id);
                for (GAUGEHDR* g : host.gauges()) {
                    counter::enter_module();
                    g->query();
                    g->install(0);
                    g->initialize();
                    g->update();
                    g->generate(0);
                    g->draw();
                    counter::leave_module();
                    host.update(g);
                    for (const host::ClickArea& area : host.mouse_layout(g).areas) {
                        if (area.handler == nullptr) continue;
                        const int32_t x = area.box.x + area.box.width / 2;
                        const int32_t y = area.box.y + area.box.height / 2;
                        for (uint32_t flags : {uint32_t{ORRIN_MOUSE_LEFT},
                                               uint32_t{ORRIN_MOUSE_RIGHT}, area.mouse_flags})
                            probe.call_handler(area.handler, x, y, flags);
                    }
                    host.update(g);
                    counter::enter_module();
                    g->kill();
                    counter::leave_module();
                }
                tokens.insert(probe.looked_up().begin(), probe.looked_up().end());
                host.take_events();
                host.take_window_changes();
            }
        }
    }
    return counter::module_allocations();
}

// The allocation functions of the C and C++ libraries the module imports.
std::set<std::string> imported_allocators(const char* module_file) {
    static const std::set<std::string> allocators = {"malloc",
                                                     "calloc",
                                                     "realloc",
                                                     "free",
                                                     "aligned_alloc",
                                                     "posix_memalign",
                                                     "memalign",
                                                     "valloc",
                                                     "strdup",
                                                     "strndup",
                                                     "_Znwm",
                                                     "_Znam",
                                                     "_ZnwmRKSt9nothrow_t",
                                                     "_ZnamRKSt9nothrow_t",
                                                     "_ZnwmSt11align_val_t",
                                                     "_ZnamSt11align_val_t"};
    std::set<std::string> found;
    const std::string command =
        "nm -D --undefined-only --format=posix '" + std::string(module_file) + "'";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    if (pipe == nullptr) return found;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string name(line);
        name = name.substr(0, name.find_first_of(" @\n"));
        if (allocators.count(name)) found.insert(name);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return found;
}

TEST(ModuleAllocation, TheGaugeModuleNeverAllocates) {
    EXPECT_EQ(count_module_allocations(ORRIN_MODULE_PATH), 0u);
    EXPECT_EQ(imported_allocators(ORRIN_MODULE_PATH), std::set<std::string>{});
}

TEST(ModuleAllocation, AModuleThatAllocatesIsCaught) {
    // Its initialise routine, one update callback and one handler allocate:
    // at least one allocation each, and the allocators show among its imports.
    EXPECT_GE(count_module_allocations(ORRIN_CARELESS_MODULE_PATH), 3u);
    const std::set<std::string> imports = imported_allocators(ORRIN_CARELESS_MODULE_PATH);
    EXPECT_TRUE(imports.count("malloc")) << "malloc";
    EXPECT_TRUE(imports.count("_Znwm")) << "operator new";
}

TEST(ModuleAllocation, TheHostsOwnAllocationsAreNotCounted) {
    // The fixture module allocates nothing while the host around it does.
    EXPECT_EQ(count_module_allocations(ORRIN_FIXTURE_MODULE_PATH), 0u);
}

}  // namespace
}  // namespace orrin::test
