// The 32-bit DLL loader and CPU emulator, through a small DLL of our own
// (tests/pe_fixtures/loader_checks.cpp) that reports how it was loaded.
#include "emulated_dll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using orrin::host::EmulatedDll;
using orrin::host::GuestFault;
using orrin::host::HostError;
using orrin::host::X87Precision;

// When the directory macro is empty this gives a bare relative name, so tests check the macro
// before they rely on the file.
std::filesystem::path fixture(const char* name) {
    return std::filesystem::path(ORRIN_PE_FIXTURE_DIR) / name;
}

// Without the Windows builds there are no fixtures, and the test says it is
// skipped; with them a fixture that is missing fails it.
#define REQUIRE_FIXTURE(path)                                                              \
    if (std::string_view(ORRIN_PE_FIXTURE_DIR).empty()) GTEST_SKIP() << "no Windows builds"; \
    ASSERT_TRUE(std::filesystem::exists(path)) << (path) << " is not built"

// A missing name fails the test without ending it: googletest's fatal checks need a function
// returning void, and this one returns an address. The caller goes on with 0, so look for the "no
// export" message first when a later check fails too.
uint32_t export_of(const EmulatedDll& dll, const char* name) {
    const std::optional<uint32_t> address = dll.export_address(name);
    if (!address) ADD_FAILURE() << "no export " << name;
    return address.value_or(0);
}

// Looks the name up afresh each time and passes every argument as a 32-bit word, so a signed value
// has to be cast to uint32_t on the way in and back from the result.
uint32_t call(EmulatedDll& dll, const char* name, std::initializer_list<uint32_t> args = {}) {
    return dll.call(export_of(dll, name), args);
}

// Skipping or failing fatally in SetUp keeps the test body from running, so the tests below can
// load the DLL without checking for it again.
class LoaderChecks : public ::testing::Test {
   protected:
    void SetUp() override { REQUIRE_FIXTURE(fixture("loader_checks.dll")); }
    // Each call builds a separate instance, so memory, hooks and options are not carried from one
    // test to the next. The unique_ptr lets a test choose when the DLL is destroyed, which the
    // detach test depends on.
    std::unique_ptr<EmulatedDll> load(EmulatedDll::Options options = {}) {
        return std::make_unique<EmulatedDll>(fixture("loader_checks.dll"), options);
    }
};

TEST_F(LoaderChecks, RunsTheSameAtItsPreferredBaseAndMovedElsewhere) {
    const auto preferred = load();
    EmulatedDll::Options moved_options;
    moved_options.load_base = 0x20000000;
    const auto moved = load(moved_options);
    // If the preferred base were 0x20000000 as well, the second load would need no relocation and
    // the comparison would prove nothing.
    EXPECT_NE(preferred->image_base(), 0x20000000u);
    EXPECT_EQ(moved->image_base(), 0x20000000u);
    for (EmulatedDll* dll : {preferred.get(), moved.get()}) {
        SCOPED_TRACE(dll->image_base());
        // The TLS callback ran first, then the entry point.
        EXPECT_EQ(call(*dll, "startup_order"), 12u);
        EXPECT_EQ(call(*dll, "add_ints", {40, 2}), 42u);
        // -7 goes in as 0xFFFFFFF9; adding 5 gives 0xFFFFFFFE, which read as signed is -2.
        EXPECT_EQ(static_cast<int32_t>(call(*dll, "add_ints", {5, static_cast<uint32_t>(-7)})), -2);
        // A pointer stored in data, relocated with the image.
        EXPECT_EQ(call(*dll, "read_through_pointer"), 42u);
        // Exports keep their distance from the image base, so the two loads may differ in absolute
        // addresses but not in offsets.
        EXPECT_EQ(export_of(*dll, "add_ints") - dll->image_base(),
                  export_of(*preferred, "add_ints") - preferred->image_base());
    }
}

TEST_F(LoaderChecks, AnExportItLacksIsNothing) {
    const auto dll = load();
    EXPECT_FALSE(dll->export_address("no_such_export"));
    EXPECT_FALSE(dll->export_address(""));
    // A prefix of the real name add_ints: the lookup has to match the whole name, not its
    // beginning.
    EXPECT_FALSE(dll->export_address("add_int"));
}

TEST_F(LoaderChecks, TheEntryPointHearsDetachWhenTheDllGoes) {
    // Declared outside the block because the hook writes to it while the DLL is being destroyed at
    // the closing brace; it has to outlive the DLL.
    uint32_t steps_at_detach = 0;
    {
        const auto dll = load();
        // Registers a host lambda taking one argument word and returns an address that guest code
        // can call, so it can be handed to the DLL like an ordinary function pointer.
        const uint32_t hook =
            dll->host_function("detach hook", 1, [&](EmulatedDll&, const uint32_t* args) {
                steps_at_detach = args[0];
                return 0u;
            });
        call(*dll, "set_detach_hook", {hook});
        EXPECT_EQ(steps_at_detach, 0u);
    }
    // The hook receives the same 12 that startup_order reports after loading, so the start-up
    // record is still intact when detach runs.
    EXPECT_EQ(steps_at_detach, 12u);
}

TEST_F(LoaderChecks, TheClockImportCountsFrom1601In64Bits) {
    struct Case {
        int64_t unix_seconds;
        uint64_t file_time;
    };
    // A FILETIME counts 100 ns ticks, so the expected value is (unix_seconds + 11644473600) *
    // 10000000. For 2147483600 that is 13791957200 * 10000000 = 137919572000000000.
    const Case cases[] = {
        {0, 116444736000000000ull},
        {2147483600, 137919572000000000ull},
        {2147483700, 137919573000000000ull},  // past 2^31 seconds
        {4102444800, 157469184000000000ull},  // 2100-01-01
        {-11644473600, 0},                    // 1601-01-01
        // Beyond what a FILETIME holds: the nearest it can say.
        {std::numeric_limits<int64_t>::min(), 0},
        {std::numeric_limits<int64_t>::max(), std::numeric_limits<uint64_t>::max()},
    };
    int64_t now = 0;
    EmulatedDll::Options options;
    // The clock captures now by reference and is asked at each read, so one loaded DLL serves
    // every case just by changing the variable.
    options.unix_seconds = [&] { return now; };
    const auto dll = load(options);
    // The DLL writes its result through a guest address, so the eight bytes have to lie in its own
    // memory and be copied out with read.
    const uint32_t out = dll->allocate(8);
    for (const Case& c : cases) {
        now = c.unix_seconds;
        call(*dll, "read_clock", {out});
        uint64_t file_time = 0;
        dll->read(out, &file_time, 8);
        EXPECT_EQ(file_time, c.file_time) << c.unix_seconds;
    }
}

TEST_F(LoaderChecks, ABadPointerHandedToAnImportFaultsNamingTheImportAndItsCaller) {
    const auto dll = load();
    try {
        // Address 0 is passed as the output pointer, so the fault arises inside the host's
        // implementation of the import, not in the DLL's code. The message must still lead back to
        // the guest caller.
        call(*dll, "read_clock", {0});
        FAIL() << "no fault";
    } catch (const GuestFault& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("at 0x00000000"), std::string::npos) << message;
        EXPECT_NE(
            message.find("in host function KERNEL32.dll!GetSystemTimeAsFileTime called from "),
            std::string::npos)
            << message;
        // Optimised, read_clock jumps to the import, which returns straight to the host.
        EXPECT_TRUE(message.find("(read_clock+0x") != std::string::npos ||
                    message.find("(the host's return path)") != std::string::npos)
            << message;
    }
    // The fault must leave the emulator able to take the next call.
    EXPECT_EQ(call(*dll, "add_ints", {1, 2}), 3u);
}

TEST_F(LoaderChecks, TheRealClockIsTodayWhenNoneIsGiven) {
    const auto dll = load();
    const uint32_t out = dll->allocate(8);
    call(*dll, "read_clock", {out});
    uint64_t file_time = 0;
    dll->read(out, &file_time, 8);
    // Ticks to seconds, then from 1601 to 1970. The five seconds of tolerance below cover the time
    // between the two clock readings.
    const int64_t unix_seconds = static_cast<int64_t>(file_time / 10000000) - 11644473600;
    EXPECT_NEAR(static_cast<double>(unix_seconds), static_cast<double>(std::time(nullptr)), 5.0);
}

// Computes (1 + 1e-10) - 1, whose result shows how many bits the intermediate sum kept. In single
// precision the step above 1 is 2^-23, about 1.2e-7, so the small term vanishes and the result is
// 0. Double and extended keep it, rounded to steps of 2^-52 and 2^-63.
TEST_F(LoaderChecks, X87ResultsFollowThePrecisionControlAndSseResultsDoNot) {
    // volatile makes the compiler read the values at run time instead of folding the sum while
    // compiling.
    volatile double one = 1.0;
    volatile double tiny = 1e-10;
    const double at_double = (one + tiny) - one;
    // Works out the extended result without using extended arithmetic: scale by 2^63, round to a
    // whole number, scale back. 1e-10 * 2^63 is about 9.2e8, well within what a double holds
    // exactly.
    const double at_extended = std::ldexp(std::nearbyint(std::ldexp(double{tiny}, 63)), -63);
    struct Case {
        X87Precision precision;
        double x87;
    };
    for (const Case& c : {Case{X87Precision::single, 0.0}, Case{X87Precision::double_, at_double},
                          Case{X87Precision::extended, at_extended}}) {
        SCOPED_TRACE(static_cast<int>(c.precision));
        EmulatedDll::Options options;
        options.precision = c.precision;
        const auto dll = load(options);
        // The second round shows that neither call disturbs the other: the x87 result must be the
        // same after SSE code has run.
        for (int repeat = 0; repeat < 2; ++repeat) {
            EXPECT_EQ(dll->call_returning_double(export_of(*dll, "x87_tiny_difference"), {}),
                      c.x87);
            EXPECT_EQ(dll->call_returning_double(export_of(*dll, "sse_tiny_difference"), {}),
                      at_double);
        }
    }
    // Were these two equal, the double and extended cases could not be told apart.
    EXPECT_NE(at_double, at_extended);
}

TEST_F(LoaderChecks, TheDllCallsHostFunctionsAndTheirErrorsReachTheCaller) {
    const auto dll = load();
    int calls = 0;
    const uint32_t add = dll->host_function("host add", 2, [&](EmulatedDll&, const uint32_t* args) {
        ++calls;
        return args[0] + args[1];
    });
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    const uint32_t refuse = dll->host_function(
        "host refusal", 2,
        [](EmulatedDll&, const uint32_t*) -> uint32_t { throw HostError("the host refuses"); });
    // The host returns 3 + 4 = 7 and the DLL gives back 71; further down 10 + 20 = 30 gives 301.
    // The result is not the host's bare value, so the DLL's code did resume after the host
    // function returned.
    EXPECT_EQ(call(*dll, "call_host", {add, 3, 4}), 71u);
    EXPECT_EQ(calls, 1);
    // The inner catch checks the text and rethrows, so the outer check can still confirm the type.
    // The exception has to cross the emulated frames unchanged.
    EXPECT_THROW(
        {
            try {
                call(*dll, "call_host", {refuse, 3, 4});
            } catch (const HostError& e) {
                EXPECT_STREQ(e.what(), "the host refuses");
                throw;
            }
        },
        HostError);
    // One stack serves every call: a host function may not call back in.
    const uint32_t reenter =
        dll->host_function("host reentry", 2, [](EmulatedDll& d, const uint32_t* args) {
            return d.call(d.export_address("add_ints").value(), {args[0], args[1]});
        });
    try {
        call(*dll, "call_host", {reenter, 3, 4});
        ADD_FAILURE() << "called back in";
    } catch (const HostError& e) {
        EXPECT_NE(std::string(e.what()).find("a host function called back into"), std::string::npos)
            << e.what();
    }
    // The stack was balanced by the stub's own return: the DLL goes on.
    EXPECT_EQ(call(*dll, "call_host", {add, 10, 20}), 301u);
}

TEST_F(LoaderChecks, FaultsNameWhatAndWhereAndLeaveTheDllUsable) {
    struct Case {
        const char* function;
        std::initializer_list<uint32_t> args;
        std::vector<std::string> message_parts;
    };
    // Addresses and offsets vary with the build, so each case lists only the fixed parts of the
    // message: the kind of fault, and the export it happened in.
    const Case cases[] = {
        {"write_null", {}, {"write to unmapped memory at 0x00000000", "EIP 0x", "(write_null+0x"}},
        {"write_own_code", {}, {"write to protected memory at ", "(write_own_code+0x"}},
        {"spin_forever", {}, {"ran past its budget of 100000 instructions", "(spin_forever+0x"}},
        {"run_invalid_instruction", {}, {"invalid instruction", "(run_invalid_instruction"}},
        {"divide", {1, 0}, {"divide error", "(divide+0x"}},
        {"halt", {}, {"stopped without returning (hlt)", "(halt+0x"}},
        // The stack ends in unmapped pages.
        {"recurse", {0}, {"write to unmapped memory at 0x", "(recurse+0x"}},
    };
    EmulatedDll::Options options;
    // Small enough that spin_forever ends quickly. add_ints still succeeds after it, so one call's
    // spent budget does not count against the next.
    options.instruction_budget = 100000;
    const auto dll = load(options);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        try {
            call(*dll, c.function, c.args);
            ADD_FAILURE() << "no fault";
        } catch (const GuestFault& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("loader_checks.dll: "), std::string::npos) << message;
            for (const std::string& part : c.message_parts)
                EXPECT_NE(message.find(part), std::string::npos) << message;
        }
        EXPECT_EQ(call(*dll, "add_ints", {1, 2}), 3u);
        // Checks the floating-point state after the fault as well: the two agree only while x87
        // code runs at double precision, which is also what the options give when none is chosen.
        EXPECT_EQ(dll->call_returning_double(export_of(*dll, "sse_tiny_difference"), {}),
                  dll->call_returning_double(export_of(*dll, "x87_tiny_difference"), {}));
    }
}

TEST_F(LoaderChecks, HostMemoryInsideTheDll) {
    const auto dll = load();
    const uint32_t a = dll->allocate(3);
    // The second argument is an alignment. With b at or above a + 3, the two blocks cannot overlap
    // even though b was moved up to a multiple of 64.
    const uint32_t b = dll->allocate(64, 64);
    EXPECT_EQ(b % 64, 0u);
    EXPECT_GE(b, a + 3);
    EXPECT_EQ(dll->read_u32(b), 0u);
    // Eleven bytes: six letters, the zero, then four more. The first read stops at the zero; the
    // second stops at its limit of 3 without needing a terminator.
    dll->write(b, "needle\0rest", 11);
    EXPECT_EQ(dll->read_string(b, 100), "needle");
    EXPECT_EQ(dll->read_string(b, 3), "nee");
    dll->write_u32(a, 0xDEADBEEF);
    EXPECT_EQ(dll->read_u32(a), 0xDEADBEEF);
    // The null page and bad requests are refused, not crashed on.
    EXPECT_THROW(dll->read_u32(0), GuestFault);
    // Address 8 is not null itself but lies on the same page, so small offsets from a null pointer
    // fault too.
    EXPECT_THROW(dll->write_u32(8, 1), GuestFault);
    // An alignment must be a power of two, and a request of almost 2 GiB cannot be met; both are
    // the host's mistakes, hence HostError and not GuestFault.
    EXPECT_THROW(dll->allocate(8, 3), HostError);
    EXPECT_THROW(dll->allocate(0x7FFFFFFF), HostError);
}

TEST_F(LoaderChecks, ResourcesByTypeIdAndLanguage) {
    const auto dll = load();
    struct Case {
        uint32_t type, id;
        uint16_t language;
        const char* data;  // nullptr: none
    };
    // Type, id and language must all match: 1036 is refused although the same resource exists in
    // two other languages. 0x10000A has 10 in its low 16 bits, so a lookup that cut the type to 16
    // bits would wrongly find "hello".
    const Case cases[] = {
        {10, 7, 1033, "hello"}, {10, 7, 1031, "hallo"}, {10, 7, 1036, nullptr},
        {10, 9, 1033, nullptr}, {2, 7, 1033, nullptr},  {0x10000A, 7, 1033, nullptr},
    };
    for (const Case& c : cases) {
        const auto data = dll->resource(c.type, c.id, c.language);
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.id) + "/" +
                     std::to_string(c.language));
        if (c.data == nullptr) {
            EXPECT_FALSE(data);
        } else {
            ASSERT_TRUE(data);
            EXPECT_EQ(std::string(data->begin(), data->end()), c.data);
        }
    }
}

// The bitmaps' section is read from the file as it is touched, by the DLL's
// own code or by the host, and holds the file's bytes either way.
TEST_F(LoaderChecks, TheResourceSectionReadsAsTheFileHoldsIt) {
    // Two instances, so that each starts with the section untouched: one is read first by the
    // host, the other first by the DLL's own code. Both load at the same base, so addresses taken
    // from one are valid in the other.
    const auto by_host = load();
    const auto by_dll = load();
    const uint32_t base = by_host->image_base();
    // The DOS header holds the offset of the PE headers at 0x3C.
    const uint32_t headers = base + by_host->read_u32(base + 0x3C);
    // Skips the 4-byte signature and 20-byte file header (24), then the 96 bytes of a PE32
    // optional header before its data directories, then two 8-byte entries to reach the resource
    // directory. Its size follows four bytes later.
    const uint32_t rva = by_host->read_u32(headers + 24 + 96 + 2 * 8);
    const uint32_t size = by_host->read_u32(headers + 24 + 96 + 2 * 8 + 4);
    ASSERT_GT(size, 1u << 20);
    std::vector<uint8_t> bytes(size);
    by_host->read(base + rva, bytes.data(), bytes.size());
    uint32_t sum = 0;
    for (uint8_t b : bytes) sum += b;
    // The section holds a resource of 2^20 'A' bytes, so a smaller sum would mean that pages were
    // read as zeros before the file's bytes reached them.
    EXPECT_GE(sum, uint32_t{'A'} << 20);
    EXPECT_EQ(call(*by_dll, "sum_bytes", {base + rva, size}), sum);
    const auto big = by_host->resource(10, 8, 1033);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->size(), 1u << 20);
    EXPECT_EQ(std::count(big->begin(), big->end(), 'A'), 1 << 20);
    // Past the end of the image the DLL faults, as anywhere unmapped.
    EXPECT_THROW(call(*by_dll, "sum_bytes", {base + rva + size, 0x10000}), GuestFault);
}

TEST(EmulatedDllLoad, RefusesImportsItCannotProvideNamingThem) {
    REQUIRE_FIXTURE(fixture("unknown_import.dll"));
    try {
        // The refusal comes from the constructor, so no half-loaded DLL is left for the caller to
        // handle.
        EmulatedDll dll(fixture("unknown_import.dll"), {});
        FAIL() << "loaded";
    } catch (const HostError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown_import.dll: "), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("KERNEL32.dll!Beep"), std::string::npos) << e.what();
    }
}

TEST(EmulatedDllLoad, RefusesADllWhoseEntryPointSaysFalse) {
    REQUIRE_FIXTURE(fixture("refuses_attach.dll"));
    try {
        // The entry point runs during construction, and its FALSE becomes a HostError there.
        EmulatedDll dll(fixture("refuses_attach.dll"), {});
        FAIL() << "loaded";
    } catch (const HostError& e) {
        EXPECT_NE(std::string(e.what()).find("refused DLL_PROCESS_ATTACH"), std::string::npos)
            << e.what();
    }
}

// Does not use REQUIRE_FIXTURE, so the negative cases run even without the Windows builds. A
// missing file and a directory must answer false rather than throw.
TEST(EmulatedDllLoad, TellsAWindowsDllFromALinuxModuleByItsFirstBytes) {
    EXPECT_FALSE(EmulatedDll::is_pe_file(ORRIN_FIXTURE_MODULE_PATH));
    EXPECT_FALSE(EmulatedDll::is_pe_file("/nonexistent/Orrin.gau"));
    EXPECT_FALSE(EmulatedDll::is_pe_file(std::filesystem::path(ORRIN_PE_FIXTURE_DIR)));
    if (!std::string_view(ORRIN_PE_FIXTURE_DIR).empty()) {
        EXPECT_TRUE(EmulatedDll::is_pe_file(fixture("loader_checks.dll")));
    }
}

TEST(X87Precision, NamesAndControlWords) {
    using orrin::host::parse_x87_precision;
    using orrin::host::x87_control_word;
    // The three words differ only in the precision-control bits 8 and 9: 00 for single, 10 for
    // double, 11 for extended. The low bits, 0x7F, mask every x87 exception, so an inexact result
    // does not trap.
    EXPECT_EQ(x87_control_word(*parse_x87_precision("single")), 0x007F);
    EXPECT_EQ(x87_control_word(*parse_x87_precision("double")), 0x027F);
    EXPECT_EQ(x87_control_word(*parse_x87_precision("extended")), 0x037F);
    // Names are matched with their case, and an unknown one gives nothing instead of a default.
    EXPECT_FALSE(parse_x87_precision("Double"));
    EXPECT_FALSE(parse_x87_precision(""));
}

}  // namespace
