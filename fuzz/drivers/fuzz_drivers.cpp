/*
 * Turns fuzz input into work for a gauge panel in two ways: as a text script handed to the host's
 * runner, or as a byte stream decoded into small steps. The step driver is built for one host,
 * first surveying which tokens its gauges use, and can then run many inputs. Both ways reset the
 * tokens and the clock first and drop the queued events and window changes last, but do not reload
 * the gauges. Only the step driver reports anything, namely the text faults its probe gained
 * during the input.
 */
#include "fuzz_drivers.h"

#include <bit>
#include <cstring>
#include <set>
#include <sstream>

#include "element_sources.h"
#include "hostile_values.h"
#include "script_runner.h"
#include "simulator_variables.h"

namespace orrin::fuzz {
namespace {

// Reads the input front to back; past its end every read gives zeros.
class ByteReader {
   public:
    ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    template <typename T>
    T bits() {
        // Filled in input order and copied as it lies, so the number follows the machine's byte
        // order; bytes missing at the end are zero.
        unsigned char raw[sizeof(T)] = {};
        for (unsigned char& b : raw) b = byte();
        T value;
        std::memcpy(&value, raw, sizeof value);
        return value;
    }

   private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A clock reading of today, from which each input starts.
constexpr int64_t kStartClock = 1781481600;

// A step byte is taken modulo step_count, so with six steps 8 means set_hostile_token; reordering
// or adding steps changes what stored inputs do.
enum Step : uint8_t {
    set_float_token,
    set_int_token,
    set_hostile_token,
    update_gauge,
    click_area,
    set_clock,
    step_count,
};

}  // namespace

void run_script_input(host::PanelHost& host, const uint8_t* data, std::size_t size) {
    // Each input starts from no tokens and today's clock, and leaves no
    // events behind (the module's own state carries over, as in a flight).
    host.tokens() = host::TokenStore{};
    host.set_clock(kStartClock);
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    try {
        host::run_script(host, script, "<fuzz>", out);
    } catch (const host::HostError&) {
        // A script the runner refuses is an answer, not a failure.
    }
    host.take_events();
    host.take_window_changes();
}

TokenDriver::TokenDriver(host::PanelHost& host) : host_(host), probe_(host) {
    gauges_ = host_.gauges();
    // The tokens each gauge reads: its elements' sources and what its
    // callbacks and handlers look up, on an unpowered and a powered panel.
    std::set<uint32_t> ids;
    // Two passes, because a gauge may look some tokens up only under power: what the first pass
    // finds is set to 28 before the second.
    for (double volts : {0.0, 28.0}) {
        for (uint32_t id : ids) host_.tokens().set_float64(id, volts);
        // The bus tokens are set by name, since ids is still empty in the first pass.
        for (uint32_t id : {ORRIN_TOKEN_MAIN_BUS_VOLTS, ORRIN_TOKEN_AVIONICS_BUS_VOLTS})
            host_.tokens().set_float64(id, volts);
        for (GAUGEHDR* g : gauges_) {
            host_.update(g);
            for (const host::ElementView& view : host_.elements(g))
                host::for_each_source(*view.element,
                                      [&ids](const MODULE_VAR& source) { ids.insert(source.id); });
            for (const host::ClickArea& area : host_.mouse_layout(g).areas)
                host_.click(g, area.box.x + area.box.width / 2, area.box.y + area.box.height / 2,
                            host::MouseButton::left);
        }
        ids.insert(probe_.looked_up().begin(), probe_.looked_up().end());
    }
    ids.erase(0);
    // The set gives ascending ids without duplicates, so an index byte picks the same token
    // whenever the same ids were found.
    tokens_.assign(ids.begin(), ids.end());
    host_.take_events();
    host_.take_window_changes();
}

void TokenDriver::update_all() {
    for (GAUGEHDR* g : gauges_) host_.update(g);
}

std::vector<std::string> TokenDriver::run(const uint8_t* data, std::size_t size) {
    host_.tokens() = host::TokenStore{};
    host_.set_clock(kStartClock);
    // The probe's faults pile up over inputs; this count marks where the new ones begin.
    const std::size_t faults_before = probe_.text_faults().size();
    ByteReader in(data, size);
    const std::vector<test::HostileValue>& hostile = test::hostile_token_values();
    while (!in.done()) {
        const uint8_t step = in.byte() % step_count;
        switch (step) {
            case set_float_token: {
                const uint32_t id = tokens_[in.byte() % tokens_.size()];
                host_.tokens().set_float64(id, std::bit_cast<double>(in.bits<uint64_t>()));
                break;
            }
            case set_int_token: {
                const uint32_t id = tokens_[in.byte() % tokens_.size()];
                host_.tokens().set_int32(id, in.bits<int32_t>());
                break;
            }
            case set_hostile_token: {
                const uint32_t id = tokens_[in.byte() % tokens_.size()];
                hostile[in.byte() % hostile.size()].apply(host_.tokens(), id);
                break;
            }
            case update_gauge:
                host_.update(gauges_[in.byte() % gauges_.size()]);
                break;
            case click_area: {
                GAUGEHDR* g = gauges_[in.byte() % gauges_.size()];
                const auto& areas = host_.mouse_layout(g).areas;
                // Both bytes are read before the empty check, so a gauge without areas uses up as
                // much input as one with them.
                const uint8_t which = in.byte();
                const uint8_t where = in.byte();
                if (areas.empty()) break;
                const host::ClickArea& area = areas[which % areas.size()];
                // The centre, or a point of the box picked by the byte.
                const int32_t dx =
                    where == 0 ? area.box.width / 2 : (where & 0x0f) * area.box.width / 15;
                const int32_t dy =
                    where == 0 ? area.box.height / 2 : (where >> 4) * area.box.height / 15;
                // A nibble of 15 gives the full width, one past the box: in a box 30 wide it is
                // 30, brought back to 29.
                const int32_t x = area.box.x + (dx < area.box.width ? dx : area.box.width - 1);
                const int32_t y = area.box.y + (dy < area.box.height ? dy : area.box.height - 1);
                // The top bit also counts in the choice of area: with 3 areas, 0x81 is a right
                // click on area 0.
                host_.click(g, x, y,
                            (which & 0x80) ? host::MouseButton::right : host::MouseButton::left);
                break;
            }
            case set_clock:
                host_.set_clock(in.bits<int64_t>());
                break;
            default:
                break;
        }
    }
    // Settings made after a gauge's last update step still reach it here.
    update_all();
    host_.take_events();
    host_.take_window_changes();
    const auto& faults = probe_.text_faults();
    return std::vector<std::string>(faults.begin() + static_cast<std::ptrdiff_t>(faults_before),
                                    faults.end());
}

}  // namespace orrin::fuzz
