/*
 * Turns each line of a host script into calls on a PanelHost and writes the answers as JSON lines.
 * run_script splits a line into words and hands them to a Runner, which looks the first word up in
 * a command table and calls the handler listed there. A handler checks and converts its words
 * before it acts on the host. A bad word or unknown name travels as a LineError to run_script,
 * which adds the script name and line number and stops the run. Tokens, clock and variables live
 * in the host, so the order of script lines matters.
 */
#include "script_runner.h"

#include <cstdint>
#include <vector>

#include "gauge_names.h"
#include "json_line.h"
#include "words.h"

namespace orrin::host {
namespace {

// Thrown while running one line; the runner adds the script name and line.
struct LineError {
    std::string message;
};

// A word read by the rules of words.h; its error becomes the line's.
template <typename Read>
auto read_word(Read read) -> decltype(read()) {
    // The return type follows the reader, so one wrapper serves numbers and the word list of a
    // split line. Only WordError is converted; other exceptions pass through.
    try {
        return read();
    } catch (const WordError& e) {
        throw LineError{e.what()};
    }
}

double parse_value(const std::string& word) {
    return read_word([&] { return read_number(word); });
}

long long parse_whole(const std::string& word, long long min, long long max) {
    return read_word([&] { return read_whole(word, min, max); });
}

uint32_t parse_id(const std::string& word) {
    return static_cast<uint32_t>(parse_whole(word, 0, 0xffffffffLL));
}

// A 32-bit integer token or variable: signed decimal, or any 32-bit pattern.
int32_t parse_int32_bits(const std::string& word) {
    // The bounds join the signed and unsigned 32-bit ranges. Both -1 and 4294967295 become
    // 0xffffffff under the mask and come out as -1.
    const long long v = parse_whole(word, INT32_MIN, 0xffffffffLL);
    return static_cast<int32_t>(static_cast<uint32_t>(v & 0xffffffffLL));
}

// Keeps references only, so the host and the stream must outlive it. Handlers receive the whole
// line: the command name is w[0] and the arguments start at w[1].
class Runner {
   public:
    Runner(PanelHost& host, std::ostream& out) : host_(host), out_(out) {}

    void run(const std::vector<std::string>& words) {
        // The first matching name ends the search. words must not be empty, since words[0] is read
        // unchecked; run_script skips lines without words.
        for (const Command& command : commands())
            if (words[0] == command.name) return (this->*(command.run))(words);
        throw LineError{"unknown command: " + words[0] + " (help lists the commands)"};
    }

   private:
    struct Command {
        const char* name;
        void (Runner::*run)(const std::vector<std::string>&);
        const char* usage;
        const char* does;
    };
    // Every command with its usage and what it does, as help lists them.
    static const std::vector<Command>& commands();

   private:
    // min and max leave out the command name, hence the added one: click passes 3 and 4 and so
    // accepts 4 or 5 words. Handlers with fixed arguments call this first, so that w[1] and later
    // exist when they are read.
    static void expect_args(const std::vector<std::string>& w, std::size_t min, std::size_t max,
                            const char* usage) {
        if (w.size() < min + 1 || w.size() > max + 1)
            throw LineError{std::string("usage: ") + usage};
    }

    // Never returns null: an unknown name ends the line with an error, so callers use the pointer
    // unchecked.
    GAUGEHDR* gauge(const std::string& name) const {
        GAUGEHDR* g = host_.find_gauge(name);
        if (g == nullptr)
            throw LineError{"unknown gauge \"" + name + "\"" + gauge_name_hint(host_, name)};
        return g;
    }

    void print(const JsonLine& line) { out_ << line.str() << '\n'; }

    void token(const std::vector<std::string>& w) {
        expect_args(w, 2, 2, "token ID VALUE");
        host_.tokens().set_float64(parse_id(w[1]), parse_value(w[2]));
    }

    void token_int(const std::vector<std::string>& w) {
        expect_args(w, 2, 2, "token-int ID VALUE");
        host_.tokens().set_int32(parse_id(w[1]), parse_int32_bits(w[2]));
    }

    void clock(const std::vector<std::string>& w) {
        expect_args(w, 1, 1, "clock SECONDS");
        host_.set_clock(parse_whole(w[1], INT64_MIN, INT64_MAX));
    }

    void named(const std::vector<std::string>& w) {
        expect_args(w, 2, 2, "named NAME VALUE");
        host_.named().set(w[1], parse_int32_bits(w[2]));
    }

    void fail(const std::vector<std::string>& w) {
        expect_args(w, 2, 2, "fail KEY on|off");
        // expect_args checks only the count. Without this test any word other than "on" would
        // switch the failure off.
        if (w[2] != "on" && w[2] != "off") throw LineError{"usage: fail KEY on|off"};
        host_.set_failure(parse_id(w[1]), w[2] == "on");
    }

    void update(const std::vector<std::string>& w) {
        expect_args(w, 1, 1, "update GAUGE");
        host_.update(gauge(w[1]));
    }

    void click(const std::vector<std::string>& w) {
        expect_args(w, 3, 4, "click GAUGE X Y [left|right]");
        GAUGEHDR* g = gauge(w[1]);
        const auto x = static_cast<int32_t>(parse_whole(w[2], INT32_MIN, INT32_MAX));
        const auto y = static_cast<int32_t>(parse_whole(w[3], INT32_MIN, INT32_MAX));
        // A click without a fifth word is a left one. The word is checked before the host is
        // called, so a misspelt button clicks nothing.
        MouseButton button = MouseButton::left;
        if (w.size() == 5) {
            if (w[4] == "right")
                button = MouseButton::right;
            else if (w[4] != "left")
                throw LineError{"usage: click GAUGE X Y [left|right]"};
        }
        const ClickResult result = host_.click(g, x, y, button);
        JsonLine line;
        line.text("click", g->name);
        switch (result.kind) {
            case ClickResult::Kind::event:
                line.hex("event", result.event_id);
                break;
            case ClickResult::Kind::handler:
                line.integer("handler_result", result.handler_result);
                break;
            case ClickResult::Kind::no_area:
                line.null("area");
                break;
        }
        print(line);
    }

    void show(const std::vector<std::string>& w) {
        expect_args(w, 1, 1, "show GAUGE");
        GAUGEHDR* g = gauge(w[1]);
        for (const ElementView& view : host_.elements(g)) {
            JsonLine line;
            line.text("gauge", g->name).integer("index", view.index);
            line.text("kind", element_kind_name(view.element->kind));
            if (view.element->bitmap == ORRIN_NO_BITMAP)
                line.null("bitmap");
            else
                line.hex("bitmap", view.element->bitmap);
            line.boolean("hidden", view.hidden);
            if (view.value)
                line.number("value", *view.value);
            else
                line.null("value");
            // Unlike bitmap and value, which are printed as null when absent, these keys are left
            // out. The tests ask for presence, not for a non-zero number, so an angle of 0 is
            // still printed.
            if (view.angle_deg) line.number("angle", *view.angle_deg);
            if (view.y) line.number("y", *view.y);
            if (view.rotation) line.number("rotation", *view.rotation);
            if (view.icon) line.integer("icon", *view.icon);
            if (view.text) line.text("text", *view.text);
            print(line);
        }
    }

    void events(const std::vector<std::string>& w) {
        expect_args(w, 0, 0, "events");
        // The cast shows the value as signed: 0xffffffff is printed as -1.
        for (const KeyEvent& e : host_.take_events())
            print(JsonLine().hex("event", e.id).integer("value", static_cast<int32_t>(e.value)));
    }

    void windows(const std::vector<std::string>& w) {
        expect_args(w, 0, 0, "windows");
        for (const WindowChange& c : host_.take_window_changes())
            print(JsonLine()
                      .integer("window", c.ident)
                      .text("op", c.op == WindowOp::toggle ? "toggle" : "close"));
    }

    void named_get(const std::vector<std::string>& w) {
        expect_args(w, 1, 1, "named-get NAME");
        // An unregistered name is not an error. The registered flag and the null value tell it
        // apart from a variable that holds 0.
        const std::optional<int32_t> value = host_.named().value(w[1]);
        JsonLine line;
        line.text("name", w[1]).boolean("registered", value.has_value());
        if (value)
            line.integer("value", *value);
        else
            line.null("value");
        print(line);
    }

    void gauges(const std::vector<std::string>& w) {
        expect_args(w, 0, 0, "gauges");
        int index = 0;
        for (GAUGEHDR* g : host_.gauges()) {
            JsonLine line;
            line.integer("index", ++index).text("name", g->name != nullptr ? g->name : "");
            line.integer("size_x_mm", g->size_x_mm);
            // The first element's bitmap counts as the background. The list pointer is tested
            // before its first entry is read; a missing list or a null first entry gives null.
            if (g->element_list != nullptr && g->element_list[0] != nullptr)
                line.hex("background", g->element_list[0]->bitmap);
            else
                line.null("background");
            print(line);
        }
    }

    void help(const std::vector<std::string>& w) {
        expect_args(w, 0, 0, "help");
        // Lists the same table that run searches. The usage text a handler passes to expect_args
        // is a separate copy, to be changed along with the table.
        for (const Command& command : commands())
            print(JsonLine().text("command", command.usage).text("does", command.does));
    }

    void echo(const std::vector<std::string>& w) {
        std::string text;
        // Words are joined with single spaces, so wider gaps in the script are not kept; echo
        // alone prints an empty text.
        for (std::size_t i = 1; i < w.size(); ++i) text += (i > 1 ? " " : "") + w[i];
        print(JsonLine().text("echo", text));
    }

    PanelHost& host_;
    std::ostream& out_;
};

const std::vector<Runner::Command>& Runner::commands() {
    // Built once, on the first call. Its order is the order of help's output, and a command
    // without an entry here cannot be reached from a script.
    static const std::vector<Command> table = {
        {"token", &Runner::token, "token ID VALUE", "token ID holds the float64 VALUE"},
        {"token-int", &Runner::token_int, "token-int ID VALUE",
         "token ID holds the 32-bit integer VALUE (decimal or 0x hex)"},
        {"clock", &Runner::clock, "clock SECONDS",
         "the calendar clock the module sees, from now on"},
        {"named", &Runner::named, "named NAME VALUE",
         "registers the 32-bit named variable NAME with VALUE, or sets it"},
        {"fail", &Runner::fail, "fail KEY on|off", "the simulator failure KEY is active or not"},
        {"update", &Runner::update, "update GAUGE", "one panel update of the gauge"},
        {"click", &Runner::click, "click GAUGE X Y [left|right]",
         "a click at pixel X, Y of the gauge; prints the event, the handler's result or no area"},
        {"show", &Runner::show, "show GAUGE", "prints each element of the gauge in drawing order"},
        {"events", &Runner::events, "events", "prints the key events sent since the last events"},
        {"windows", &Runner::windows, "windows",
         "prints the window operations since the last windows"},
        {"named-get", &Runner::named_get, "named-get NAME", "prints the named variable NAME"},
        {"gauges", &Runner::gauges, "gauges", "prints the module's gauge table"},
        {"echo", &Runner::echo, "echo TEXT", "prints TEXT (marks a place in the output)"},
        {"help", &Runner::help, "help", "prints these commands"},
    };
    return table;
}

}  // namespace

void run_script(PanelHost& host, std::istream& script, const std::string& script_name,
                std::ostream& out) {
    Runner runner(host, out);
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        try {
            // Splitting goes through read_word as well, so a line that cannot be split is also
            // reported with its number.
            const std::vector<std::string> words =
                read_word([&] { return split_words(line).words; });
            if (!words.empty()) runner.run(words);
        } catch (const LineError& e) {
            // Pushes out what the earlier lines printed, so it is not left in the stream's buffer
            // when the error is reported.
            out.flush();
            throw ScriptError(script_name, number, e.message);
        }
    }
}

}  // namespace orrin::host
