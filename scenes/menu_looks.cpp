/*
 * Builds two separate sets of characters from one shared LookKit: the avatar's model with the
 * panel that edits it, and the line-up on its stage. The panel's buttons call the
 * CharacterCustomizer on the model by method name, and the line-up's data goes into a
 * CharacterLineup on the menu's own object. Two small animator controllers start things off
 * through clip events, so the method names in their strings must match the components they are
 * meant for.
 */
#include "scenes/menu_looks.h"

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "game/menus/main_menu.h"
#include "game/player/character_combiner.h"
#include "game/player/character_customizer.h"
#include "game/player/character_lineup.h"
#include "game/player/eye_blinker.h"
#include "game/player/ground_surface.h"
#include "game/player/ground_zone_tracker.h"
#include "game/player/zone_color_grading.h"
#include "scenes/animators/character_animator.h"
#include "scenes/avatar_parts.h"
#include "scenes/menu_scene.h"
#include "scenes/ui_parts.h"

namespace scenes {

namespace {

constexpr float kTop = 250.0f;
constexpr float kRow = 36.0f;
// Rows run downwards from the title at row 0: row 2 lies at 250 - 2 * 36 = 178 and row 12 at -182.
engine::Vec2 Row(int i, float x) { return {x, kTop - kRow * static_cast<float>(i)}; }

/// The tints of the line-up's characters on their stage: daylight, night and overcast.
const engine::Color kTints[3] = {{1.0f, 1.0f, 1.0f, 1.0f}, {0.25f, 0.25f, 0.45f, 1.0f}, {0.65f, 0.65f, 0.65f, 1.0f}};

/// The preview shows the stored look as soon as the menu is up.
std::shared_ptr<const engine::AnimatorController> PreviewController() {
    // Built on the first call and shared by later ones. Nothing leads from Idle back to Show, so
    // the clip event does not come round again; later loads come from the buttons that call
    // Loadpparts themselves.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("avatar preview");
        c->add_state("Show").clip_length(0.2f).event(0.5f, "Loadpparts");
        c->add_state("Idle").loop(true);
        c->add_transition("Show", "Idle").exit_time(1.0f);
        return c;
    }();
    return controller;
}

/// The line-up is dressed and its stage lights begin as the menu opens.
std::shared_ptr<const engine::AnimatorController> OpeningController() {
    // Waits comes before WaitsB within the one pass of Opening, and Open has no way back, so
    // neither event repeats.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("menu opening");
        c->add_state("Opening").clip_length(1.0f).event(0.3f, "Waits").event(0.6f, "WaitsB");
        c->add_state("Open").loop(true);
        c->add_transition("Opening", "Open").exit_time(1.0f);
        return c;
    }();
    return controller;
}

void AvatarPanel(engine::World& w, engine::Object& panel, engine::Button& opener, MainMenu& menu,
                 CharacterCustomizer& look) {
    const std::string prefix = panel.name() + ": ";
    Label(w, prefix + "Title", panel, "Avatar", Row(0, 0.0f));
    // Caption and object name are separate because the captions "<" and ">" recur in the stepper
    // rows, while the names have to tell the buttons apart.
    auto button = [&](const std::string& caption, const std::string& name, engine::Vec2 at) -> engine::Button& {
        return AddButton(w, prefix + name, panel, caption, at, {70.0f, 28.0f});
    };
    Label(w, prefix + "Body row", panel, "Body", Row(1, -150.0f), {140.0f, 24.0f});
    button("Switch", "Body", Row(1, 60.0f)).on_click.add(look, "Chbody");
    // The handlers are CharacterCustomizer methods called by name, so renaming one there means
    // changing its string here. The eight entries fill rows 2 to 9, which leaves row 10 for Save
    // and Reset; a ninth entry moves those two to row 11, and a tenth would put them on Back's
    // fixed row 12.
    const struct {
        const char* title;
        const char* handler;
    } steppers[] = {{"Hair", "Chhairtype"}, {"Eyes", "Eyencl"},       {"Skin", "Skincl"},   {"Hair colour", "Haircl"},
                    {"Top", "Topcl"},       {"Bottom", "Botcl"},      {"Shoes", "Shoecl"},  {"Extra", "Colcl"}};
    int row = 2;
    for (const auto& s : steppers) {
        Label(w, prefix + s.title + " row", panel, s.title, Row(row, -150.0f), {140.0f, 24.0f});
        // Both buttons of a row share one handler; the argument gives the direction, 0 for "<" and
        // 1 for ">".
        button("<", std::string(s.title) + " <", Row(row, 20.0f)).on_click.add(look, s.handler, 0);
        button(">", std::string(s.title) + " >", Row(row, 100.0f)).on_click.add(look, s.handler, 1);
        ++row;
    }
    button("Save", "Save", Row(row, -60.0f)).on_click.add(look, "Savepparts");
    auto& reset = button("Reset", "Reset", Row(row, 60.0f));
    // Two handlers on one button: Resetparts is added ahead of Loadpparts, so that the load
    // follows the reset.
    reset.on_click.add(look, "Resetparts");
    reset.on_click.add(look, "Loadpparts");
    auto& back = AddButton(w, prefix + "Back", panel, "Back", Row(12, 0.0f));
    // Leaving does not save: Savepparts is bound to the Save button alone.
    back.on_click.add(menu, "SlideAnim");
    back.on_click.add(menu, "Panelhide", MenuPanels::main);
    // This button belongs to the main panel and already carries its panel change; the load is
    // added to it so that the screen opens on the stored look.
    opener.on_click.add(look, "Loadpparts");
}

CharacterCustomizer& AvatarModel(engine::World& w, const LookKit& kit) {
    engine::Object& model = w.create(std::string(MenuLookNames::avatarModel));
    model.transform().set_position({0.0f, 0.0f, 4.0f});
    model.transform().set_euler_angles({0.0f, 180.0f, 0.0f});
    auto& look = model.add<CharacterCustomizer>();
    // Has to come before the loop below, which walks the customiser's two head lists. Each head
    // needs a child 0, as the blinker is put on that child.
    AddAvatarLook(w, model, kit, look, nullptr);
    // Each face blinks by itself, in the skin and the row of the look on show.
    for (const auto* heads : {&look.headsBody0, &look.headsBody1})
        for (const auto& head : *heads)
            head->child(0).add<EyeBlinker>([&](EyeBlinker& b) {
                b.customizer = look;
                b.faceTextures = kit.materials.faceSheets;
            });
    model.add<engine::Animator>().set_controller(PreviewController());
    return look;
}

void Lineup(engine::World& w, engine::Object& controller, const LookKit& kit) {
    engine::Object& camera = w.create("MenuCamera");
    camera.transform().set_position({0.0f, 1.6f, -2.0f});
    // Under the head's view, which the player sees and points with.
    camera.add<engine::Camera>().depth = -1.0f;
    camera.add<ZoneColorGrading>();

    engine::Object& stage = w.create(std::string(MenuLookNames::stage));
    stage.transform().set_position({0.0f, 0.0f, 12.0f});
    engine::Object& floor = w.create(stage.name() + " floor", &stage);
    floor.transform().set_local_position({0.0f, -0.1f, 0.0f});
    // The box is 0.2 high and its object sits at -0.1, so its top lies level with the stage's
    // origin; the characters start 0.05 above it.
    floor.add<engine::BoxCollider>().set_size({12.0f, 0.2f, 3.0f});
    floor.add<GroundSurface>().kind = GroundSurface::SurfaceKind::Wood;

    auto& lineup = controller.add<CharacterLineup>();
    for (int k = 0; k < MenuLookNames::crowdSize; ++k) {
        const std::string name = std::string(MenuLookNames::crowdPrefix) + std::to_string(k);
        engine::Object& c = w.create(name, &stage);
        // One unit apart and centred for ten: k = 0 stands at -4.5 and k = 9 at 4.5, on a floor
        // that reaches from -6 to 6. With twelve characters the last would stand at 6.5, past the
        // floor's edge.
        c.transform().set_local_position({-4.5f + static_cast<float>(k), 0.05f, 0.0f});
        c.transform().set_local_euler_angles({0.0f, 180.0f, 0.0f});
        // Children 0 to 2, whose first children every build shows: the skeleton, the bibs and a
        // name board.
        engine::Object& model = w.create(name + " model", &c);
        // The side object is created here, after the model and before the sign, which makes it
        // child 1; reordering these lines changes the child indices.
        AddBibs(w, w.create(name + " side", &c), kit);
        w.create(name + " board", &w.create(name + " sign", &c));
        c.add<engine::Animator>().set_controller(CharacterAnimator());
        auto& combiner = c.add<CharacterCombiner>();
        AddDrawnLook(w, c, model, kit, combiner, FaceKind::Card);
        auto& probe = c.add<GroundZoneTracker>();
        probe.tintColors.assign(std::begin(kTints), std::end(kTints));
        // Made anew for each character, so no two probes share a material.
        probe.materials = {engine::Material::make(nullptr, name + " surface"),
                           engine::Material::make(nullptr, name + " track")};
        probe.cameraObject = camera;
        probe.probeLength = 3.0f;
        lineup.characters.emplace_back(&c);
        // Grows in step with characters, so index k means the same character in both lists. The
        // variants cycle 0, 1, 2, 3, 0 and so on; with ten characters, 0 and 1 come up three
        // times, 2 and 3 twice.
        lineup.variantIndices.push_back(k % 4);
    }
    // Sized after the loop, when the number of characters is known, to give one entry per
    // character.
    lineup.variantRenderers.resize(lineup.characters.size());
    lineup.flashMaterials.assign(kit.materials.lights.begin(), kit.materials.lights.end());
    controller.add<engine::Animator>().set_controller(OpeningController());
}

}  // namespace

// AvatarModel runs first, as an argument of the AvatarPanel call, so the customiser exists before
// any button is bound to it. The line-up goes on the object that holds the MainMenu.
void BuildMenuLooks(engine::World& world, engine::Object& avatarPanel, engine::Button& opener, MainMenu& menu) {
    const std::shared_ptr<LookKit> kit = MakeLookKit(world);
    AvatarPanel(world, avatarPanel, opener, menu, AvatarModel(world, *kit));
    Lineup(world, menu.object(), *kit);
}

}  // namespace scenes
