/*
 * Turns scenario text into one keyframe track per token plus a list of notes, then works out token
 * values for a given time. parse checks and stores the lines in time order, and value_at and
 * note_at rely on that order when they search. apply and apply_changes ask value_at for each
 * track's value and write it through set_token, which picks the token's number type. Playback
 * keeps no state, so the caller supplies the times, including the previous one for apply_changes.
 */
#include "scenario_player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>

#include "words.h"

namespace orrin::host {
namespace {

constexpr double kFullCircleDeg = 360.0;

// Reads one scenario line at a time, naming the line in every error. Words
// and numbers go by the host's one set of rules (words.h); their errors name
// the field: "value: 'nan' is not a finite number".
class LineReader {
   public:
    // Keeps a reference to the file name, so the string must outlive the reader.
    LineReader(const std::string& file_name, int line) : file_name_(file_name), line_(line) {}

    [[noreturn]] void fail(const std::string& message) const {
        throw ScenarioError(file_name_, line_, message);
    }

    double seconds(const std::string& word) const {
        const double value = field("time", [&] { return read_finite(word); });
        if (value < 0.0) fail("time " + word + " lies before the start of the flight");
        return value;
    }

    double value(const std::string& word) const {
        return field("value", [&] { return read_finite(word); });
    }

    // A 32-bit integer: signed decimal, or any 32-bit pattern.
    long long int32_bits(const std::string& word) const {
        // The range covers both readings of 32 bits, so -1 and 4294967295 are both accepted and
        // set_token stores the same bits for them.
        return field("value", [&] { return read_whole(word, INT32_MIN, 0xffffffffLL); });
    }

    uint32_t token(const std::string& word) const {
        return static_cast<uint32_t>(
            field("token", [&] { return read_whole(word, 0, 0xffffffffLL); }));
    }

    LineWords words(const std::string& line, std::size_t most = SIZE_MAX) const {
        return field("line", [&] { return split_words(line, most); });
    }

   private:
    // Runs one read and turns its WordError into a ScenarioError that carries the file, line and
    // field name. No return follows the catch because fail never returns.
    template <typename Read>
    auto field(const char* name, Read read) const -> decltype(read()) {
        try {
            return read();
        } catch (const WordError& e) {
            fail(std::string(name) + ": " + e.what());
        }
    }

    const std::string& file_name_;
    int line_;
};

double normalized_deg(double deg) {
    // fmod keeps the sign of its input, so -30 stays -30 here and needs the added circle to become
    // 330.
    double d = std::fmod(deg, kFullCircleDeg);
    if (d < 0.0) d += kFullCircleDeg;
    return d;
}

// The signed turn from a to b the shorter way round, in (-180, 180].
double shorter_turn_deg(double from_deg, double to_deg) {
    // From 350 to 10 the difference of -340 becomes a turn of 20; from 10 to 350 it is 340, which
    // becomes -20. Exactly half a circle stays positive.
    double turn = normalized_deg(to_deg - from_deg);
    if (turn > kFullCircleDeg / 2) turn -= kFullCircleDeg;
    return turn;
}

void set_token(TokenStore& tokens, const ScenarioTrack& track, double value) {
    // Going through 64 bits and a mask keeps values above INT32_MAX: 4294967295 becomes the
    // pattern 0xffffffff, stored as -1. A direct cast from double to int32_t would be undefined
    // for it.
    if (track.is_int32)
        tokens.set_int32(track.token, static_cast<int32_t>(static_cast<uint32_t>(
                                          static_cast<int64_t>(value) & 0xffffffffLL)));
    else
        tokens.set_float64(track.token, value);
}

}  // namespace

Scenario Scenario::parse(std::istream& text, const std::string& file_name) {
    Scenario scenario;
    std::map<uint32_t, std::size_t> track_of_token;
    double last_time_s = 0.0;
    std::string raw;
    for (int line = 1; std::getline(text, raw); ++line) {
        const LineReader reader(file_name, line);
        // at SECONDS COMMAND, then a note's text or the command's words.
        const LineWords words = reader.words(raw, 3);
        const std::vector<std::string>& w = words.words;
        if (w.empty()) continue;
        if (w[0] != "at" || w.size() < 3)
            reader.fail("expected 'at SECONDS token|token-int|ramp|turn|note ...'");
        const double time_s = reader.seconds(w[1]);
        // Equal times are allowed, so several tokens can change at one moment. Refusing earlier
        // times is what keeps each track and the notes sorted.
        if (time_s < last_time_s) reader.fail("time " + w[1] + " goes back before the line above");
        last_time_s = time_s;
        scenario.duration_s_ = time_s;

        const std::string& command = w[2];
        if (command == "note") {
            if (words.rest.empty()) reader.fail("a note needs a text");
            scenario.notes_.push_back({time_s, words.rest});
            continue;
        }

        ScenarioShape shape = ScenarioShape::step;
        bool is_int32 = false;
        if (command == "token-int")
            is_int32 = true;
        else if (command == "ramp")
            shape = ScenarioShape::ramp;
        else if (command == "turn")
            shape = ScenarioShape::turn;
        else if (command != "token")
            reader.fail("unknown command '" + command + "'");
        // Split without a limit this time, so that a surplus word is counted and refused.
        const std::vector<std::string> args = reader.words(words.rest).words;
        if (args.size() != 2) reader.fail("'" + command + "' takes a token number and a value");

        const std::string& token_word = args[0];
        const uint32_t token = reader.token(token_word);
        double value =
            is_int32 ? static_cast<double>(reader.int32_bits(args[1])) : reader.value(args[1]);
        if (shape == ScenarioShape::turn) value = normalized_deg(value);

        // The map holds indexes, not pointers, because tracks_ may move its elements as it grows.
        // For a known token try_emplace leaves the old index alone.
        const auto [found, is_new] = track_of_token.try_emplace(token, scenario.tracks_.size());
        if (is_new)
            scenario.tracks_.push_back({.token = token, .is_int32 = is_int32, .keyframes = {}});
        ScenarioTrack& track = scenario.tracks_[found->second];
        // A token's first line fixes its type. Ramps and turns count as float64, so this also
        // refuses them on an integer token, whose keyframes are therefore all steps.
        if (track.is_int32 != is_int32)
            reader.fail("token " + token_word + " is " +
                        (track.is_int32 ? "an integer" : "a float64") +
                        " token on an earlier line");
        if (shape != ScenarioShape::step && track.keyframes.empty())
            reader.fail("'" + command + "' of token " + token_word +
                        " has no earlier value to start from");
        if (!track.keyframes.empty() && track.keyframes.back().time_s == time_s)
            reader.fail("token " + token_word + " already has a value at " + w[1] + " s");
        track.keyframes.push_back({.time_s = time_s, .shape = shape, .value = value});
    }
    return scenario;
}

Scenario Scenario::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw HostError("cannot open scenario " + file.string());
    return parse(in, file.string());
}

std::optional<double> Scenario::value_at(const ScenarioTrack& track, double time_s) {
    const auto& keys = track.keyframes;
    // Finds the first keyframe later than time_s, so one exactly at time_s already counts as
    // reached. The shape used is that of the keyframe being approached: with 100 at 0 s and a ramp
    // to 200 at 10 s, 4 s gives a fraction of 0.4 and the value 140. After the last keyframe its
    // value holds.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time_s,
                         [](double t, const ScenarioKeyframe& k) { return t < k.time_s; });
    if (next == keys.begin()) return std::nullopt;
    const ScenarioKeyframe& from = *(next - 1);
    if (next == keys.end() || next->shape == ScenarioShape::step) return from.value;
    const double fraction = (time_s - from.time_s) / (next->time_s - from.time_s);
    if (next->shape == ScenarioShape::ramp)
        return from.value + fraction * (next->value - from.value);
    return normalized_deg(from.value + fraction * shorter_turn_deg(from.value, next->value));
}

void Scenario::apply(double time_s, TokenStore& tokens) const {
    for (const ScenarioTrack& track : tracks_)
        if (const auto value = value_at(track, time_s)) set_token(tokens, track, *value);
}

void Scenario::apply_changes(double from_s, double to_s, TokenStore& tokens) const {
    for (const ScenarioTrack& track : tracks_) {
        const auto value = value_at(track, to_s);
        // An absent value differs from any number, so a track that starts between the two times is
        // written. A value that changes and returns within the interval is not noticed, since only
        // its two ends are compared.
        if (value && value != value_at(track, from_s)) set_token(tokens, track, *value);
    }
}

// The view points into notes_, so it must not outlive the scenario. Of several notes at one time
// the last one read wins.
std::string_view Scenario::note_at(double time_s) const {
    std::string_view text;
    for (const ScenarioNote& note : notes_) {
        if (note.time_s > time_s) break;
        text = note.text;
    }
    return text;
}

}  // namespace orrin::host
