#pragma once
// The world scene's builders and what they hand each other. Each concern has its own builder
// (areas, courses, characters, panels, hosts); the scene's assembly runs them in order, so a
// builder may use what an earlier one made. Everything here is made inside the scene load, so
// the fields set after a component is added are in place before its creation step runs.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/ui/text.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class World;
}  // namespace engine
class EventController;
class EventCourse;
class SoundEffects;

namespace scenes {
struct LookKit;
}

namespace scenes::world {

inline constexpr int kAreaCount = 10;
/// Character slots: slot k is the host of game mode k + 2 and entry k - 1 of every area's course
/// characters; in a race slots 1..4 run, in a duel the duel's host is the rival. The nine
/// characters are the world's: each area's course puts them on its own places.
inline constexpr int kCharacterSlots = 9;
/// Children of an area's course: one layout per game mode, child 0 free roam, child 1 the two
/// ring flights, child mode - 1 every other mode (up to 21).
inline constexpr int kCourseLayouts = 21;
/// Entries of the start and character marker lists, indexed by the modes' place numbers.
inline constexpr int kMarkerSlots = 22;

/// The event display of one avatar: the labels its event controller writes.
struct EventDisplay {
    engine::Ref<engine::Text> minutes, seconds, hundredths;
    engine::Ref<engine::Text> playerScore, otherScore, playerCaption, otherCaption, extra;
    engine::Ref<engine::Text> banner, encouragement, bestCaption, best;
    std::vector<engine::Ref<engine::Text>> lapLines;
};

/// One area of the world: its root (with the course), ground, scenery and characters.
struct Area {
    int index = 0;
    /// Where the area's own coordinates start: every place of the area is relative to it.
    engine::Vec3 origin{0.0f};
    engine::Object* root = nullptr;
    engine::Object* scenery = nullptr;
    engine::Object* ground = nullptr;
    engine::Object* freeRoamObject = nullptr;
    EventCourse* course = nullptr;
};

/// What the builders make and share.
struct WorldBuild {
    explicit WorldBuild(engine::World& w) : world(w) {}

    engine::World& world;

    // --- The world's shared objects (world_scene.cpp) ------------------------------------------
    engine::Object* gameManager = nullptr;
    engine::Object* soundObject = nullptr;
    SoundEffects* sounds = nullptr;
    engine::Object* musicObject = nullptr;
    engine::Object* ambienceObject = nullptr;
    engine::Object* camera = nullptr;
    engine::Object* ambientBirds = nullptr;
    engine::Object* canvas = nullptr;
    engine::Object* inputMap = nullptr;
    /// The ground under every area; shown by the area set-up.
    engine::Object* groundLevel = nullptr;

    // --- Characters (characters.cpp) -----------------------------------------------------------
    engine::Object* runner = nullptr;
    engine::Object* bird = nullptr;
    /// The status display's rig, turned by the head (tagged as the status display).
    engine::Object* statusRig = nullptr;
    /// The bird's follow rig (perched view) and board rig.
    engine::Object* birdFollowRig = nullptr;
    engine::Object* birdBoardRig = nullptr;

    /// The event characters; slot k is characters[k - 1].
    std::array<engine::Object*, kCharacterSlots> characters{};
    /// The part meshes and materials of the characters' looks (character_looks.cpp).
    std::shared_ptr<LookKit> looks;

    // --- Panels (panels.cpp) -------------------------------------------------------------------
    engine::Object* resultBoard = nullptr;
    engine::Object* pausePanel = nullptr;
    engine::Object* intro = nullptr;
    engine::Object* menuPanel = nullptr;
    engine::Object* dialogPanel = nullptr;
    engine::Object* fader = nullptr;
    engine::Object* eventObject = nullptr;
    engine::Object* exitObject = nullptr;
    engine::Object* countdownRoot = nullptr;
    std::vector<engine::Object*> countdownDigits;
    EventDisplay runnerDisplay, birdDisplay;

    // --- Areas (areas.cpp) ---------------------------------------------------------------------
    std::array<Area, kAreaCount> areas{};
};

/// The ten areas: roots, ground, scenery, free-roam objects (areas.cpp).
void BuildAreas(WorldBuild& b);
/// The runner and bird avatars with their rigs, the status display and each area's event
/// characters (characters.cpp).
void BuildCharacters(WorldBuild& b);
/// The results board, pause, intro, menu and dialog panels, the fader, the countdown digits and
/// the avatars' event displays (panels.cpp).
void BuildPanels(WorldBuild& b);
/// The panels' controls, once the avatars' event controllers exist (panels.cpp).
void BuildPanelControls(WorldBuild& b);
/// Each area's course: layouts, markers, routes, gates and rings (courses.cpp).
void BuildCourses(WorldBuild& b);
/// The courses beyond a path (the jump-and-duck bars, the pyramid), the hazards and watches that
/// end a run early, and the race zones before the obstacles (event_courses.cpp).
void BuildEventCourses(WorldBuild& b);
/// The platform and pendulum challenges' props set in motion, and the ferry on the platform
/// courses' path (course_props.cpp).
void BuildCourseProps(WorldBuild& b);
/// The obstacle races' verge: barrier groups in one of two layouts and tyre stacks spread over
/// their places (obstacle_props.cpp; called by BuildCourseProps).
void BuildObstacleProps(WorldBuild& b);
/// The areas' moving things a player passes in free roam, the Old Mill pond's current and the
/// bird's guard against thin colliders (area_props.cpp; called by BuildCourseProps).
void BuildAreaProps(WorldBuild& b);
/// The hosts' dialog links, start zones and markers, and the help points (hosts.cpp).
void BuildHosts(WorldBuild& b);
/// The game manager's scene values, the area arrival and the ground probes (manager.cpp).
void BuildGameManager(WorldBuild& b);
/// The ground's surfaces: each area's road or gravel, and its wood, ice and water (grounds.cpp).
void BuildGrounds(WorldBuild& b);
/// The colour grading, the projected shadow's rig, the global lights and shadow cameras, and the
/// Night Bazaar's lighting (lighting.cpp).
void BuildLighting(WorldBuild& b);
/// Names every layer the projected shadow's masks name, once; the first free layers from 10 up.
void NameShadowLayers(engine::World& world);
/// The layer of one of those names ("Avatar", "Bird", ...), naming them first if need be.
int ShadowLayer(engine::World& world, std::string_view name);
/// The avatars' event controllers, once the panels and courses exist (characters.cpp).
void WireEventControllers(WorldBuild& b);
/// Free roam's life: the pickups with their pop-up, butterflies, animals, the chasers and the
/// lift (free_roam.cpp).
void BuildFreeRoam(WorldBuild& b);
/// A help sign with help id `helpId`; its read control "<name>: Read" shows while the player is
/// near (hosts.cpp).
engine::Object& HelpSign(WorldBuild& b, const std::string& name, engine::Object& parent, engine::Vec3 at, int helpId);
/// What the world shows of its solid boxes, its rings and gates and its race lines (shapes.cpp).
void BuildShapes(WorldBuild& b);
/// A pane of glass showing each mirror camera's picture, under its area's mirror object
/// (mirrors.cpp; after BuildLighting places the cameras).
void BuildMirrorPanes(WorldBuild& b);
/// The head-tracking views, the gaze pointer, world buttons and the other cameras (views.cpp).
void BuildViews(WorldBuild& b);
/// The runner's parts and the customiser that dresses it, on the game manager (character_looks.cpp).
void DressRunner(WorldBuild& b);
/// An event character's library of parts, drawn anew at every build (character_looks.cpp).
void DressCharacter(WorldBuild& b, engine::Object& character);
/// The line-up of the event characters on the game manager (character_looks.cpp).
void BuildLineup(WorldBuild& b);

// --- Small building blocks (world_parts.cpp) --------------------------------------------------

/// An object at a local position under `parent` (or at the top).
engine::Object& Make(engine::World& world, const std::string& name, engine::Object* parent = nullptr,
                     engine::Vec3 at = engine::Vec3(0.0f));
/// A static box: a collider of `size` centred on the object, no body.
engine::Object& StaticBox(engine::World& world, const std::string& name, engine::Object* parent, engine::Vec3 at,
                          engine::Vec3 size);
/// A trigger box of `size`.
engine::Object& TriggerBox(engine::World& world, const std::string& name, engine::Object* parent, engine::Vec3 at,
                           engine::Vec3 size);
/// A world-space text label.
engine::Text& WorldLabel(engine::World& world, const std::string& name, engine::Object& parent, std::string text = {});
/// An object whose child 1 carries a text label (the results board's trophy and notices).
engine::Object& WithTextChild(engine::World& world, const std::string& name, engine::Object& parent);
/// A burst of sparks that lives `seconds` and throws `rate` a second, once each time it is
/// played; with `on_awake` it also plays when its object is first shown.
engine::ParticleSystem& Burst(engine::Object& o, float seconds, float rate, bool on_awake = false);

}  // namespace scenes::world
