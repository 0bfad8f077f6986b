/*
 * Prints one gauge's mouse areas as JSON lines on standard output. areas_command loads the module,
 * finds the gauge and has its mouse layout described; area_line then turns each description into
 * one object. An unknown gauge name throws before a line is printed.
 */
#include "areas_command.h"

#include <iostream>

#include "exit_status.h"
#include "gauge_areas.h"
#include "gauge_names.h"
#include "json_line.h"
#include "simulator_model.h"

namespace orrin::host {
namespace {

// The buttons an area takes, as a JSON array.
std::string buttons_json(const AreaDescription& area) {
    std::string list;
    if (area.left) list += "\"left\"";
    // The comma depends on what is already there: both buttons give ["left", "right"], the right
    // one alone ["right"], neither [].
    if (area.right) list += std::string(list.empty() ? "" : ", ") + "\"right\"";
    return "[" + list + "]";
}

std::string area_line(const char* gauge_name, const AreaDescription& area) {
    JsonLine line;
    line.text("gauge", gauge_name).integer("area", area.number);
    line.integer("x", area.box.x).integer("y", area.box.y);
    line.integer("width", area.box.width).integer("height", area.box.height);
    line.text("cursor", cursor_name(area.cursor));
    if (area.event_id) {
        line.hex("event", *area.event_id);
        // An event the simulator has no name for still shows its id, and the name field is left
        // out.
        const std::string_view name = simulator_event_name(*area.event_id);
        if (!name.empty()) line.text("name", name);
    } else {
        line.text("event", "handler");
    }
    line.integer("help_id", area.help_id);
    // The object closes after the list of buttons, which JsonLine has no field for.
    std::string text = line.str();
    // Takes off the closing brace so that two more fields can follow; the last literal below puts
    // it back.
    text.pop_back();
    return text + ", \"buttons\": " + buttons_json(area) +
           ", \"repeat\": " + (area.repeats ? "true" : "false") + "}";
}

}  // namespace

int areas_command(const ModuleChoice& module, const CommandOptions& options) {
    options.expect_words(1, "one gauge name is needed (in quotes when it has spaces)");
    const std::string& wanted = options.words().front();
    PanelHost host(module.file, module.options);
    GAUGEHDR* gauge = host.find_gauge(wanted);
    if (gauge == nullptr)
        throw HostError("no gauge named \"" + wanted + "\" in the module" +
                        gauge_name_hint(host, wanted));
    // Prints the module's own spelling of the name, which may differ in case from the word typed.
    const char* name = gauge->name != nullptr ? gauge->name : "";
    for (const AreaDescription& area :
         describe_areas(host.mouse_layout(gauge), simulator_event_name))
        std::cout << area_line(name, area) << '\n';
    return kExitDone;
}

}  // namespace orrin::host
