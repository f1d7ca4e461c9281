// The world's small effects: the water of the harbour, the pond, the stream and the lake runs; each
// area has a fountain whose spray plays while the player is near, with a glint that faces the view,
// and welcome fireworks over its gate the first time the player comes; the results board's
// trophy bursts with fireworks while it is up; and the bonus pop-ups of the courses and the
// trophy pop in when they appear.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "game/results/event_result_board.h"
#include "game/results/time_bonus_gate.h"
#include "game/world/camera_facer.h"
#include "game/world/distance_emission.h"
#include "game/world/distance_group_settings.h"
#include "game/world/particle_auto_destroy.h"
#include "game/world/pop_in_effect.h"
#include "game/world/random_burst_emitter.h"
#include "game/world/texture_scroller.h"
#include "scenes/world/ambient_life.h"
#include "scenes/world/ambient_parts.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

using engine::Vec3;

const std::string kMainTexture(engine::Material::kMainTexture);

/// The ground's water surfaces share one material, whose texture runs: one scroller moves it for
/// all of them.
void RunningWater(WorldBuild& b) {
    const engine::MaterialRef water = engine::Material::make(nullptr, "running water");
    bool scrolled = false;
    for (engine::Object* o : b.groundLevel->children()) {
        if (o->layer() != engine::Layers::kWater) continue;
        o->add<engine::MeshRenderer>().set_shared_material(water);
        if (scrolled) continue;
        o->add<TextureScroller>([](TextureScroller& t) {
            t.uvSpeed = {0.02f, 0.05f};
            t.scrolledTextureName = kMainTexture;
        });
        scrolled = true;
    }
}

// --- Fountains ---------------------------------------------------------------------------------

/// In each area's own coordinates: in the north-west corner, off every course.
const Vec3 kFountainPlace{-85.0f, 0.0f, 75.0f};
constexpr float kSprayNear = 60.0f;
constexpr float kSprayFar = 120.0f;

void Fountains(WorldBuild& b) {
    engine::World& w = b.world;
    auto& settings = Make(w, "Fountain sprays").add<DistanceGroupSettings>();
    settings.target = b.runner;
    settings.nearDistance = kSprayNear;
    settings.farDistance = kSprayFar;
    for (Area& a : b.areas) {
        const std::string name = "Area " + std::to_string(a.index) + " fountain";
        engine::Object& fountain = Make(w, name, a.scenery, kFountainPlace);
        engine::Object& spray = Make(w, name + " spray", &fountain, {0.0f, 0.5f, 0.0f});
        auto& particles = spray.add<engine::ParticleSystem>();
        particles.rate_over_time = 30.0f;
        particles.start_lifetime = 1.5f;
        auto& emission = spray.add<DistanceEmission>();
        emission.target = b.runner;
        emission.nearDistance = kSprayNear;
        emission.farDistance = kSprayFar;
        settings.groupObjects.emplace_back(&spray);

        engine::Object& glint = Make(w, name + " glint", &fountain, {0.0f, 2.0f, 0.0f});
        glint.add<engine::SpriteRenderer>();
        glint.add<CameraFacer>();
    }
}

/// Fireworks over each area's gate, once: they play when the area is first shown and are gone
/// when their last sparks are.
void WelcomeFireworks(WorldBuild& b) {
    for (Area& a : b.areas) {
        engine::Object& fireworks =
            Make(b.world, "Area " + std::to_string(a.index) + " welcome fireworks", a.scenery,
                 {0.0f, 15.0f, -20.0f});
        Burst(fireworks, 1.5f, 40.0f, true);
        fireworks.add<ParticleAutoDestroy>();
    }
}

// --- The results board ---------------------------------------------------------------------------

/// The trophy's fireworks: a burst with a bang when the trophy appears, and again every two or
/// three seconds while it stays.
void TrophyFireworks(WorldBuild& b) {
    engine::Object& trophy = *b.resultBoard->get_component<EventResultBoard>()->trophyObject;
    engine::Object& fireworks = Make(b.world, "Board trophy fireworks", &trophy);
    Burst(fireworks, 1.0f, 60.0f);
    auto& source = fireworks.add<engine::AudioSource>();
    fireworks.add<RandomBurstEmitter>([&](RandomBurstEmitter& e) {
        e.minInterval = 2.0f;
        e.maxInterval = 3.0f;
        // The first pause too: no second bang before the first interval is drawn.
        e.burstInterval = 2.5f;
        e.audioSource = source;
        e.burstClips = {std::make_shared<engine::AudioClip>("firework bang", 0.8f),
                        std::make_shared<engine::AudioClip>("firework crackle", 1.0f)};
    });
}

// --- Pop-ins -------------------------------------------------------------------------------------

constexpr const char* kPopInState = "PopIn";
constexpr const char* kPopInSpeed = "PopInSpeed";

/// An entrance state that runs at the speed its parameter says, then the panel stays shown.
std::shared_ptr<const engine::AnimatorController> PopInAnimator() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("pop-in");
        c->add_float(kPopInSpeed, 1.0f);
        c->add_state("Shown").loop(true).clip_length(1.0f);
        c->add_state(kPopInState).clip_length(0.5f).speed_param(kPopInSpeed);
        c->add_transition(kPopInState, "Shown").exit_time(1.0f);
        c->set_entry("Shown");
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

void PopIn(engine::Object& panel) {
    // The animator comes first: switching the panel on resets it before the pop-in plays it.
    auto& animator = panel.add<engine::Animator>();
    animator.set_controller(PopInAnimator());
    auto& group = panel.add<engine::CanvasGroup>();
    panel.add<PopInEffect>([&](PopInEffect& e) {
        e.animator = animator;
        e.canvasGroup = group;
        e.animatorParameterName = kPopInSpeed;
        e.animatorStateName = kPopInState;
        e.scaleFrom = 0.6f;
        e.scaleTo = 1.0f;
        e.progressSpeed = 4.0f;
    });
    panel.add<AlphaWithState>([&](AlphaWithState& a) {
        a.animator = animator;
        a.canvasGroup = group;
        a.stateName = kPopInState;
    });
}

void PopIns(WorldBuild& b) {
    // Many gates share one pop-up.
    std::vector<engine::Object*> popups;
    for (TimeBonusGate* gate :
         b.world.find_objects_of_type<TimeBonusGate>(engine::Find::IncludeInactive))
        if (engine::Object* popup = gate->bonusPopup.get();
            popup && std::ranges::find(popups, popup) == popups.end())
            popups.push_back(popup);
    for (engine::Object* popup : popups) PopIn(*popup);
    PopIn(*b.resultBoard->get_component<EventResultBoard>()->trophyObject);
}

}  // namespace

void BuildAmbientEffects(WorldBuild& b) {
    RunningWater(b);
    Fountains(b);
    WelcomeFireworks(b);
    TrophyFireworks(b);
    PopIns(b);
}

}  // namespace scenes::world
