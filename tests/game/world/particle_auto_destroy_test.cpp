#include "game/world/particle_auto_destroy.h"

#include "engine/render/particle_system.h"
#include "tests/game/world/ambient_fixture.h"

namespace {

using ambienttest::Scene;
using engine::Object;

/// A one-off effect of 1 s whose child system runs 2 s.
struct EffectScene : Scene {
    Object* effect = nullptr;
    explicit EffectScene(bool deactivateOnly) {
        effect = &Make("Sparks");
        auto setup = [](engine::ParticleSystem& p, float seconds) {
            p.looping = false;
            p.duration = seconds;
            p.start_lifetime = 0.5f;
        };
        setup(effect->add<engine::ParticleSystem>(), 1.0f);
        setup(Make("Embers", engine::Vec3(0.0f), effect).add<engine::ParticleSystem>(), 2.0f);
        effect->add<ParticleAutoDestroy>().deactivateOnly = deactivateOnly;
    }
    bool Gone() { return !world.find("Sparks"); }
};

// The effect stays while its own system or a child system is alive, and goes at the next check
// after both are done: switched off (and looking again when switched on) or destroyed.
TEST(ParticleAutoDestroy, GoesOnceItsSystemAndItsChildrenAreDead) {
    for (bool deactivateOnly : {true, false}) {
        SCOPED_TRACE(deactivateOnly);
        EffectScene s(deactivateOnly);
        s.Run(2.4);  // the child's last particles live until 2.5 s
        EXPECT_FALSE(s.Gone());
        s.Run(0.6);  // the check at 3.0 s finds nothing alive
        EXPECT_TRUE(s.Gone());
        if (!deactivateOnly) {
            s.Frames(1);
            EXPECT_EQ(
                s.world.find_objects_of_type<engine::ParticleSystem>(engine::Find::IncludeInactive)
                    .size(),
                0u);
            continue;
        }
        EXPECT_FALSE(s.effect->active_self());
        s.effect->set_active(true);  // plays on awake again, and is checked again
        s.Run(2.4);
        EXPECT_FALSE(s.Gone());
        s.Run(0.6);
        EXPECT_TRUE(s.Gone());
        EXPECT_EQ(s.Problems(), 0u);
    }
    // Without a particle system there is nothing to watch.
    Scene bare;
    bare.Make("Bare").add<ParticleAutoDestroy>();
    bare.Run(2.0);
    EXPECT_TRUE(bare.world.find("Bare"));
    EXPECT_EQ(bare.Problems(), 0u);
}

}  // namespace
