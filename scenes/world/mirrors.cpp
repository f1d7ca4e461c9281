// The areas' mirrors as the player sees them: a camera placed under an area's mirror object draws
// what stands before the mirror into a picture of its own, and a pane of glass at the camera's
// place shows that picture the way a mirror would, left and right kept. The pane belongs to the
// mirror object, so the mirrors option and the areas' switching show and hide it with the rest
// of the mirror.

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_registry.h"
#include "game/menus/game_manager.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

/// The pane's size in metres (across, up) and its picture's in pixels: the same shape.
constexpr engine::Vec2 kPaneSize{2.0f, 2.5f};
constexpr int kPictureWidth = 256, kPictureHeight = 320;
/// The pane stands just behind its camera, out of the camera's sight.
constexpr float kBehindCamera = 0.05f;
constexpr const char* kPaneShader = "Unlit/Texture";

void Pane(engine::World& w, engine::Camera& camera) {
    camera.target_texture = std::make_shared<engine::RenderTexture>(kPictureWidth, kPictureHeight, 16);
    engine::Object& eye = camera.object();
    engine::Object& pane = engine::create_primitive(w, engine::PrimitiveShape::Quad, eye.name() + ": glass", &eye);
    // Turned to face the way the camera looks, towards whoever stands before the mirror.
    pane.transform().set_local_position({0.0f, 0.0f, -kBehindCamera});
    pane.transform().set_local_rotation(engine::euler({0.0f, 180.0f, 0.0f}));
    pane.transform().set_local_scale({kPaneSize.x, kPaneSize.y, 1.0f});
    auto glass = engine::Material::make(w.service<engine::ShaderRegistry>().add(kPaneShader), eye.name() + " glass");
    glass->set_main_texture(camera.target_texture);
    // The camera's picture turned left for right, as a mirror shows it.
    glass->set_texture_scale(engine::Material::kMainTexture, {-1.0f, 1.0f});
    glass->set_texture_offset(engine::Material::kMainTexture, {1.0f, 0.0f});
    pane.get_component<engine::MeshRenderer>()->set_shared_material(glass);
}

}  // namespace

void BuildMirrorPanes(WorldBuild& b) {
    const GameManager& m = *b.gameManager->get_component<GameManager>();
    for (const auto& mirror : m.mirrorObjects) {
        if (!mirror) continue;
        for (engine::Camera* camera : mirror->get_components_in_children<engine::Camera>(true))
            if (!camera->target_texture) Pane(b.world, *camera);
    }
}

}  // namespace scenes::world
