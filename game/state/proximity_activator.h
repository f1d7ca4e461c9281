#pragma once
// A volume next to a coin, a butterfly, a particle effect or the lift: while the player is inside
// it shows and starts its owner's part, when the player leaves it hides and stops it, and after
// an event it re-applies that state a second after it is told. The owner is the activator's
// parent object.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/state/scene_names.h"

class ProximityActivator : public engine::Component {
public:
    enum Type { Coin = 0, ButterflyPart = 1, Particles = 2, Lift = 3 };
    static constexpr double reapplyWait = 1.0;

    /// What it drives (a Type); any other value does nothing.
    int type = Coin;
    /// The player is inside.
    bool inside = false;
    std::string playerTag{SceneNames::playerTag};
    /// A butterfly's activator carries this tag itself.
    std::string butterflySensorTag{SceneNames::butterflySensorTag};
    /// Shown with a butterfly, when set.
    engine::Ref<engine::Object> extraObject;

    /// Hidden with the player inside (its area left behind, an event begun) it hears no leave:
    /// the player is no longer inside, and its part goes as if the player had left.
    void on_disable() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
    /// Re-applies the shown or hidden state by `inside`, a second later.
    virtual void Btoff();

    const engine::HandlerTable* handlers() const override;

private:
    engine::Routine ReapplyRoutine();
    void Show(bool needTag);
    void Hide(bool needTag, bool lift);
    /// Child `k` of the owner, or null when the owner has no such child.
    engine::Object* OwnerChild(int k) const;
    void PlayParticles(int child, bool play) const;
    void ShowCoin(bool shown);
    void ShowButterfly(bool shown);
};
