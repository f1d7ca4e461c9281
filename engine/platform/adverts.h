#pragma once
// The world's advert service: a LocalAdvertService with its default settings until the
// application (or a test) puts another in place; and the advert unit the command line asked for.

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/advert.h"

namespace engine {

class World;

class Adverts {
public:
    explicit Adverts(World&) {}

    AdvertService& service();
    void set_service(std::shared_ptr<AdvertService> service) { service_ = std::move(service); }

    /// An advert unit for this run only (the command line's), in place of the configured one;
    /// an empty text means no adverts. None until set.
    const std::optional<std::string>& unit_override() const { return unit_override_; }
    void set_unit_override(std::optional<std::string> unit) { unit_override_ = std::move(unit); }

private:
    std::shared_ptr<AdvertService> service_;
    std::optional<std::string> unit_override_;
};

}  // namespace engine
