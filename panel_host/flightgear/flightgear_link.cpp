/*
 * Joins a FlightGear stream to a token store in both directions. Inward, poll() drains the socket,
 * and each good packet is parsed into fields_ and mapped onto the tokens. Outward, a key event is
 * applied to the tokens first, and the resulting differences are sent as property writes. Both
 * directions share the mapper and the tokens, and the sender of the first good packet becomes the
 * address for the writes.
 */
#include "flightgear_link.h"

#include <algorithm>

#include "link_table.h"
#include "simulator_model.h"

namespace orrin::flightgear {

std::string state_text(const LinkStatus& status) {
    switch (status.state) {
        case LinkState::waiting:
            return "waiting for FlightGear on " + status.address;
        case LinkState::live:
            return "live";
        case LinkState::lost:
            return "link lost";
    }
    return "";
}

FlightGearLink::FlightGearLink(host::TokenStore& tokens, const LinkAddress& address)
    : tokens_(&tokens),
      address_(address),
      socket_(address),
      properties_(address.host, address.property_port()),
      fields_(link_layout().properties.size()) {
    // The order matters: the waiting state is laid over the start state, which would otherwise
    // overwrite it.
    host::set_start_state(*tokens_);
    LinkMapper::set_waiting_state(*tokens_);
}

FlightGearLink::~FlightGearLink() { release_host(); }

void FlightGearLink::answer_key_events(host::PanelHost& host) {
    host_ = &host;
    tokens_ = &host.tokens();
    host.set_key_event_sink([this](const host::KeyEvent& event) { answer_key_event(event); });
}

void FlightGearLink::release_host() {
    // The sink captures this link, so it must be cleared before the link goes; the destructor
    // relies on this call.
    if (host_ != nullptr) host_->set_key_event_sink({});
    host_ = nullptr;
}

double FlightGearLink::seconds(Clock::time_point t) const {
    return std::chrono::duration<double>(t - start_).count();
}

bool FlightGearLink::poll(Clock::time_point now) {
    bool newest_good = false;
    const std::string& tag = link_layout().tag;
    socket_.drain([&](std::string_view packet) {
        // The first machine whose packet is read is FlightGear's: packets of
        // any other are dropped, and changes go to that machine alone.
        if (!peer_.empty() && socket_.sender() != peer_) {
            counts_.count(PacketVerdict::foreign);
            return;
        }
        const PacketVerdict verdict = read_packet(packet, tag, fields_);
        counts_.count(verdict);
        if (verdict != PacketVerdict::good) return;
        // Only a good packet fixes the peer, so a malformed one from another machine beforehand
        // does not claim the link. Until then properties_ keeps the host of the configured
        // address.
        if (peer_.empty()) {
            peer_ = socket_.sender();
            properties_.set_host(peer_);
        }
        // Packets are applied in the order they came, so the newest wins.
        mapper_.apply(fields_, *tokens_, seconds(now));
        newest_good = true;
        recent_.push_back(now);
    });
    if (newest_good) {
        // Only good packets renew the time, so a stream of foreign or malformed ones still lets
        // the link become lost.
        last_packet_ = now;
        had_packet_ = true;
    }
    while (!recent_.empty() && now - recent_.front() > std::chrono::seconds(1)) recent_.pop_front();
    return newest_good;
}

bool FlightGearLink::wait_for_stream(std::chrono::milliseconds timeout) {
    const Clock::time_point end = Clock::now() + timeout;
    while (true) {
        if (poll()) return true;
        // The time left is worked out anew each round, so packets that set nothing cannot extend
        // the timeout. As poll() comes first, even a timeout of 0 reads what is waiting.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0) return false;
        socket_.wait(left);
    }
}

void FlightGearLink::answer_key_event(const host::KeyEvent& event) {
    // The snapshot must precede the event, since writes() compares it with the tokens afterwards.
    // An event that gives no lines moves neither counter, and a failed send leaves the tokens
    // changed.
    const std::vector<double> before = mapper_.snapshot(*tokens_);
    host::apply_key_event(*tokens_, event);
    const std::string lines = mapper_.writes(before, *tokens_, seconds(Clock::now()));
    if (lines.empty()) return;
    if (properties_.send(lines))
        ++writes_sent_;
    else
        ++writes_failed_;
}

LinkStatus FlightGearLink::status(Clock::time_point now) const {
    LinkStatus s;
    s.address = address_.text();
    s.counts = counts_;
    s.writes_sent = writes_sent_;
    s.writes_failed = writes_failed_;
    s.write_error = properties_.error();
    // Before the first good packet the defaults stand: waiting, with an age of -1. After it, an
    // age of exactly 1.0 s is still live.
    if (had_packet_) {
        s.last_packet_age_s = std::chrono::duration<double>(now - last_packet_).count();
        s.state = s.last_packet_age_s > kLostAfterS ? LinkState::lost : LinkState::live;
        // Counted against this call's now, because recent_ was last trimmed in poll() and may hold
        // older packets by this time.
        s.packets_per_second = static_cast<double>(std::count_if(
            recent_.begin(), recent_.end(),
            [now](Clock::time_point t) { return now - t <= std::chrono::seconds(1); }));
    }
    return s;
}

}  // namespace orrin::flightgear
