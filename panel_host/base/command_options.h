// command_options.h - the options of a command line, read the same way by
// every command of orrin-host and by orrin-panel: a table of the options the
// command knows, and the words between them.
//
//   orrin-host render --aircraft DIR --out FILE.png --scale 2
//
// An option that takes a value takes the next word, whatever it is. A word
// starting with '-' that the table does not know is "unknown option X"
// (only "-" alone is a word: a script read from standard input); an option
// with a value at the end of the line is "missing value after X", and one
// given twice is refused. Values are read by the rules of words.h.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host_error.h"

namespace orrin::host {

// A command line that cannot be used; what() says why, for the user.
class UsageError : public HostError {
   public:
    using HostError::HostError;
};

struct OptionSpec {
    std::string_view name;  // "--scale"
    bool takes_value = false;
};

class CommandOptions {
   public:
    // Reads args against the options known; throws UsageError.
    CommandOptions(const std::vector<std::string>& args, const std::vector<OptionSpec>& known);

    // Whether an option without a value was given.
    bool flag(std::string_view name) const;
    // The value of an option, as written.
    std::optional<std::string> text(std::string_view name) const;
    // The value as a finite number from min to max, or a whole number; a
    // value that is not is a UsageError naming the option.
    std::optional<double> number(std::string_view name, double min, double max) const;
    std::optional<long long> whole(std::string_view name, long long min, long long max) const;

    // The words that are no option nor an option's value, in order.
    const std::vector<std::string>& words() const { return words_; }
    // Checks that there are `count` words: too few is a UsageError saying
    // `missing`, too many one naming the first word too many.
    void expect_words(std::size_t count, const std::string& missing = {}) const;

   private:
    std::map<std::string, std::string, std::less<>> values_;
    std::set<std::string, std::less<>> flags_;
    std::vector<std::string> words_;
};

// The known options followed by more.
std::vector<OptionSpec> with_options(std::vector<OptionSpec> known,
                                     const std::vector<OptionSpec>& more);

// A program's command (orrin-host run ...) and its arguments: the first word
// after the leading options, which may only be those known here, and the
// other arguments, leading options included, for the command to read.
struct CommandLine {
    std::string command;  // empty when there is none
    std::vector<std::string> args;
};
CommandLine take_command(const std::vector<std::string>& args,
                         const std::vector<OptionSpec>& leading);

}  // namespace orrin::host
