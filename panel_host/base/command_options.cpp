/*
 * Splits a command line into plain words, flags and options with values, and reads those values as
 * text or as numbers within a range. The constructor checks each option against the caller's list
 * and stores it, so the later lookups only search what was accepted. A bad command line raises
 * UsageError, and a WordError from reading a number is turned into one that names the option.
 * take_command runs before that, separating the command from the options around it and leaving the
 * rest for a CommandOptions.
 */
#include "command_options.h"

#include <algorithm>

#include "words.h"

namespace orrin::host {
namespace {

// A lone "-" counts as a plain word, but a negative number such as "-5" counts as an option unless
// it stands as an option's value.
bool looks_like_option(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

// Returns a reference into known, so the list has to outlive the result.
const OptionSpec& known_option(const std::string& word, const std::vector<OptionSpec>& known) {
    const auto option = std::find_if(known.begin(), known.end(),
                                     [&](const OptionSpec& s) { return s.name == word; });
    if (option == known.end()) throw UsageError("unknown option " + word);
    return *option;
}

// The value of the option at args[at], which takes one.
const std::string& value_after(const std::vector<std::string>& args, std::size_t at) {
    if (at + 1 >= args.size()) throw UsageError("missing value after " + args[at]);
    return args[at + 1];
}

// An option's value read by read, a bad one a UsageError naming the option.
template <typename Read>
auto read_value(std::string_view name, const std::optional<std::string>& value, Read read)
    -> std::optional<decltype(read(*value))> {
    // An option that was not given is no error; the caller gets an empty optional and can apply
    // its default.
    if (!value) return std::nullopt;
    try {
        return read(*value);
    } catch (const WordError& e) {
        throw UsageError(std::string(name) + ": " + e.what());
    }
}

}  // namespace

CommandOptions::CommandOptions(const std::vector<std::string>& args,
                               const std::vector<OptionSpec>& known) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (!looks_like_option(word)) {
            words_.push_back(word);
            continue;
        }
        const std::size_t equals = word.find('=');
        // Without an equals sign, find gives npos and substr returns the whole word.
        const std::string name = word.substr(0, equals);
        const OptionSpec* option = &known_option(equals == std::string::npos ? word : name, known);
        // Only an option whose value may be left out is joined to it.
        if (equals != std::string::npos && !option->value_after_equals)
            throw UsageError("unknown option " + word);
        // Tested before anything is stored, because emplace would silently keep the first value.
        if (values_.count(name) != 0 || flags_.count(name) != 0)
            throw UsageError(name + " is given twice");
        if (equals != std::string::npos) {
            if (equals + 1 == word.size()) throw UsageError("missing value after " + word);
            values_.emplace(name, word.substr(equals + 1));
        } else if (option->takes_value) {
            // The i++ passes the option's own position and then steps over the value, so a value
            // starting with "-" is not taken for an option.
            values_.emplace(name, value_after(args, i++));
        } else {
            flags_.insert(name);
        }
    }
}

bool CommandOptions::flag(std::string_view name) const { return flags_.count(name) != 0; }

std::optional<std::string> CommandOptions::text(std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::optional<double> CommandOptions::number(std::string_view name, double min, double max) const {
    return read_value(name, text(name),
                      [&](const std::string& value) { return read_finite(value, min, max); });
}

std::optional<long long> CommandOptions::whole(std::string_view name, long long min,
                                               long long max) const {
    return read_value(name, text(name),
                      [&](const std::string& value) { return read_whole(value, min, max); });
}

void CommandOptions::expect_words(std::size_t count, const std::string& missing) const {
    if (words_.size() < count) throw UsageError(missing);
    if (words_.size() > count) throw UsageError("unexpected argument " + words_[count]);
}

std::vector<OptionSpec> with_options(std::vector<OptionSpec> known,
                                     const std::vector<OptionSpec>& more) {
    known.insert(known.end(), more.begin(), more.end());
    return known;
}

// Options before the command are moved into args together with their values. With "-v run a",
// where -v is a flag, command becomes "run" and args "-v", "a". Without a command, command stays
// as CommandLine sets it.
CommandLine take_command(const std::vector<std::string>& args,
                         const std::vector<OptionSpec>& leading) {
    CommandLine line;
    std::size_t i = 0;
    for (; i < args.size() && looks_like_option(args[i]); ++i) {
        line.args.push_back(args[i]);
        if (known_option(args[i], leading).takes_value) line.args.push_back(value_after(args, i++));
    }
    if (i < args.size()) line.command = args[i++];
    line.args.insert(line.args.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    return line;
}

}  // namespace orrin::host
