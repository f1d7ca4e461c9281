#pragma once
// The world's advert service: a LocalAdvertService with its default settings until the
// application (or a test) puts another in place.

#include <memory>

#include "engine/platform/advert.h"

namespace engine {

class World;

class Adverts {
public:
    explicit Adverts(World&) {}

    AdvertService& service();
    void set_service(std::shared_ptr<AdvertService> service) { service_ = std::move(service); }

private:
    std::shared_ptr<AdvertService> service_;
};

}  // namespace engine
