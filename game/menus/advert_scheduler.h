#pragma once
// Full-screen adverts during play in the world. Ten seconds after the world starts it asks the
// advert service for a first advert; a countdown runs each frame, and each time it runs out the
// active avatar's event is paused, a notice panel is shown and the advert comes up if one is
// ready. A closed advert is replaced by a fresh one. The closed notice may come from the
// advert service's own thread: it only hands the work to the main thread.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/platform/advert.h"
#include "engine/time/routine.h"

class EventController;

class AdvertScheduler : public engine::Component {
public:
    /// Seconds to the next advert; the scene's value is the delay of the first one.
    float advertTimer = 0.0f;
    /// What the countdown restarts from after each expiry.
    float advertInterval = 0.0f;
    /// The controllers of the two avatars; the first is tested first.
    engine::Ref<EventController> firstController;
    engine::Ref<EventController> secondController;
    /// One of them is shown at random when an advert pauses the event.
    std::vector<engine::Ref<engine::Object>> advertNoticePanels;
    /// The advert held now; absent before the first request and after Desad.
    engine::InterstitialAdvert interstitial;
    /// The scene's advert unit; empty lets the advert service's test unit serve. No real unit
    /// is ever written in code.
    std::string advertUnitId;
    /// Adverts shown so far.
    int advertsShown = 0;

    static constexpr double firstRequestDelay = 10.0;

    void on_start() override;
    void frame_step() override;
    void on_destroy() override;

    engine::Routine Wait();
    void RequestInterstitial();
    /// The unit each request asks for: the command line's for this run, else the stored
    /// option, else the scene's unit, else the advert service's test unit. An empty unit, or a
    /// text that cannot be a unit id (logged), gives no advert.
    std::string ChooseAdvertUnit() const;
    /// Shows the advert if it is loaded.
    void GameOver();
    /// The held advert was closed: replace it (main thread).
    void HandleOnAdClosed();
    /// Drops the held advert when the player leaves an event; none is requested again.
    virtual void Desad();

    const engine::HandlerTable* handlers() const override;

private:
    EventController* PickController() const;
    /// Counts the adverts requested; a closed notice is applied only to the advert it came from.
    int advertGeneration = 0;
};
