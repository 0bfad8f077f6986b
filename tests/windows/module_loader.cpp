// Loads Orrin.gau with LoadLibrary, as the simulator does: finds the two
// exports, fills the panel function table with recording functions, checks
// the gauge table and calls routines through gauge headers. Prints
// "N passed, N failed" and exits non-zero on any failure.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "gauge_model.h"
#include "host_panel.h"
#include "panel_function_list.h"

namespace {

// Loads a gauge module, puts a table of recording functions into its import slot and calls gauge
// routines through their headers to see what reaches the host side. Recorder leaves the element
// and operation of the latest call in two globals, and main reads the element straight after each
// routine. The table goes in before module_init, and the routines are called between module_init
// and module_deinit. The results pass through check, whose failure count decides the exit status.
int passed = 0;
int failed = 0;

// A failure is counted and printed but does not stop the run, so a caller must test a pointer
// itself before using it.
void check(bool ok, const char* what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAILED: %s\n", what);
    }
}

// Overwritten by each recorded operation, so it has to be compared before the next routine is
// called.
ElementHeader* last_element = nullptr;
std::string_view last_operation;

// The recording table: an element-list operation records its element and
// answers a number of its own; a name is never known; the rest is ignored.
struct Recorder {
    // One function is made per row of the panel function table. The return type is deduced:
    // int32_t where a number is answered, void where neither branch below applies.
    template <std::size_t Row, typename... Args>
    static auto call(Args... args) {
        // The row is a compile-time constant, so its member pointer yields the entry's result type
        // without a call being made.
        constexpr const auto& row = std::get<Row>(orrin::host::kPanelFunctions);
        using Result = decltype((std::declval<PanelFunctionTable&>().*row.member)(args...));
        if constexpr (orrin::host::same_panel_entry(row.member,
                                                    &PanelFunctionTable::initialize_var_by_name)) {
            // The tuple holds a copy of the argument, but that argument is a pointer, so the null
            // lands in the caller's own record.
            std::get<0>(std::tuple{args...})->var_ptr = nullptr;
        } else if constexpr (std::is_same_v<Result, int32_t>) {
            // Compiles only if an entry returning int32_t takes the element as its first argument;
            // a new entry of another shape would need a branch of its own.
            last_element = std::get<0>(std::tuple{args...});
            last_operation = row.name;
            return answer(row.name);
        }
    }

    // Query, install and generate have distinct numbers and the rest share 43, so a routine wired
    // to the wrong one of these shows in its answer; kill is checked against 43.
    static int32_t answer(std::string_view operation) {
        if (operation == "element_list_query") return 41;
        if (operation == "element_list_install") return 42;
        if (operation == "element_list_generate") return 44;
        return 43;
    }
};

// The module keeps this address in its import table, so the object needs static storage to outlast
// the calls made through it.
PanelFunctionTable recording_table = orrin::host::forwarding_panel_table<Recorder>();

DWORD WINAPI idle_thread(LPVOID) { return 0; }

struct Row {
    const char* name;
    uint32_t size_x_mm;
};
const Row expected_rows[] = {{"Panel Manager", 30}, {"Airspeed", 100}, {"Fuel Selector", 150},
                             {"KX165A Navcom1", 300}, {"VOR2", 100}};
// Runs parallel to expected_rows: entry i there is looked up at gauges[expected_index[i]], for
// example "KX165A Navcom1" at 47. Both arrays need the same length as the loop in main.
const int expected_index[] = {0, 6, 45, 47, 59};

}  // namespace

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "Orrin.gau";
    HMODULE module = LoadLibraryA(path);
    check(module != nullptr, "LoadLibrary succeeds (DllMain answers TRUE on process attach)");
    if (module == nullptr) {
        std::printf("%d passed, %d failed\n", passed, failed);
        return 1;
    }
    auto* import = reinterpret_cast<MODULE_IMPORT*>(GetProcAddress(module, "ImportTable"));
    auto* linkage = reinterpret_cast<MODULE_LINKAGE*>(GetProcAddress(module, "Linkage"));
    check(import != nullptr, "ImportTable is exported undecorated");
    check(linkage != nullptr, "Linkage is exported undecorated");
    if (import != nullptr && linkage != nullptr) {
        // Has to be checked before the next statement overwrites the null table pointer.
        check(import->panels_id == 0x0f && import->panels == nullptr && import->end_id == 0,
              "ImportTable holds 0x0f, null, 0, null");
        import->panels = &recording_table;
        check(linkage->module_id == 0x13 && linkage->version == 0x0800, "Linkage id and version");
        int count = 0;
        while (count < 100 && linkage->gauges[count] != nullptr) ++count;
        // The count stops at 100 at the latest, so a list without its closing null fails here
        // rather than being followed without end.
        check(count == 60, "Linkage lists 60 gauges, then null");
        for (int i = 0; i < 5; ++i) {
            const GAUGEHDR* g = linkage->gauges[expected_index[i]];
            check(g != nullptr && std::strcmp(g->name, expected_rows[i].name) == 0 &&
                      g->size_x_mm == expected_rows[i].size_x_mm,
                  expected_rows[i].name);
        }
        linkage->module_init();
        ElementHeader* panel_manager = linkage->gauges[0]->element_list[0];
        const GAUGEHDR* airspeed = linkage->gauges[6];
        // The left side of && runs first, so the recorder has stored the element by the time it is
        // compared. The element expected is that of gauge 0, although the call goes through gauge
        // 6.
        check(airspeed->query() == 41 && last_element == panel_manager,
              "query through Airspeed passes the Panel Manager element");
        check(airspeed->install(5) == 42 && last_element == panel_manager,
              "install passes the Panel Manager element");
        check(airspeed->generate(5) == 44 && last_element == panel_manager,
              "generate passes the Panel Manager element");
        check(airspeed->kill() == 43 && last_element == panel_manager,
              "kill passes the Panel Manager element");
        linkage->module_deinit();
    }
    // Thread attach and detach reach DllMain too; the module must take them.
    HANDLE thread = CreateThread(nullptr, 0, idle_thread, nullptr, 0, nullptr);
    check(thread != nullptr, "a thread starts and ends with the module loaded");
    if (thread != nullptr) {
        // Waiting lets the thread finish, its detach call included, before the module is unloaded.
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
    // import, linkage and the gauge headers point into the module and must not be used after this.
    check(FreeLibrary(module) != 0, "FreeLibrary succeeds (process detach)");
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
