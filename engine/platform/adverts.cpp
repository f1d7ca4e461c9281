/*
 * Creates the local service on first use, unless one was set before.
 */
#include "engine/platform/adverts.h"

#include "engine/platform/local_advert_service.h"

namespace engine {

AdvertService& Adverts::service() {
    if (!service_) service_ = std::make_shared<LocalAdvertService>();
    return *service_;
}

}  // namespace engine
