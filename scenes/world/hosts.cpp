// The hosts: each event character offers its event through its talk control, which turns it to
// the player, opens the dialog and fills it. Beside them stand the dialog's five start zones and,
// in the first area, the help points.

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "game/results/dialog_texts.h"
#include "game/results/event_dialog.h"
#include "game/results/event_host.h"
#include "game/results/event_start_zone.h"
#include "game/results/help_point.h"
#include "game/results/proximity_group.h"
#include "game/results/sound_effects.h"
#include "game/state/scene_names.h"
#include "scenes/ui_parts.h"
#include "scenes/world/world_build.h"
#include "scenes/world/world_scene.h"

namespace scenes::world {

namespace {

constexpr int kStartZones = 5;
constexpr int kFirstHelpId = 20;
constexpr int kHelpPoints = 8;

void Host(WorldBuild& b, int slot) {
    engine::World& w = b.world;
    engine::Object& c = *b.characters[slot - 1];
    engine::Object& marker = Make(w, c.name() + " host marker", &c, {0.0f, 3.0f, 0.0f});
    Make(w, c.name() + " host marker offer", &marker);
    Make(w, c.name() + " host marker current", &marker).set_active(false);

    auto& host = c.add<EventHost>();
    host.dialogPanel = b.dialogPanel;
    host.player = b.runner;
    host.eventIndex = slot - 1;
    host.hostMarker = marker;

    // The talk control: open the dialog with this host's event, then fill it.
    engine::Object& talk = c.child(2);
    auto& button = talk.add<engine::Button>();
    button.on_click.add(host, "OPdialog");
    button.on_click.add(*b.dialogPanel->get_component<EventDialog>(), "LoadDag");
    WorldLabel(w, talk.name() + " caption", talk, "Talk");
}

/// Five stones beside the duel hosts: standing on stone k offers the event k places further on.
void StartZones(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& group = Make(w, "Start zones", b.areas[0].scenery);
    std::vector<engine::Ref<engine::Object>> zones;
    for (int k = 0; k < kStartZones; ++k) {
        engine::Object& zone = TriggerBox(w, "Start zone " + std::to_string(k), &group,
                                          {-60.0f + 3.0f * static_cast<float>(k), 1.0f, -40.0f}, {2.0f, 2.0f, 2.0f});
        Make(w, zone.name() + " place", &zone, {0.0f, 1.5f, 0.0f});
        engine::Object& shown = Make(w, zone.name() + " marker", &group);
        shown.set_active(false);
        auto& z = zone.add<EventStartZone>();
        z.zoneMarker = shown;
        z.zoneOffset = k + 1;
        zones.emplace_back(&zone);
    }
    b.dialogPanel->get_component<EventDialog>()->startZones = zones;
}

/// Signs along the first area's path, each with a help text.
void HelpPoints(WorldBuild& b) {
    for (int i = 0; i < kHelpPoints; ++i)
        HelpSign(b, "Help " + std::to_string(i), *b.areas[0].scenery,
                 {-50.0f + 12.0f * static_cast<float>(i), 0.0f, -55.0f}, kFirstHelpId + i);
}

}  // namespace

engine::Object& HelpSign(WorldBuild& b, const std::string& name, engine::Object& parent, engine::Vec3 at, int helpId) {
    engine::World& w = b.world;
    engine::Object& sign = Make(w, name, &parent, at);
    sign.set_tag(std::string(SceneNames::helpPointTag));
    engine::Object& holder = Make(w, name + " sign", &sign);
    Make(w, name + " model", &holder).add<engine::MeshRenderer>();
    engine::Object& near = TriggerBox(w, name + " near", &holder, {0.0f, 1.0f, 0.0f}, {6.0f, 3.0f, 6.0f});
    engine::Object& read = Make(w, name + ": Read", &near, {0.0f, 2.0f, 0.0f});
    near.add<ProximityGroup>().groupObjects = {engine::Ref<engine::Object>(&read)};
    auto& help = sign.add<HelpPoint>();
    help.helpId = helpId;
    help.dialogPanel = b.dialogPanel;
    help.soundEffects = engine::Ref<SoundEffects>(b.sounds);
    // Opening fills the dialog: a second fill would find the lift's ride already offered.
    read.add<engine::Button>().on_click.add(help, "OPhelp");
    return sign;
}

void BuildHosts(WorldBuild& b) {
    for (int slot = 1; slot <= kCharacterSlots; ++slot) Host(b, slot);
    StartZones(b);
    HelpPoints(b);
}

}  // namespace scenes::world
