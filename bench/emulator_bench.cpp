// emulator_bench - the fixed cost of crossing into the emulated 32-bit DLL:
//   EmptyCall        one stdcall round trip into a DLL function that adds two ints
//   PanelOfCalls     110 such round trips, about one full panel update's worth
//   HostFunctionCall a call whose DLL code calls a host function back
//   DoubleCall       a call whose double comes back through ST(0)
//   SumBytes         a 64 KiB loop in the DLL, with the instruction budget and
//                    without it (what counting instructions costs)
//   Load             loading the fixture DLL (relocations, TLS, entry point)
//   LoadModule       loading the Windows module Orrin.gau
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "emulated_dll.h"
#include "ratio_report.h"

namespace {

using orrin::host::EmulatedDll;

const std::filesystem::path kFixture =
    std::filesystem::path(ORRIN_PE_FIXTURE_DIR) / "loader_checks.dll";

EmulatedDll& dll(uint64_t budget = EmulatedDll::Options{}.instruction_budget) {
    static std::unique_ptr<EmulatedDll> with_budget;
    static std::unique_ptr<EmulatedDll> without_budget;
    std::unique_ptr<EmulatedDll>& d = budget != 0 ? with_budget : without_budget;
    if (!d) {
        EmulatedDll::Options options;
        options.instruction_budget = budget;
        d = std::make_unique<EmulatedDll>(kFixture, options);
    }
    return *d;
}

uint32_t export_of(const char* name) { return dll().export_address(name).value(); }

void EmptyCall(benchmark::State& state) {
    const uint32_t add = export_of("add_ints");
    uint32_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(dll().call(add, {++i, 2}));
}

void PanelOfCalls(benchmark::State& state) {
    const uint32_t add = export_of("add_ints");
    for (auto _ : state)
        for (uint32_t i = 0; i < 110; ++i) benchmark::DoNotOptimize(dll().call(add, {i, 2}));
}

void HostFunctionCall(benchmark::State& state) {
    const uint32_t call_host = export_of("call_host");
    const uint32_t add = dll().host_function(
        "bench add", 2, [](EmulatedDll&, const uint32_t* args) { return args[0] + args[1]; });
    uint32_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(dll().call(call_host, {add, ++i, 2}));
}

void DoubleCall(benchmark::State& state) {
    const uint32_t x87 = export_of("x87_tiny_difference");
    for (auto _ : state) benchmark::DoNotOptimize(dll().call_returning_double(x87, {}));
}

void SumBytes(benchmark::State& state) {
    EmulatedDll& d = dll(static_cast<uint64_t>(state.range(0)));
    const uint32_t sum = d.export_address("sum_bytes").value();
    const uint32_t buffer = d.allocate(0x10000);
    for (auto _ : state) benchmark::DoNotOptimize(d.call(sum, {buffer, 0x10000}));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 0x10000);
}

void Load(benchmark::State& state) {
    for (auto _ : state) EmulatedDll loaded(kFixture, {});
}

// The Windows module itself, with its 52 MB of bitmaps left in the file.
void LoadModule(benchmark::State& state) {
    if (!std::filesystem::exists(ORRIN_WIN32_MODULE_PATH)) {
        state.SkipWithError("the Windows module is not built");
        return;
    }
    for (auto _ : state) EmulatedDll loaded(ORRIN_WIN32_MODULE_PATH, {});
}

BENCHMARK(EmptyCall)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PanelOfCalls)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(HostFunctionCall)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(DoubleCall)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(SumBytes)
    ->Arg(50'000'000)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(LoadModule)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return orrin::bench::run_and_report(
        argc, argv,
        {{"110 empty calls into the DLL (a panel update)", "PanelOfCalls", "", 0.002},
         {"loading the Windows module", "LoadModule", "", 0.1}});
}
