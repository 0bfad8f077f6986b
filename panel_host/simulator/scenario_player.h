// scenario_player.h - flights written as keyframes of token variables over
// time (docs/scenario_format.md), and the player that, given a time, sets
// each token to its value at that time.
//
// The player is a pure function of time: the same time always gives the same
// tokens, so a front end may play, pause or scrub freely. Tokens the scenario
// does not name are left alone, and so is a token before its first keyframe.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "module_loader.h"
#include "token_store.h"

namespace orrin::host {

// A scenario line that cannot be read; what() names the file and the line.
class ScenarioError : public HostError {
   public:
    ScenarioError(const std::string& file_name, int line, const std::string& message)
        : HostError(file_name + ":" + std::to_string(line) + ": " + message), line_(line) {}
    int line() const { return line_; }

   private:
    int line_;
};

// How a token reaches a keyframe's value from the keyframe before it.
enum class ScenarioShape {
    step,  // jumps to it at the keyframe's time and holds it
    ramp,  // moves there in a straight line
    turn,  // moves there the shorter way round the compass (degrees, 0 to 360)
};

struct ScenarioKeyframe {
    double time_s = 0.0;
    ScenarioShape shape = ScenarioShape::step;
    double value = 0.0;  // for an integer token, a whole number
};

struct ScenarioTrack {
    uint32_t token = 0;
    bool is_int32 = false;                    // the token holds a 32-bit integer
    std::vector<ScenarioKeyframe> keyframes;  // in time order, no two at one time
};

struct ScenarioNote {
    double time_s = 0.0;
    std::string text;
};

class Scenario {
   public:
    // Reads a whole scenario; a bad line throws ScenarioError.
    static Scenario parse(std::istream& text, const std::string& file_name);
    static Scenario load(const std::filesystem::path& file);  // HostError when unreadable

    const std::vector<ScenarioTrack>& tracks() const { return tracks_; }
    const std::vector<ScenarioNote>& notes() const { return notes_; }
    double duration_s() const { return duration_s_; }  // time of the last line

    // The track's value at a time, or nothing before its first keyframe.
    static std::optional<double> value_at(const ScenarioTrack& track, double time_s);

    // Every token the scenario names, set to its value at time_s.
    void apply(double time_s, TokenStore& tokens) const;

    // Only the tokens whose value at to_s differs from their value at from_s:
    // playing on frame by frame this way keeps what the pilot changed by hand
    // until the flight itself changes that token again.
    void apply_changes(double from_s, double to_s, TokenStore& tokens) const;

    // The text of the last note at or before time_s, or empty.
    std::string_view note_at(double time_s) const;

   private:
    std::vector<ScenarioTrack> tracks_;
    std::vector<ScenarioNote> notes_;
    double duration_s_ = 0.0;
};

}  // namespace orrin::host
