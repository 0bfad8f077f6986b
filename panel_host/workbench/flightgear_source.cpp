/*
 * Holds one FlightGear link at most and passes panel hosts to it.
 */
#include "flightgear_source.h"

namespace orrin::workbench {

void FlightGearSource::follow(const flightgear::LinkAddress& address, host::PanelHost& host) {
    // Built before the old link is touched: if this throws, link_ and its host stay as they were.
    auto link = std::make_unique<flightgear::FlightGearLink>(host.tokens(), address);
    let_go_of_host();
    link_ = std::move(link);
    link_->answer_key_events(host);
}

void FlightGearSource::take_host(host::PanelHost& host) {
    if (link_) link_->answer_key_events(host);
}

void FlightGearSource::let_go_of_host() {
    if (link_) link_->release_host();
}

bool FlightGearSource::poll() { return link_ && link_->poll(); }

}  // namespace orrin::workbench
