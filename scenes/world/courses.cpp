// Each area's course: the area root's EventCourse with one layout per game mode, the start,
// intro, spawn and character places, and the geometry of the events the area offers.
//
// Every area has the same ground plan, relative to its origin (metres, +z north):
//   hosts in a row at z = -30, the player's first spawn at (0, -45);
//   the race tracks east of the hosts, each as long as its event's times ask (race_tracks.h),
//   run clockwise from their south-west corner (the reversed races the other way round) in four
//   lanes;
//   the duel places at z = 70, one pair per duel, the player facing north and the rival south;
//   the ring flight: rings 15 m apart northwards from (-40, 8, 0) at flying height;
//   the challenges from x = -60, z = -20 northwards.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/data/level_data_tables.h"
#include "game/results/mode_object_group.h"
#include "game/results/sound_effects.h"
#include "game/results/time_bonus_gate.h"
#include "game/state/event_course.h"
#include "game/state/game_mode.h"
#include "game/state/player_jump_trigger.h"
#include "game/state/racer_jump_trigger.h"
#include "game/state/scene_names.h"
#include "game/state/waypoint_path.h"
#include "game/world/moving_platform.h"
#include "game/world/pendulum.h"
#include "scenes/world/race_tracks.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

using engine::Vec3;
using Ref = engine::Ref<engine::Object>;

// --- The ground plan ---------------------------------------------------------------------------

constexpr float kHostRowZ = -30.0f;
constexpr float kHostSpacing = 10.0f;
const Vec3 kFirstSpawn{0.0f, 0.0f, -45.0f};

/// Route 0's nodes: the avatar reaches them within its reach of their sides; in the
/// checkpoint races they are the rings it runs through.
const Vec3 kNodeBox{4.0f, 3.0f, 4.0f};
const Vec3 kRingBox{6.0f, 4.0f, 6.0f};
/// The racers start this far behind the avatar.
constexpr float kRacersBehind = 1.5f;
/// A route gate spans every lane.
const Vec3 kGateBox{8.0f, 4.0f, 2.0f};

constexpr float kDuelRowZ = 70.0f;
constexpr float kDuelSpacing = 8.0f;
constexpr float kDuelGap = 4.0f;

const Vec3 kFlightStart{-40.0f, 8.0f, -85.0f};
constexpr int kRingCount = 3;
constexpr float kRingSpacing = 27.0f;
constexpr float kRingBonus = 3.0f;

const Vec3 kChallengeStart{-60.0f, 0.0f, -85.0f};
/// The challenges' path north from their start: four time gates evenly apart, then the finish
/// one step further. The platform challenges judged by the time left are as long as leaves a
/// steady jog a little more than the Gold time; among the pendulums the player walks at half
/// pace: their steps are shorter.
constexpr int kChallengeGates = 4;
constexpr float kChallengeStep = 12.0f;
constexpr float kPendulumStep = 6.0f;
constexpr float kChallengeGateBonus = 5.0f;
constexpr float kGoldTimeLeftMargin = 1.5f;

/// The jump volumes of the obstacle races: this far ahead of each obstacle slot, across every
/// lane.
constexpr float kJumpLead = 2.0f;
constexpr float kJumpVolumeWidth = 8.0f;
constexpr float kJumpVolumeDepth = 1.0f;

/// The challenge mode bound to an area (its own area), or 0.
int ChallengeOf(int area) {
    switch (area) {
        case 1: return GameMode::PlatformStages;
        case 2: return GameMode::PendulumChallenge;
        case 3: return GameMode::JumpDuckCourse;
        case 4: return GameMode::PyramidCourse;
        case 6: return GameMode::PlatformChallenge;
        default: return 0;
    }
}

engine::Quat Yaw(float degrees) { return engine::angle_axis(degrees, engine::kUp); }

/// The host of `mode` (3..11; the reversed races are offered by their forward race's host).
int HostSlot(int mode) {
    if (mode >= GameMode::ObstacleRaceReversed) mode -= GameMode::ObstacleRaceReversed - GameMode::ObstacleRace;
    return mode >= GameMode::ObstacleRace && mode <= GameMode::RingFlightB ? mode - 2 : 0;
}

Vec3 HostHome(int slot) { return {kHostSpacing * static_cast<float>(slot) - 50.0f, 0.0f, kHostRowZ}; }

bool IsRaceMode(int mode) {
    return (mode >= GameMode::ObstacleRace && mode <= GameMode::CheckpointRace) || mode >= GameMode::ObstacleRaceReversed;
}
bool IsDuelMode(int mode) { return mode >= GameMode::JumpDuel && mode <= GameMode::SitupDuel; }

// --- One area's course -------------------------------------------------------------------------

class CourseBuilder {
public:
    CourseBuilder(WorldBuild& b, Area& a) : b_(b), w_(b.world), a_(a) {}

    void Build() {
        places_ = &Make(w_, Name("places"), nullptr, a_.origin);
        course_ = &a_.root->add<EventCourse>();
        a_.course = course_;
        for (int i = 0; i < kCourseLayouts; ++i) Layout(i);
        course_->soundEffects = engine::Ref<SoundEffects>(b_.sounds);
        course_->eventIntro = b_.intro;
        course_->runnerAvatar = b_.runner;
        course_->birdAvatar = b_.bird;
        course_->characters.assign(b_.characters.begin(), b_.characters.end());
        Markers();
        ModeGroup();
        RingLooks();
        for (int mode : {3, 4, 5, 19, 20, 21}) RaceLayout(mode);
        FlightLayout();
        // The jump-and-duck course and the pyramid are more than a path (event_courses.cpp).
        if (const int challenge = ChallengeOf(a_.index);
            challenge && challenge != GameMode::JumpDuckCourse && challenge != GameMode::PyramidCourse)
            ChallengeLayout(challenge);
        Obstacles(GameMode::ObstacleRace, course_->obstacleSlots);
        Obstacles(GameMode::ObstacleRaceReversed, course_->obstacleSlotsReversed);
        for (engine::Object* layout : layouts_) layout->set_active(false);
        layouts_[0]->set_active(true);
    }

private:
    std::string Name(const std::string& what) const { return "Area " + std::to_string(a_.index) + " " + what; }
    static int LayoutOf(int mode) { return mode <= 1 ? 0 : (mode == 2 || mode == 11) ? 1 : mode - 1; }
    engine::Object& LayoutFor(int mode) { return *layouts_[static_cast<std::size_t>(LayoutOf(mode))]; }

    /// Child 0 holds the layout's own objects; children 1..9 say which character slots take part.
    void Layout(int i) {
        engine::Object& layout = Make(w_, Name("layout " + std::to_string(i)), a_.root);
        Make(w_, Name("layout " + std::to_string(i) + " course"), &layout);
        for (int slot = 1; slot <= kCharacterSlots; ++slot)
            Make(w_, Name("layout " + std::to_string(i) + " slot " + std::to_string(slot)), &layout)
                .set_active(SlotTakesPart(i, slot));
        layouts_.push_back(&layout);
    }

    /// Which slots a layout's event uses: the four runners of the races, the checkpoint rival,
    /// the duel's rival; in free roam and the flights every host stays.
    static bool SlotTakesPart(int layout, int slot) {
        const int mode = layout + 1;
        if (layout == 0 || layout == 1) return true;
        if (mode == GameMode::CheckpointRace || mode == GameMode::CheckpointRaceReversed) return slot == 3;
        if (IsRaceMode(mode)) return slot <= 4;
        if (IsDuelMode(mode)) return slot == mode - 2;
        return false;
    }

    engine::Object& Place(const std::string& name, Vec3 at, float yaw) {
        engine::Object& m = Make(w_, Name(name), places_, at);
        m.transform().set_local_rotation(Yaw(yaw));
        return m;
    }

    void Markers() {
        std::vector<Ref> starts(kMarkerSlots), intros(kMarkerSlots), spawns(kMarkerSlots);
        for (int i = 0; i < kMarkerSlots; ++i) {
            const auto [at, yaw] = StartOf(i);
            starts[i] = Place("start " + std::to_string(i), at, yaw);
            const Vec3 ahead = at + Yaw(yaw) * Vec3(0.0f, 1.6f, 4.0f);
            // A panel reads the right way round when it faces the way the player looks.
            intros[i] = Place("intro place " + std::to_string(i), ahead, yaw);
            // After an event the player comes back in front of its host.
            const int slot = HostSlot(i);
            spawns[i] = Place("spawn " + std::to_string(i),
                              slot > 0 && i != 1 ? HostHome(slot) + Vec3(0.0f, 0.0f, -6.0f) : kFirstSpawn, 0.0f);
        }
        course_->startMarkers = starts;
        course_->introMarkers = intros;
        course_->freeRoamSpawnMarkers = spawns;
        for (int slot = 1; slot <= kCharacterSlots; ++slot) {
            std::vector<Ref> places(kMarkerSlots);
            for (int i = 0; i < kMarkerSlots; ++i) {
                const auto [at, yaw] = CharacterPlaceOf(slot, i);
                places[i] = Place("slot " + std::to_string(slot) + " place " + std::to_string(i), at, yaw);
            }
            course_->CharacterMarkers(slot) = places;
        }
    }

    struct Pose {
        Vec3 at;
        float yaw;
    };

    /// Start place `i`, by the course's numbering: mode − 2 for the walking events and the
    /// reversed races, 9 the bird's ring flights, mode − 1 for the challenges. Free flight takes
    /// off from place 18 too, the reversed race's start: the course gives both that place.
    Pose StartOf(int i) const {
        if (i == 9) return {kFlightStart, 0.0f};
        if (i >= 11 && i <= 15) return {kChallengeStart + Vec3(0.0f, 0.0f, 12.0f * static_cast<float>(i - 11)), 0.0f};
        const int mode = i + 2;
        if (IsRaceMode(mode)) {
            const TrackPose start = RaceTrack::Of(mode, a_.index).Start(0.0f, 0.0f);
            return {start.at, start.yaw};
        }
        if (IsDuelMode(mode)) return {DuelSpot(mode), 0.0f};
        return {kFirstSpawn, 0.0f};
    }

    static Vec3 DuelSpot(int mode) {
        return {kDuelSpacing * static_cast<float>(mode - GameMode::JumpDuel) - 16.0f, 0.0f, kDuelRowZ};
    }

    /// Character place `i` of `slot`: 0 its home by the host row, else by the course's numbering
    /// (mode − 2; mode − 1 for the reversed races; 21 the reversed checkpoint rival).
    Pose CharacterPlaceOf(int slot, int i) const {
        if (i == 0) return {HostHome(slot), 180.0f};
        int mode = i + 2;
        if (i >= 18 && i <= 20) mode = i + 1;
        if (i == 21) mode = GameMode::CheckpointRaceReversed;
        if (IsRaceMode(mode) && slot <= 4) {
            const TrackPose start = RaceTrack::Of(mode, a_.index).Start(RaceTrack::StartOffset(slot), kRacersBehind);
            return {start.at, start.yaw};
        }
        if (IsDuelMode(mode) && slot == mode - 2) return {DuelSpot(mode) + Vec3(0.0f, 0.0f, kDuelGap), 180.0f};
        return {HostHome(slot), 180.0f};
    }

    /// The area's mode-object group: what shows by mode around the hosts.
    void ModeGroup() {
        engine::Object& group = TriggerBox(w_, Name("mode objects"), a_.scenery, {0.0f, 1.0f, kHostRowZ}, {100.0f, 4.0f, 20.0f});
        auto& g = group.add<ModeObjectGroup>();
        g.zonePrompt = Make(w_, Name("mode objects prompt"), &group);
        g.zonePrompt->set_active(false);
        for (int i = 0; i < 10; ++i) g.modeObjects.emplace_back(&Make(w_, Name("mode object " + std::to_string(i)), &group));
        course_->modeObjectGroup = group;
    }

    void RingLooks() {
        for (int look = 0; look < 4; ++look) course_->ringMaterials[look] = engine::Material::make(nullptr, "ring look " + std::to_string(look));
        // A short burst at each ring passed, still until then.
        engine::Object& burst = Make(w_, Name("checkpoint burst"), places_);
        course_->checkpointBurst = engine::Ref<engine::ParticleSystem>(&Burst(burst, 1.0f, 60.0f));
    }

    /// The routes and gates of a race mode in its own layout: one route per lane, route 0 the
    /// avatar's line (its nodes also are the checkpoint rings of the checkpoint races).
    void RaceLayout(int mode) {
        engine::Object& course = LayoutFor(mode).child(0);
        const RaceTrack track = RaceTrack::Of(mode, a_.index);
        const bool rings = mode == GameMode::CheckpointRace || mode == GameMode::CheckpointRaceReversed;
        const int routes = rings ? 3 : 4;
        for (int r = 0; r < routes; ++r) {
            engine::Object& path = Make(w_, Name("mode " + std::to_string(mode) + " route " + std::to_string(r)), &course);
            path.set_tag(std::string(SceneNames::pathTag));
            const std::vector<Vec3> nodes = track.Nodes(RaceTrack::RouteOffset(r));
            for (std::size_t n = 0; n < nodes.size(); ++n) {
                const std::string name = path.name() + " node " + std::to_string(n);
                if (r == 0) {
                    engine::Object& node = TriggerBox(w_, name, &path, nodes[n], rings ? kRingBox : kNodeBox);
                    if (rings) {
                        node.set_tag(std::string(SceneNames::checkpointTag));
                        node.add<engine::MeshRenderer>();
                    }
                } else {
                    engine::Object& node = Make(w_, name, &path, nodes[n]);
                    auto& sphere = node.add<engine::SphereCollider>();
                    sphere.set_radius(0.5f);
                    sphere.set_trigger(true);
                }
            }
            path.add<WaypointPath>();
        }
        // The gates across the track, in running order; the runners' standing counts them.
        engine::Object& gates = Make(w_, Name("mode " + std::to_string(mode) + " gates"), &course);
        gates.set_tag(std::string(SceneNames::gateParentTag));
        int k = 0;
        for (const TrackPose& g : track.Gates()) {
            engine::Object& gate = TriggerBox(w_, gates.name() + " " + std::to_string(k++), &gates, g.at + Vec3(0, 1, 0),
                                              kGateBox);
            gate.transform().set_local_rotation(Yaw(g.yaw));
        }
    }

    /// The obstacles of an obstacle race: slots along the track, each with three kinds to draw,
    /// and a jump volume across the track just before each slot (in running order) that makes the
    /// avatar and the four runners jump it.
    void Obstacles(int mode, std::vector<Ref>& slots) {
        engine::Object& course = LayoutFor(mode).child(0);
        int k = 0;
        for (const TrackPose& place : RaceTrack::Of(mode, a_.index).ObstaclePlaces()) {
            engine::Object& slot = Make(w_, Name("mode " + std::to_string(mode) + " obstacle slot " + std::to_string(k++)),
                                        &course, place.at);
            slot.transform().set_local_rotation(Yaw(place.yaw));
            const Vec3 run = Yaw(place.yaw) * engine::kForward;
            engine::Object& volume = TriggerBox(w_, slot.name() + " jump", &course,
                                                place.at - run * kJumpLead + Vec3(0.0f, 1.5f, 0.0f),
                                                Vec3(kJumpVolumeWidth, 3.0f, kJumpVolumeDepth));
            volume.transform().set_local_rotation(Yaw(place.yaw));
            volume.add<PlayerJumpTrigger>();
            volume.add<RacerJumpTrigger>([&](RacerJumpTrigger& t) {
                for (int i = 0; i < RacerJumpTrigger::kRacers; ++i)
                    t.racers[static_cast<std::size_t>(i)] = Ref(engine::at(b_.characters, static_cast<std::size_t>(i)));
            });
            // Obstacles lie across the way.
            const Vec3 sizes[] = {{2.0f, 0.4f, 0.4f}, {1.0f, 0.8f, 1.0f}, {0.6f, 1.2f, 0.6f}};
            for (int i = 0; i < 3; ++i) {
                engine::Object& o = StaticBox(w_, slot.name() + " kind " + std::to_string(i), &slot,
                                              {0.0f, sizes[i].y / 2, 0.0f}, sizes[i]);
                o.set_tag(std::string(SceneNames::obstacleTag));
                o.set_active(false);
            }
            slots.emplace_back(&slot);
        }
    }

    /// The point rings of both ring flights, northwards at flying height; each ring's child 0
    /// carries its look, its trigger and its time gate.
    void FlightLayout() {
        engine::Object& course = LayoutFor(GameMode::RingFlight).child(0);
        engine::Object& popup = Make(w_, Name("ring bonus"), b_.canvas);
        WorldLabel(w_, Name("ring bonus text"), popup);
        popup.set_active(false);
        std::vector<Ref> rings;
        for (int i = 0; i < kRingCount; ++i) {
            engine::Object& ring = Make(w_, Name("ring " + std::to_string(i)), &course,
                                        kFlightStart + Vec3(0.0f, 0.0f, kRingSpacing * static_cast<float>(i + 1)));
            // The last ring is the finish: passing it ends the flight with the time left.
            const bool last = i == kRingCount - 1;
            engine::Object& hoop = TriggerBox(w_, last ? std::string(SceneNames::endGateNameA) : ring.name() + " hoop",
                                              &ring, Vec3(0.0f), {6.0f, 6.0f, 1.0f});
            hoop.add<engine::MeshRenderer>();
            auto& gate = hoop.add<TimeBonusGate>();
            gate.bonusSeconds = kRingBonus;
            gate.bonusPopup = popup;
            gate.soundEffects = engine::Ref<SoundEffects>(b_.sounds);
            rings.emplace_back(&ring);
        }
        course_->pointRings = rings;
    }

    /// The way from one gate of a challenge to the next.
    float ChallengeStep(int mode) const {
        if (mode == GameMode::PendulumChallenge) return kPendulumStep;
        if (mode != GameMode::PlatformStages && mode != GameMode::PlatformChallenge) return kChallengeStep;
        // The stages all share one layout: the first stage's Gold time stands for them.
        const int place = mode == GameMode::PlatformStages ? 0 : a_.index;
        const float gold = LevelDataTables::SheetThreshold(0, 1, mode, place);
        const float run = static_cast<float>(LevelDataTables::SheetTimeLimit(mode, a_.index)) +
                          kChallengeGates * kChallengeGateBonus - gold - kGoldTimeLeftMargin;
        return RaceTrack::steadyJogSpeed * run / static_cast<float>(kChallengeGates + 1);
    }

    /// A challenge of the area's own mode: a path north from its start place with time gates
    /// that add seconds, the props of the mode beside it, and the finish gate that ends it.
    void ChallengeLayout(int mode) {
        engine::Object& course = LayoutFor(mode).child(0);
        const Vec3 start = StartOf(mode - 1).at;
        engine::Object& popup = Make(w_, Name("challenge bonus"), b_.canvas);
        WorldLabel(w_, Name("challenge bonus text"), popup);
        popup.set_active(false);
        const float step = ChallengeStep(mode);
        for (int k = 0; k < kChallengeGates; ++k) {
            const float z = step * static_cast<float>(k + 1);
            engine::Object& gate = TriggerBox(w_, Name("challenge gate " + std::to_string(k)), &course,
                                              start + Vec3(0.0f, 1.5f, z), {8.0f, 3.0f, 1.0f});
            gate.add<engine::MeshRenderer>();
            auto& g = gate.add<TimeBonusGate>();
            g.bonusSeconds = kChallengeGateBonus;
            g.bonusPopup = popup;
            g.soundEffects = engine::Ref<SoundEffects>(b_.sounds);
        }
        engine::Object& finish = TriggerBox(w_, std::string(SceneNames::endGateNameA), &course,
                                            start + Vec3(0.0f, 1.5f, step * (kChallengeGates + 1)), {8.0f, 3.0f, 1.0f});
        finish.add<engine::MeshRenderer>();
        finish.add<TimeBonusGate>().soundEffects = engine::Ref<SoundEffects>(b_.sounds);
        // The props that make it a challenge swing or move beside the path.
        for (int i = 0; i < 3; ++i) {
            const Vec3 at = start + Vec3(5.0f, 3.0f, step * (0.5f + 1.5f * static_cast<float>(i)));
            engine::Object& prop = Make(w_, Name("challenge prop " + std::to_string(i)), &course, at);
            if (mode == GameMode::PendulumChallenge) {
                prop.set_tag(std::string(SceneNames::pendulumTag));
                prop.add<Pendulum>();
            } else if (mode == GameMode::PlatformStages || mode == GameMode::PlatformChallenge) {
                prop.set_tag(std::string(mode == GameMode::PlatformStages ? SceneNames::stagePlatformTag
                                                                          : SceneNames::challengePlatformTag));
                prop.add<MovingPlatform>().set_enabled(false);
            }
        }
    }

    WorldBuild& b_;
    engine::World& w_;
    Area& a_;
    engine::Object* places_ = nullptr;
    EventCourse* course_ = nullptr;
    std::vector<engine::Object*> layouts_;
};

}  // namespace

void BuildCourses(WorldBuild& b) {
    for (Area& a : b.areas) CourseBuilder(b, a).Build();
}

}  // namespace scenes::world
