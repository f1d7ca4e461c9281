/*
 * Forwards each call to the shared unit, doing nothing when the handle is empty, and checks unit
 * ids character by character.
 */
#include "engine/platform/advert.h"

namespace engine {

void InterstitialAdvert::load(const AdvertRequest& request) {
    if (unit_) unit_->load(request);
}

void InterstitialAdvert::show() {
    if (unit_) unit_->show();
}

void InterstitialAdvert::destroy() {
    if (unit_) unit_->destroy();
    // Empties this handle alone: copies still hold the destroyed unit, and exists() stays true for
    // them.
    unit_.reset();
}

void InterstitialAdvert::set_on_closed(std::function<void()> handler) {
    if (unit_) unit_->set_on_closed(std::move(handler));
}

bool is_advert_unit_id(std::string_view unit_id) {
    if (unit_id.empty() || unit_id.size() > kMaxAdvertUnitLength) return false;
    for (char c : unit_id) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && std::string_view("-_./:~").find(c) == std::string_view::npos) return false;
    }
    return true;
}

}  // namespace engine
