// flightgear_source.h - FlightGear as the workbench's simulator, in place of
// the recorded flight: the link to its stream (panel_host/flightgear/), kept
// across module reloads and handed each new panel host, polled before each
// panel update. Until it follows FlightGear it does nothing.
#pragma once

#include <memory>

#include "flightgear_link.h"
#include "link_address.h"
#include "panel_host.h"

namespace orrin::workbench {

class FlightGearSource {
   public:
    bool following() const { return link_ != nullptr; }
    // The link while following, else nothing.
    const flightgear::FlightGearLink* link() const { return link_.get(); }

    // Listens on address (host::HostError when it cannot): from now on the
    // stream sets the host's tokens, with the aircraft unpowered until the
    // first packet, and what the host's key events change goes on to
    // FlightGear.
    void follow(const flightgear::LinkAddress& address, host::PanelHost& host);
    // A new panel host (a module read again) takes the old one's place; the
    // old one is let go of before it goes.
    void take_host(host::PanelHost& host);
    void let_go_of_host();

    // Reads what FlightGear sent since; true when a packet set the tokens.
    bool poll();

   private:
    std::unique_ptr<flightgear::FlightGearLink> link_;
};

}  // namespace orrin::workbench
