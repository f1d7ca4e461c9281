#include "game/menus/advert_scheduler.h"

#include "engine/core/world.h"
#include "engine/platform/adverts.h"
#include "game/state/event_controller.h"

void AdvertScheduler::on_start() { start_routine(Wait()); }

engine::Routine AdvertScheduler::Wait() {
    co_await engine::wait(firstRequestDelay);
    RequestInterstitial();
}

void AdvertScheduler::RequestInterstitial() {
    interstitial = world().service<engine::Adverts>().service().create_interstitial(advertUnitId);
    interstitial.load(engine::AdvertRequest::default_request());
    const int generation = ++advertGeneration;
    // Runs on the advert service's thread: nothing here touches the scheduler or its advert.
    interstitial.set_on_closed([world = &world(), self = engine::Ref<AdvertScheduler>(this), generation] {
        world->post([self, generation] {
            if (self && self->advertGeneration == generation && self->interstitial) self->HandleOnAdClosed();
        });
    });
}

EventController* AdvertScheduler::PickController() const {
    for (const auto& controller : {firstController, secondController})
        if (controller && controller->object().active_in_hierarchy()) return controller.get();
    return nullptr;
}

// Every expiry is the game's periodic break: the event pauses with a notice whether an advert is
// ready or not, and the advert comes up only when one is.
void AdvertScheduler::frame_step() {
    if (advertTimer > 0.0f) advertTimer -= world().time().delta_time;
    if (advertTimer > 0.0f) return;
    EventController* controller = PickController();
    if (!controller) return;
    if (!controller->paused) {
        controller->Pausedt();
        if (!advertNoticePanels.empty()) {
            const int pick = world().random().range(0, static_cast<int>(advertNoticePanels.size()));
            engine::at(advertNoticePanels, pick)->set_active(true);
        }
    }
    GameOver();
    advertTimer = advertInterval;
}

void AdvertScheduler::GameOver() {
    if (interstitial.is_loaded()) interstitial.show();
}

void AdvertScheduler::HandleOnAdClosed() {
    interstitial.destroy();
    RequestInterstitial();
}

void AdvertScheduler::Desad() { interstitial.destroy(); }

void AdvertScheduler::on_destroy() { interstitial.destroy(); }

const engine::HandlerTable* AdvertScheduler::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("GameOver", &AdvertScheduler::GameOver)
                                  .add("Desad", &AdvertScheduler::Desad);
    return &table;
}
