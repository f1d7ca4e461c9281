#pragma once
// A small character made of parts for the look builder's tests: a two-bone skeleton, an
// animator whose states carry the face tags, and a part library laid out as the look builder
// expects (three part groups first, then the containers, heads, hair and head extras of both
// body variants). Only the body, the top and the bottom are skinned meshes, each of a few
// vertices, so that a merge has exactly three pieces to count; the other parts take paint and
// show without being merged.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/player/character_combiner.h"
#include "game/player/vertex_color_painter.h"
#include "game/state/anim_names.h"
#include "tests/support/game_state_object.h"

namespace testsupport {

/// States of the look scene's animator, one per face state.
struct LookStates {
    static constexpr const char* idle = "Idle";
    static constexpr const char* cheer = "Cheer";
    static constexpr const char* exercise = "Exercise";
    static constexpr const char* run = "Run";
};

inline std::shared_ptr<engine::AnimatorController> LookController() {
    auto c = std::make_shared<engine::AnimatorController>("look test");
    c->add_state(LookStates::idle).tag("IDLE").loop(true);
    c->add_state(LookStates::cheer).tag(std::string(LookAnimNames::faceStateTag1)).loop(true);
    c->add_state(LookStates::exercise).tag(std::string(LookAnimNames::faceStateTag2)).loop(true);
    c->add_state(LookStates::run).tag(std::string(LookAnimNames::faceStateTag3)).loop(true);
    c->add_state(std::string(LookAnimNames::tposeState)).loop(true);
    c->add_bool(std::string(LookAnimNames::faceBoolParameter));
    c->set_entry(LookStates::idle);
    return c;
}

/// A mesh of `n` vertices in a row from `from`, each moved by bone `bone` alone.
inline engine::MeshRef RowMesh(const std::string& name, int n, engine::Vec3 from, int bone) {
    auto m = std::make_shared<engine::Mesh>(name);
    std::vector<engine::Vec3> p;
    std::vector<engine::BoneWeight> w;
    for (int i = 0; i < n; ++i) {
        p.push_back(from + engine::Vec3(0.1f * static_cast<float>(i), 0.0f, 0.0f));
        engine::BoneWeight bw;
        bw.bone[0] = bone;
        bw.weight[0] = 1.0f;
        w.push_back(bw);
    }
    m->set_positions(std::move(p));
    m->set_bone_weights(std::move(w));
    std::vector<int> tris;
    for (int i = 0; i + 2 < n; ++i) tris.insert(tris.end(), {0, i + 1, i + 2});
    m->set_triangles(std::move(tris));
    // A second sub-mesh, which a merge leaves out.
    m->set_triangles({0, 1, 2}, 1);
    return m;
}

struct LookScene {
    engine::World world;
    engine::Object* root = nullptr;
    CharacterCombiner* combiner = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<engine::Ref<engine::Object>> bones;
    /// The three skinned parts' meshes, shared by both body variants.
    engine::MeshRef body, top, bottom;

    static constexpr int bodyVertices = 5, topVertices = 4, bottomVertices = 3;

    explicit LookScene(bool build = true) {
        MakeGameStateObject(world, 1);
        body = RowMesh("body", bodyVertices, {0.0f, 1.0f, 0.0f}, 0);
        top = RowMesh("top", topVertices, {0.0f, 1.5f, 0.2f}, 1);
        bottom = RowMesh("bottom", bottomVertices, {0.0f, 0.5f, -0.2f}, 0);
        world.build([&] {
            root = &world.create("Character");
            root->transform().set_position({5.0f, 0.0f, -3.0f});
            animator = &root->add<engine::Animator>([](engine::Animator& a) { a.set_controller(LookController()); });
            engine::Object& model = world.create("Character model", root);
            engine::Object& hips = world.create("Character hips", &model);
            hips.transform().set_local_position({0.0f, 1.0f, 0.0f});
            engine::Object& chest = world.create("Character chest", &hips);
            chest.transform().set_local_position({0.0f, 0.4f, 0.0f});
            bones = {engine::Ref<engine::Object>(&hips), engine::Ref<engine::Object>(&chest)};
            world.create("Character side", &world.create("Character group 1", root));
            world.create("Character tag", &world.create("Character group 2", root));
            combiner = &root->add<CharacterCombiner>([&](CharacterCombiner& c) { Dress(c); });
            if (!build) combiner->set_enabled(false);
        });
    }

    void Run(double seconds) { world.run_for(seconds, 1.0 / 60.0); }

    /// The skinned mesh renderers on the character's root (the merged one after a build).
    std::vector<engine::SkinnedMeshRenderer*> Merged() const { return root->get_components<engine::SkinnedMeshRenderer>(); }

private:
    engine::Object& Skinned(const std::string& name, engine::Object& parent, const engine::MeshRef& mesh) {
        engine::Object& o = world.create(name, &parent);
        auto& r = o.add<engine::SkinnedMeshRenderer>();
        r.shared_mesh = mesh;
        r.bones = bones;
        r.root_bone = bones.front();
        o.add<VertexColorPainter>();
        return o;
    }
    /// A part that takes paint without a mesh to merge.
    engine::Object& Plain(const std::string& name, engine::Object& parent) {
        engine::Object& o = world.create(name, &parent);
        o.add<VertexColorPainter>().meshKind = 2;
        return o;
    }
    engine::Object& Container(const std::string& name) { return world.create(name, root); }

    void Dress(CharacterCombiner& c) {
        for (int v = 0; v < 2; ++v) {
            const std::string tag = " " + std::to_string(v);
            engine::Object& bodies = Container("body" + tag);
            Skinned("body" + tag + " model", bodies, body);
            engine::Object& tops = Container("top" + tag);
            Skinned("top" + tag + " shirt", tops, top);
            engine::Object& bottoms = Container("bottom" + tag);
            Skinned("bottom" + tag + " shorts", bottoms, bottom);
            engine::Object& shoes = Container("shoes" + tag);
            Plain("shoes" + tag + " trainers", shoes);
            engine::Object& pair = Container("shoe pair" + tag);
            world.create("shoe pair" + tag + " soles", &pair);
            engine::Object& extra = Container("extra" + tag);
            Plain("extra" + tag + " band", extra);
            c.SetVariantParts(v, {bodies, tops, bottoms, shoes, pair, extra});
            for (int h = 0; h < 4; ++h) {
                const std::string which = tag + "." + std::to_string(h);
                engine::Object& head = Container("head" + which);
                world.create("face" + which, &head).add<engine::MeshRenderer>().set_shared_material(
                    engine::Material::make(nullptr, "face"));
                engine::Object& hair = Container("hair" + which);
                Plain("hair" + which + " style", hair);
                engine::Object& headExtra = Container("head extra" + which);
                world.create("ears" + which, &headExtra);
                (v == 0 ? c.variant0Heads : c.variant1Heads).emplace_back(&head);
                (v == 0 ? c.variant0Hairs : c.variant1Hairs).emplace_back(&hair);
                (v == 0 ? c.variant0HeadExtras : c.variant1HeadExtras).emplace_back(&headExtra);
            }
        }
        engine::Object& styles = Container("hair styles");
        world.create("style", &styles);
        c.hairStyleRoot = styles;
        const std::vector<engine::Color> palette = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}};
        c.skinPalette = {{0.9f, 0.8f, 0.7f, 1.0f}, {0.8f, 0.6f, 0.5f, 1.0f}, {0.6f, 0.4f, 0.3f, 1.0f}, {0.4f, 0.3f, 0.2f, 1.0f}};
        c.hairPalette = c.topClothPalette = c.bottomClothPalette = c.shoePalette = c.extraPalette = palette;
        for (int k = 0; k < 4; ++k) c.faceTextures.push_back(std::make_shared<engine::Texture>(64, 64));
        c.variantTextures = {std::make_shared<engine::Texture>(64, 64), std::make_shared<engine::Texture>(64, 64)};
        c.mergedMaterials = {engine::Material::make(nullptr, "look")};
    }
};

}  // namespace testsupport
