/*
 * Runs a loop between a countdown and an advert request. Wait makes the first request, frame_step
 * shows whatever is loaded through GameOver, and the closed notice leads back through
 * HandleOnAdClosed to RequestInterstitial. The countdown and the held interstitial are the state
 * these steps share. The work belongs on the main thread, so the closed callback crosses over by
 * posting to the world.
 */
#include "game/menus/advert_scheduler.h"

#include "engine/core/world.h"
#include "engine/core/log.h"
#include "engine/platform/adverts.h"
#include "engine/store/store.h"
#include "game/state/store_keys.h"
#include "game/state/event_controller.h"

void AdvertScheduler::on_start() { start_routine(Wait()); }

engine::Routine AdvertScheduler::Wait() {
    co_await engine::wait(firstRequestDelay);
    RequestInterstitial();
}

std::string AdvertScheduler::ChooseAdvertUnit() const {
    engine::Adverts& adverts = world().service<engine::Adverts>();
    std::string unit;
    if (adverts.unit_override()) unit = *adverts.unit_override();
    else unit = world().store().get_string(StoreKeys::advertUnit,
                                           advertUnitId.empty() ? adverts.service().test_unit() : advertUnitId);
    if (unit.empty() || engine::is_advert_unit_id(unit)) return unit;
    // Only the length is logged, not the text itself. An empty unit has already gone back above
    // without a log line.
    world().log().error("the advert unit in the settings (" + std::to_string(unit.size()) +
                        " characters) is not a unit id: no adverts are shown");
    return {};
}

void AdvertScheduler::RequestInterstitial() {
    const std::string unit = ChooseAdvertUnit();
    // Without a unit there is no advert to ask for.
    if (unit.empty()) {
        interstitial = {};
        return;
    }
    interstitial = world().service<engine::Adverts>().service().create_interstitial(unit);
    interstitial.load(engine::AdvertRequest::default_request());
    // Once request 2 has replaced request 1, a late closed notice still carries 1, differs from
    // advertGeneration and is dropped.
    const int generation = ++advertGeneration;
    // Runs on the advert service's thread: nothing here touches the scheduler or its advert.
    interstitial.set_on_closed([world = &world(), self = engine::Ref<AdvertScheduler>(this), generation] {
        world->post([self, generation] {
            // Tested when the posted work runs, not when the notice arrives: the component may be
            // gone or a newer advert requested in between.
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
    // The timer is not reset here, so it stays at or below zero and each later frame tries again
    // until an avatar is active.
    if (!controller) return;
    // An event already paused gets no second pause and no notice, yet the advert is still tried
    // and the countdown restarts.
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
    if (!interstitial.is_loaded()) return;
    interstitial.show();
    ++advertsShown;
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
