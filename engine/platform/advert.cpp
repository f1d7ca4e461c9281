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
    unit_.reset();
}

void InterstitialAdvert::set_on_closed(std::function<void()> handler) {
    if (unit_) unit_->set_on_closed(std::move(handler));
}

}  // namespace engine
