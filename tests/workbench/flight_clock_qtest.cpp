// The workbench's flight clock: the first flight of an aircraft, a flight
// played, paused and scrubbed, the pilot's own token kept until the flight
// moves it, and a flight that cannot be read leaving the one before.
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <fstream>
#include <limits>

#include "flight_clock.h"
#include "host_error.h"

using orrin::host::TokenStore;
using orrin::workbench::FlightClock;

namespace {

// Drives a FlightClock with small flight files written to a temporary folder and reads the outcome
// from the clock and from the TokenStore passed to it. Loading a flight writes its values at time
// 0 and leaves the clock paused; advance and seek then move the time and the tokens together. Most
// expected numbers follow from kFlight, whose ramp gives 10 knots per second.
constexpr uint32_t kAirspeed = 61;  // knots
constexpr uint32_t kAltitude = 74;  // feet

// The folder is made first because a file stream creates none. The stream is a temporary, closed
// at the end of its statement, so the text is on file before a clock loads it.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Airspeed ramps from 0 to 100 kt over 10 s; the altitude steps at 5 s.
const char* kFlight =
    "at 0 token 61 0\n"
    "at 0 token 74 500\n"
    "at 0 note Take-off run\n"
    "at 5 token 74 600\n"
    "at 5 note Rotate\n"
    "at 10 ramp 61 100\n";

}  // namespace

class FlightClockTest : public QObject {
    Q_OBJECT
   private slots:
    void first_flight_by_name();
    void plays_pauses_and_stops_at_the_end();
    // Qt Test pairs this slot with seek by the _data suffix and runs seek once for each row added
    // here.
    void seek_data();
    void seek();
    void pilots_token_stays_until_the_flight_moves_it();
    void unreadable_flight_keeps_the_one_before();
};

void FlightClockTest::first_flight_by_name() {
    QTemporaryDir dir;
    const std::filesystem::path aircraft = dir.path().toStdString();
    // The aircraft has no flights folder yet, which must give an empty result and not an error.
    QCOMPARE(FlightClock::first_flight(aircraft), std::nullopt);
    write(aircraft / "flights" / "b_circuit.flight", kFlight);
    write(aircraft / "flights" / "a_ils.flight", kFlight);
    // Sorts ahead of both flights, so it would win if the extension were not looked at. The b
    // flight is written before the a flight so that order of creation cannot give the right answer
    // by chance.
    write(aircraft / "flights" / "0_notes.txt", "not a flight\n");
    QCOMPARE(FlightClock::first_flight(aircraft),
             std::optional(aircraft / "flights" / "a_ils.flight"));
}

void FlightClockTest::plays_pauses_and_stops_at_the_end() {
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "f.flight";
    write(file, kFlight);
    TokenStore tokens;
    FlightClock clock;
    clock.set_playing(true);
    QVERIFY(!clock.playing());  // nothing to play yet

    clock.load(file, tokens);
    QVERIFY(clock.loaded() && !clock.playing());
    QCOMPARE(clock.duration_s(), 10.0);
    QCOMPARE(tokens.number(kAltitude), 500.0);
    QCOMPARE(clock.note(), std::string("Take-off run"));

    clock.advance(3.0, tokens);  // paused: nothing moves
    QCOMPARE(clock.time_s(), 0.0);
    clock.set_playing(true);
    // At 6 s the ramp stands at 100 * 6 / 10 = 60 knots, and the step and the note at 5 s have
    // both been passed.
    clock.advance(6.0, tokens);
    QCOMPARE(clock.time_s(), 6.0);
    QCOMPARE(tokens.number(kAirspeed), 60.0);
    QCOMPARE(tokens.number(kAltitude), 600.0);
    QCOMPARE(clock.note(), std::string("Rotate"));
    // 6 + 30 would be 36 s; the time is held at the flight's end, 10 s, and playing turns itself
    // off.
    clock.advance(30.0, tokens);
    QCOMPARE(clock.time_s(), 10.0);
    QVERIFY(!clock.playing());
}

void FlightClockTest::seek_data() {
    QTest::addColumn<double>("to_s");
    QTest::addColumn<double>("time_s");
    QTest::addColumn<double>("airspeed");
    QTest::newRow("within the flight") << 2.5 << 2.5 << 25.0;
    QTest::newRow("before its start") << -4.0 << 0.0 << 0.0;
    QTest::newRow("past its end") << 99.0 << 10.0 << 100.0;
    // Comparisons with NaN are false, so it can slip through a plain range check; it must end as
    // time 0 and not become the clock's time.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0 << 0.0;
}

void FlightClockTest::seek() {
    QFETCH(double, to_s);
    QFETCH(double, time_s);
    QFETCH(double, airspeed);
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "f.flight";
    write(file, kFlight);
    TokenStore tokens;
    FlightClock clock;
    clock.load(file, tokens);
    // Starts from 7 s, where the airspeed is 70, so rows with an earlier target also show that
    // tokens go back: at 2.5 s it must read 25.
    clock.seek(7.0, tokens);
    clock.seek(to_s, tokens);
    QCOMPARE(clock.time_s(), time_s);
    QCOMPARE(tokens.number(kAirspeed), airspeed);
}

void FlightClockTest::pilots_token_stays_until_the_flight_moves_it() {
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "f.flight";
    write(file, kFlight);
    TokenStore tokens;
    FlightClock clock;
    clock.load(file, tokens);
    clock.set_playing(true);
    // Has to come after load, which writes 500 to this token.
    tokens.set_float64(kAltitude, 1234.0);  // set by hand
    // Nothing in the flight changes the altitude between 0 and 5 s, so the value set by hand
    // survives. The next advance reaches 2 + 4 = 6 s, crosses the step and brings 600.
    clock.advance(2.0, tokens);
    QCOMPARE(tokens.number(kAltitude), 1234.0);
    clock.advance(4.0, tokens);  // past the flight's own step at 5 s
    QCOMPARE(tokens.number(kAltitude), 600.0);
}

void FlightClockTest::unreadable_flight_keeps_the_one_before() {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    write(folder / "good.flight", kFlight);
    write(folder / "bad.flight", "at 0 ramp 61 100\n");  // a ramp from nothing
    TokenStore tokens;
    FlightClock clock;
    clock.load(folder / "good.flight", tokens);
    // A time other than 0 is needed: had a failed load reset the clock, the check for 4.0 below
    // would show it.
    clock.seek(4.0, tokens);
    QVERIFY_THROWS_EXCEPTION(orrin::host::HostError, clock.load(folder / "bad.flight", tokens));
    QVERIFY_THROWS_EXCEPTION(orrin::host::HostError, clock.load(folder / "none.flight", tokens));
    QCOMPARE(clock.file(), folder / "good.flight");
    QCOMPARE(clock.time_s(), 4.0);
    QCOMPARE(clock.duration_s(), 10.0);
}

// The class is defined in this source file, so the code moc generates for Q_OBJECT is included
// after it; without that include the program does not link.
QTEST_MAIN(FlightClockTest)
#include "flight_clock_qtest.moc"
