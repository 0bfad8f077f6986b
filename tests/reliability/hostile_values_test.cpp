// Every gauge of the table driven with the values a simulator can hand it at
// its worst: NaN, infinities, the ends of the double range, denormals, any
// 32-bit pattern in an integer token, a calendar clock far from today, and
// clicks on every corner of every mouse area. Nothing may crash, and no text
// may run past its element's buffer; the sanitizer build turns any undefined
// behaviour on the way into a failure.
#include "hostile_values.h"

#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "element_sources.h"
#include "host_fixture.h"
#include "module_probe.h"
#include "shared_services.h"
#include "simulator_variables.h"

namespace orrin::test {
namespace {

using host::ElementView;
using host::MouseButton;

class HostileValues : public HostTest {
   protected:
    void SetUp() override {
        HostTest::SetUp();
        probe_ = std::make_unique<ModuleProbe>(host());
        for (GAUGEHDR* g : host().gauges()) gauges_.push_back(g);
        // Which tokens each gauge reads: its elements' sources, and what its
        // callbacks and handlers look up, gathered over a first round.
        set_all_tokens(HostileValue::float64(0.0));
        round(ClickSweep::full);
        set_all_tokens(HostileValue::float64(kBusVolts));
        round(ClickSweep::full);
    }
    void TearDown() override {
        probe_.reset();
        HostTest::TearDown();
    }

    enum class ClickSweep { none, centres, full };

    void set_token(uint32_t id, const HostileValue& v) { v.apply(host().tokens(), id); }

    void set_all_tokens(const HostileValue& v) {
        for (uint32_t id : all_tokens_) set_token(id, v);
    }

    void update_gauge(GAUGEHDR* g) {
        probe_->forget_looked_up();
        host().update(g);
        std::set<uint32_t>& reads = reads_[g];
        reads.insert(probe_->looked_up().begin(), probe_->looked_up().end());
        for (const ElementView& view : host().elements(g)) {
            host::for_each_source(*view.element,
                                  [&reads](const MODULE_VAR& source) { reads.insert(source.id); });
            if (view.element->kind != ORRIN_ELEMENT_STRING) continue;
            const auto& s = *reinterpret_cast<const StringElement*>(view.element);
            EXPECT_LE(view.text->size(), s.max_chars) << g->name << " element " << view.index;
        }
        all_tokens_.insert(reads.begin(), reads.end());
    }

    void click_gauge(GAUGEHDR* g, ClickSweep sweep) {
        if (sweep == ClickSweep::none) return;
        probe_->forget_looked_up();
        const host::MouseLayout layout = host().mouse_layout(g);
        for (const host::ClickArea& area : layout.areas) {
            const auto& b = area.box;
            const int32_t right = b.x + (b.width > 0 ? b.width - 1 : 0);
            const int32_t bottom = b.y + (b.height > 0 ? b.height - 1 : 0);
            const int32_t points[][2] = {{b.x + b.width / 2, b.y + b.height / 2},
                                         {b.x, b.y},
                                         {right, b.y},
                                         {b.x, bottom},
                                         {right, bottom}};
            const std::size_t count = sweep == ClickSweep::full ? 5 : 1;
            for (std::size_t i = 0; i < count; ++i) {
                for (MouseButton button : {MouseButton::left, MouseButton::right})
                    host().click(g, points[i][0], points[i][1], button);
            }
            // The simulator may also pass every flag the area asks for at once.
            if (sweep == ClickSweep::full && area.handler != nullptr)
                probe_->call_handler(area.handler, points[0][0], points[0][1], area.mouse_flags);
        }
        reads_[g].insert(probe_->looked_up().begin(), probe_->looked_up().end());
        all_tokens_.insert(probe_->looked_up().begin(), probe_->looked_up().end());
        host().take_events();
        host().take_window_changes();
    }

    // Two updates (timers see a second pass), clicks, and one more update.
    void round(ClickSweep sweep) {
        for (GAUGEHDR* g : gauges_) update_gauge(g);
        for (GAUGEHDR* g : gauges_) update_gauge(g);
        for (GAUGEHDR* g : gauges_) click_gauge(g, sweep);
        for (GAUGEHDR* g : gauges_) update_gauge(g);
    }

    void expect_no_text_faults() {
        for (const std::string& fault : probe_->text_faults()) ADD_FAILURE() << fault;
    }

    static constexpr double kBusVolts = 28.0;

    std::unique_ptr<ModuleProbe> probe_;
    std::vector<GAUGEHDR*> gauges_;
    std::map<GAUGEHDR*, std::set<uint32_t>> reads_;
    std::set<uint32_t> all_tokens_;
};

TEST_F(HostileValues, EveryGaugeReadsTokens) {
    // The discovery of the first rounds is what the other cases stand on.
    EXPECT_GT(all_tokens_.size(), 50u);
    EXPECT_TRUE(all_tokens_.count(ORRIN_TOKEN_MAIN_BUS_VOLTS) &&
                all_tokens_.count(ORRIN_TOKEN_AVIONICS_BUS_VOLTS))
        << "bus readings";
    expect_no_text_faults();
}

// Every token a gauge reads, as an element's source or by lookup, is a row
// of the table of the simulator's numbers.
TEST_F(HostileValues, TheTableNamesEveryTokenTheGaugesRead) {
    for (uint32_t id : all_tokens_) {
        if (id != 0) {
            EXPECT_NE(find_token_variable(id), nullptr) << "token " << id << " has no row";
        }
    }
}

TEST_F(HostileValues, EveryTokenAtOnceAtEveryClock) {
    for (int64_t clock : hostile_clock_seconds()) {
        host().set_clock(clock);
        for (const HostileValue& v : hostile_token_values()) {
            SCOPED_TRACE(v.describe() + " at clock " + std::to_string(clock));
            set_all_tokens(v);
            round(ClickSweep::full);
        }
    }
    expect_no_text_faults();
}

TEST_F(HostileValues, OneTokenAtATimeOnAPoweredPanel) {
    // Bus volts everywhere powers the panel, so the displays that only show
    // when powered meet each hostile value in turn.
    const HostileValue powered = HostileValue::float64(kBusVolts);
    const std::set<uint32_t> tokens = all_tokens_;
    for (uint32_t id : tokens) {
        std::vector<GAUGEHDR*> readers;
        for (GAUGEHDR* g : gauges_)
            if (reads_[g].count(id)) readers.push_back(g);
        for (const HostileValue& v : hostile_token_values()) {
            SCOPED_TRACE("token " + std::to_string(id) + " = " + v.describe());
            set_all_tokens(powered);
            set_token(id, v);
            for (GAUGEHDR* g : readers) update_gauge(g);
            for (GAUGEHDR* g : readers) click_gauge(g, ClickSweep::centres);
            for (GAUGEHDR* g : readers) update_gauge(g);
        }
    }
    expect_no_text_faults();
}

TEST_F(HostileValues, NamedVariablesWrittenByOtherModules) {
    // Any module may write a 32-bit pattern into a variable it finds by name,
    // ours included.
    const char* const names[] = {named::kNavcom1On,           named::kNavcom2On,
                                 named::kOtherNav1On,         named::kOtherNav2On,
                                 named::kAdfReceiverOn,       named::kAutopilotVerticalMode,
                                 named::kAltitudeAlerterArmed};
    set_all_tokens(HostileValue::float64(kBusVolts));
    for (const char* name : names) {
        for (uint32_t bits : {0x80000000u, 0x7fffffffu, 0xffffffffu, 2u, 0x99999999u, 0x100u}) {
            SCOPED_TRACE(std::string(name) + " = " + std::to_string(bits));
            host().named().set(name, static_cast<int32_t>(bits));
            round(ClickSweep::full);
        }
        host().named().set(name, 1);
    }
    expect_no_text_faults();
}

TEST_F(HostileValues, RandomMixesOfHostileAndOrdinaryValues) {
    std::mt19937 random(20261215);
    const std::vector<HostileValue> values = hostile_and_ordinary_values();
    const std::vector<int64_t>& clocks = hostile_clock_seconds();
    for (int pass = 0; pass < 2000; ++pass) {
        for (uint32_t id : all_tokens_) set_token(id, values[random() % values.size()]);
        host().set_clock(clocks[random() % clocks.size()]);
        round(pass % 10 == 0 ? ClickSweep::full : ClickSweep::centres);
    }
    expect_no_text_faults();
}

}  // namespace
}  // namespace orrin::test
