/*
 * Builds characters out of primitive shapes. `Part` bakes shapes into one mesh whose vertices each
 * follow a single bone, `Skeleton` makes the matching bone objects, and `AddDrawnLook` and
 * `AddAvatarLook` hang the parts on those bones and fill in the combiner or the customizer. Both
 * need a finished kit, which holds separate mesh sets for drawn characters and for the avatar,
 * because painted meshes must not be shared between the two. Meshes and skeletons agree only
 * through the order of `kBones`, which serves as the bone index throughout.
 */
#include "scenes/avatar_parts.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/combine_meshes.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/shader_registry.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/player/character_combiner.h"
#include "game/player/character_customizer.h"
#include "game/player/face_texture_animator.h"
#include "game/player/vertex_color_painter.h"

namespace scenes {

// --- Palettes ----------------------------------------------------------------------------------

const std::array<NamedColor, 5> LookPalettes::skin = {{{"light", {1.0f, 0.87f, 0.77f, 1.0f}},
                                                      {"fair", {0.96f, 0.78f, 0.64f, 1.0f}},
                                                      {"tan", {0.82f, 0.62f, 0.45f, 1.0f}},
                                                      {"brown", {0.6f, 0.42f, 0.3f, 1.0f}},
                                                      {"dark", {0.38f, 0.26f, 0.2f, 1.0f}}}};
const std::array<NamedColor, 6> LookPalettes::hair = {{{"black", {0.08f, 0.07f, 0.07f, 1.0f}},
                                                      {"brown", {0.36f, 0.22f, 0.12f, 1.0f}},
                                                      {"blond", {0.9f, 0.78f, 0.45f, 1.0f}},
                                                      {"red", {0.7f, 0.25f, 0.1f, 1.0f}},
                                                      {"grey", {0.65f, 0.65f, 0.65f, 1.0f}},
                                                      {"blue", {0.2f, 0.35f, 0.85f, 1.0f}}}};
// Other code here picks from this table by position: the bibs take entries 0, 1, 3 and 2, and the
// avatar's starting clothes 0, 1 and 4. Moving an entry changes those colours, so new ones belong
// at the end.
const std::array<NamedColor, 8> LookPalettes::cloth = {{{"red", {0.85f, 0.12f, 0.12f, 1.0f}},
                                                       {"navy", {0.1f, 0.15f, 0.45f, 1.0f}},
                                                       {"green", {0.15f, 0.6f, 0.25f, 1.0f}},
                                                       {"yellow", {0.95f, 0.85f, 0.2f, 1.0f}},
                                                       {"white", {0.95f, 0.95f, 0.95f, 1.0f}},
                                                       {"charcoal", {0.2f, 0.2f, 0.22f, 1.0f}},
                                                       {"orange", {0.95f, 0.5f, 0.1f, 1.0f}},
                                                       {"purple", {0.5f, 0.2f, 0.65f, 1.0f}}}};
const std::array<NamedColor, 5> LookPalettes::shoes = {{{"white", {0.97f, 0.97f, 0.97f, 1.0f}},
                                                       {"black", {0.05f, 0.05f, 0.05f, 1.0f}},
                                                       {"sky blue", {0.45f, 0.7f, 0.95f, 1.0f}},
                                                       {"lime", {0.6f, 0.9f, 0.2f, 1.0f}},
                                                       {"pink", {0.95f, 0.45f, 0.7f, 1.0f}}}};

// Keeps the palette's order, so an index into the result is also an index into the palette.
std::vector<engine::Color> LookPalettes::Colors(std::span<const NamedColor> palette) {
    std::vector<engine::Color> out;
    for (const NamedColor& c : palette) out.push_back(c.color);
    return out;
}

// Returns the first match, searching skin, hair, cloth and then shoes; a colour found in none of
// them gives an empty name. The name does not tell the palette: "brown" is both a skin tone and a
// hair colour.
std::string_view LookPalettes::NameOf(const engine::Color& color) {
    for (std::span<const NamedColor> palette : {std::span<const NamedColor>(skin), std::span<const NamedColor>(hair),
                                                std::span<const NamedColor>(cloth), std::span<const NamedColor>(shoes)})
        for (const NamedColor& c : palette)
            if (c.color == color) return c.name;
    return {};
}

namespace {

using engine::Mat4;
using engine::PrimitiveShape;
using engine::Vec3;

// --- The rest skeleton -------------------------------------------------------------------------

struct BoneSpec {
    const char* name;
    int parent;  // -1: under the skeleton's parent
    Vec3 rest;   // world position in the rest pose, feet at the origin
};

// The order must be that of the `Bone` enum, because `B` turns an enumerator straight into an
// index here. A parent must also stand before its children, because `Skeleton` looks it up among
// the bones already made: "lower arm L" at index 5 names 4, "upper arm L".
constexpr std::array<BoneSpec, kBoneCount> kBones = {{
    {"hips", -1, {0.0f, 0.95f, 0.0f}},
    {"spine", 0, {0.0f, 1.15f, 0.0f}},
    {"chest", 1, {0.0f, 1.35f, 0.0f}},
    {"head", 2, {0.0f, 1.62f, 0.0f}},
    {"upper arm L", 2, {-0.22f, 1.45f, 0.0f}},
    {"lower arm L", 4, {-0.22f, 1.17f, 0.0f}},
    {"upper arm R", 2, {0.22f, 1.45f, 0.0f}},
    {"lower arm R", 6, {0.22f, 1.17f, 0.0f}},
    {"upper leg L", 0, {-0.1f, 0.9f, 0.0f}},
    {"lower leg L", 8, {-0.1f, 0.48f, 0.0f}},
    {"upper leg R", 0, {0.1f, 0.9f, 0.0f}},
    {"lower leg R", 10, {0.1f, 0.48f, 0.0f}},
}};

/// The centre of the head, about which hair styles are worn.
constexpr Vec3 kHeadCentre{0.0f, 1.7f, 0.0f};

int B(Bone b) { return static_cast<int>(b); }

// --- Part meshes -------------------------------------------------------------------------------

/// One primitive of a part: its shape, centre and size in the rest pose, and its bone (below
/// `split` in height, `lower` instead).
struct Piece {
    PrimitiveShape shape;
    Vec3 centre;
    Vec3 size;
    Bone bone;
    // A piece that names no second bone goes wholly to `bone`: the default split of -1 lies below
    // the feet at height 0, so no vertex falls under it.
    Bone lower = bone;
    float split = -1.0f;
};

// Combines the placed pieces into one mesh and then gives it weights, bind poses and colours. The
// weights are worked out piece by piece, which relies on the combined mesh keeping the vertices in
// the order of the pieces.
engine::MeshRef Part(const std::string& name, std::initializer_list<Piece> pieces) {
    std::vector<engine::CombinePiece> shapes;
    for (const Piece& p : pieces) {
        // The scale acts first, so the size stretches the shape about its own middle and leaves
        // the centre where the piece puts it.
        const Mat4 place = glm::scale(glm::translate(Mat4(1.0f), p.centre), p.size);
        shapes.push_back({std::make_shared<engine::Mesh>(engine::make_primitive_mesh(p.shape)), 0, place});
    }
    auto mesh = std::make_shared<engine::Mesh>(engine::combine_meshes(shapes, true));
    mesh->set_name(name);

    std::vector<engine::BoneWeight> weights;
    weights.reserve(mesh->positions().size());
    std::size_t first = 0;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Piece& p = pieces.begin()[i];
        const std::size_t n = shapes[i].mesh->positions().size();
        // `first` is where this piece's vertices begin in the combined mesh: with pieces of 24 and
        // 30 vertices, the second covers 24 to 53.
        for (std::size_t v = first; v < first + n; ++v) {
            engine::BoneWeight w;
            // With a split of 1.2 between chest and spine, a vertex at 1.1 follows the spine,
            // while one at exactly 1.2 or above follows the chest.
            w.bone[0] = B(mesh->positions()[v].y < p.split ? p.lower : p.bone);
            // The full weight goes to one bone, so limbs bend as stiff blocks with no blending at
            // the joints.
            w.weight[0] = 1.0f;
            weights.push_back(w);
        }
        first += n;
    }
    mesh->set_bone_weights(std::move(weights));
    std::vector<Mat4> bind;
    // Bones rest without rotation or scale, so undoing a bone's rest placement is a plain move
    // back. The middle of the left lower arm, at height 1.03, comes out 0.14 below its bone at
    // 1.17. A bone given a rest rotation would need a full inverse here.
    for (const BoneSpec& b : kBones) bind.push_back(glm::translate(Mat4(1.0f), -b.rest));
    mesh->set_bind_poses(std::move(bind));
    // One default colour for each vertex, so the colours match the vertices in number before
    // anything is painted.
    mesh->set_colors(std::vector<engine::Color>(mesh->positions().size(), engine::Color{}));
    return mesh;
}

// Makes every part of one body in the same rest-pose space as `kBones`. Garments fit by being
// slightly larger than what they cover: the upper arm is 0.09 wide and its sleeve 0.11, both times
// `w`, so the two widen together. A change to the body's sizes therefore has to be carried over to
// the clothes.
VariantMeshes MakeVariant(int v) {
    using S = PrimitiveShape;
    // The second body variant is the broader one.
    const float w = v == 0 ? 1.0f : 1.12f;
    const std::string tag = " " + std::to_string(v);
    VariantMeshes m;
    m.body = Part("body" + tag,
                  {{S::Capsule, {0.0f, 1.2f, 0.0f}, {0.34f * w, 0.28f, 0.22f * w}, Bone::Chest, Bone::Spine, 1.2f},
                   {S::Cube, {-0.22f, 1.31f, 0.0f}, {0.09f * w, 0.28f, 0.09f * w}, Bone::UpperArmL},
                   {S::Cube, {-0.22f, 1.03f, 0.0f}, {0.08f, 0.28f, 0.08f}, Bone::LowerArmL},
                   {S::Cube, {0.22f, 1.31f, 0.0f}, {0.09f * w, 0.28f, 0.09f * w}, Bone::UpperArmR},
                   {S::Cube, {0.22f, 1.03f, 0.0f}, {0.08f, 0.28f, 0.08f}, Bone::LowerArmR},
                   {S::Cube, {-0.1f, 0.69f, 0.0f}, {0.13f * w, 0.42f, 0.13f * w}, Bone::UpperLegL},
                   {S::Cube, {-0.1f, 0.27f, 0.0f}, {0.11f, 0.42f, 0.11f}, Bone::LowerLegL},
                   {S::Cube, {0.1f, 0.69f, 0.0f}, {0.13f * w, 0.42f, 0.13f * w}, Bone::UpperLegR},
                   {S::Cube, {0.1f, 0.27f, 0.0f}, {0.11f, 0.42f, 0.11f}, Bone::LowerLegR}});
    m.top = Part("top" + tag, {{S::Cube, {0.0f, 1.25f, 0.0f}, {0.38f * w, 0.4f, 0.26f * w}, Bone::Chest, Bone::Spine, 1.2f},
                               {S::Cube, {-0.22f, 1.38f, 0.0f}, {0.11f * w, 0.14f, 0.11f * w}, Bone::UpperArmL},
                               {S::Cube, {0.22f, 1.38f, 0.0f}, {0.11f * w, 0.14f, 0.11f * w}, Bone::UpperArmR}});
    const Piece hips{S::Cube, {0.0f, 0.92f, 0.0f}, {0.36f * w, 0.16f, 0.24f * w}, Bone::Hips};
    // The first pair ends above the knee (0.78 - 0.11 = 0.67, with the knee at 0.48), so it needs
    // the upper legs only. The second is split at the knee so that it bends there. The third is a
    // single cylinder on the hips, which keeps its shape while the legs move.
    m.bottoms = {
        Part(std::string(LookPartNames::bottoms[0]) + tag, {hips,
                              {S::Cube, {-0.1f, 0.78f, 0.0f}, {0.15f * w, 0.22f, 0.15f * w}, Bone::UpperLegL},
                              {S::Cube, {0.1f, 0.78f, 0.0f}, {0.15f * w, 0.22f, 0.15f * w}, Bone::UpperLegR}}),
        Part(std::string(LookPartNames::bottoms[1]) + tag, {hips,
                                {S::Cube, {-0.1f, 0.69f, 0.0f}, {0.15f * w, 0.44f, 0.15f * w}, Bone::UpperLegL},
                                {S::Cube, {-0.1f, 0.3f, 0.0f}, {0.13f, 0.4f, 0.13f}, Bone::LowerLegL},
                                {S::Cube, {0.1f, 0.69f, 0.0f}, {0.15f * w, 0.44f, 0.15f * w}, Bone::UpperLegR},
                                {S::Cube, {0.1f, 0.3f, 0.0f}, {0.13f, 0.4f, 0.13f}, Bone::LowerLegR}}),
        Part(std::string(LookPartNames::bottoms[2]) + tag, {{S::Cylinder, {0.0f, 0.8f, 0.0f}, {0.44f * w, 0.14f, 0.32f * w}, Bone::Hips}}),
    };
    for (int s = 0; s < kShoes; ++s) {
        // Trainers, or boots that come up the shin.
        const float high = s == 0 ? 0.1f : 0.22f;
        const std::string kind(LookPartNames::shoes[static_cast<std::size_t>(s)]);
        // A centre at half the height puts the underside on the ground: boots 0.22 high are
        // centred at 0.11. The skeleton has no foot bones, so shoes and soles follow the lower
        // legs.
        m.shoes[static_cast<std::size_t>(s)] =
            Part(kind + tag, {{S::Cube, {-0.1f, high / 2, 0.03f}, {0.12f, high, 0.24f}, Bone::LowerLegL},
                              {S::Cube, {0.1f, high / 2, 0.03f}, {0.12f, high, 0.24f}, Bone::LowerLegR}});
        // The soles are a mesh of their own because they stay unpainted. At 0.13 by 0.26 they
        // stand out a little around the shoe, which is 0.12 by 0.24.
        m.soles[static_cast<std::size_t>(s)] =
            Part(kind + " soles" + tag, {{S::Cube, {-0.1f, 0.015f, 0.03f}, {0.13f, 0.03f, 0.26f}, Bone::LowerLegL},
                                         {S::Cube, {0.1f, 0.015f, 0.03f}, {0.13f, 0.03f, 0.26f}, Bone::LowerLegR}});
    }
    m.extras = {
        Part(std::string(LookPartNames::extras[0]) + tag, {{S::Cube, {-0.22f, 0.93f, 0.0f}, {0.1f, 0.05f, 0.1f}, Bone::LowerArmL},
                                  {S::Cube, {0.22f, 0.93f, 0.0f}, {0.1f, 0.05f, 0.1f}, Bone::LowerArmR}}),
        Part(std::string(LookPartNames::extras[1]) + tag, {{S::Cylinder, {0.0f, 1.74f, 0.0f}, {0.31f, 0.02f, 0.31f}, Bone::Head}}),
    };
    const Vec3 faceSizes[kHeads] = {{0.28f, 0.3f, 0.28f}, {0.26f, 0.32f, 0.27f}, {0.3f, 0.28f, 0.29f}, {0.27f, 0.31f, 0.26f}};
    for (int h = 0; h < kHeads; ++h) {
        const auto k = static_cast<std::size_t>(h);
        const std::string head = " " + std::to_string(v) + "." + std::to_string(h);
        m.faces[k] = Part("face" + head, {{S::Sphere, {0.0f, 1.66f, 0.0f}, faceSizes[h], Bone::Head}});
        // The ears are the same for every head. Centred 0.15 to each side and 0.04 thick, they
        // reach out to 0.17, past the widest face at 0.3 / 2 = 0.15.
        m.headExtras[k] = Part("ears" + head, {{S::Cube, {-0.15f, 1.66f, 0.0f}, {0.04f, 0.08f, 0.06f}, Bone::Head},
                                               {S::Cube, {0.15f, 1.66f, 0.0f}, {0.04f, 0.08f, 0.06f}, Bone::Head}});
    }
    // The position here is also the head's number: the look functions pair hair k with head k, so
    // an added head needs an added hair.
    m.hairs = {
        Part("short hair " + std::to_string(v), {{S::Sphere, {0.0f, 1.74f, -0.02f}, {0.3f, 0.2f, 0.3f}, Bone::Head}}),
        Part("long hair " + std::to_string(v), {{S::Capsule, {0.0f, 1.6f, -0.08f}, {0.3f, 0.25f, 0.25f}, Bone::Head}}),
        Part("flat top " + std::to_string(v), {{S::Cube, {0.0f, 1.8f, 0.0f}, {0.26f, 0.08f, 0.26f}, Bone::Head}}),
        Part("bun " + std::to_string(v), {{S::Sphere, {0.0f, 1.84f, -0.08f}, {0.14f, 0.14f, 0.14f}, Bone::Head}}),
    };
    return m;
}

// --- Objects -----------------------------------------------------------------------------------

engine::Object& Child(engine::World& w, const std::string& name, engine::Object& parent) {
    return w.create(name, &parent);
}

// Returns the bones in the order of `kBones`, as the bone indices stored in the meshes require.
// The prefix keeps the bones of different characters apart by name.
std::vector<engine::Ref<engine::Object>> Skeleton(engine::World& w, engine::Object& parent, const std::string& prefix) {
    std::vector<engine::Object*> made;
    for (const BoneSpec& b : kBones) {
        engine::Object& under = b.parent < 0 ? parent : *made[static_cast<std::size_t>(b.parent)];
        engine::Object& bone = Child(w, prefix + " " + b.name, under);
        // The table holds positions measured from the feet, while an object is placed relative to
        // its parent, so the parent's rest position is taken off: the head sits 1.62 - 1.35 = 0.27
        // above the chest. A bone without a parent in the table keeps its position as it is.
        bone.transform().set_local_position(b.rest - (b.parent < 0 ? Vec3(0.0f) : kBones[static_cast<std::size_t>(b.parent)].rest));
        made.push_back(&bone);
    }
    return {made.begin(), made.end()};
}

/// A skinned part object: its renderer on the character's bones and, when painted, its painter.
engine::Object& SkinnedPart(engine::World& w, const std::string& name, engine::Object& parent,
                            const engine::MeshRef& mesh, const engine::MaterialRef& material,
                            const std::vector<engine::Ref<engine::Object>>& bones, bool painted = true) {
    engine::Object& o = Child(w, name, parent);
    auto& r = o.add<engine::SkinnedMeshRenderer>();
    r.shared_mesh = mesh;
    r.set_shared_material(material);
    // These must stand in the same order as the mesh's bind poses; both come from `kBones`. The
    // list may not be empty, as its first bone, the hips, becomes the root.
    r.bones = bones;
    r.root_bone = bones.front();
    // Soles, faces and ears are meshes that all sets share, so they are added with `painted`
    // false: no painter sits on them and one character's colours cannot reach another.
    if (painted) o.add<VertexColorPainter>();
    return o;
}

/// A face drawn on a card in front of the head, its picture picked by what the character does.
engine::Object& FaceCard(engine::World& w, const std::string& name, engine::Object& parent, const LookKit& kit) {
    engine::Object& card = Child(w, name, parent);
    // At 0.15 forward the card just clears the hair: the front of the flat top lies at 0.13, and
    // at 0.13 * 1.15 = 0.1495 in the larger hair style. Deeper hair would poke through the face.
    card.transform().set_local_position({0.0f, 1.66f, 0.15f});
    card.transform().set_local_scale(Vec3(0.26f));
    card.add<engine::MeshFilter>().set_shared_mesh(kit.cardMesh);
    card.add<engine::MeshRenderer>().set_shared_material(kit.materials.faceCard);
    card.add<FaceTextureAnimator>([](FaceTextureAnimator& f) {
        f.minDelay = 2;
        f.maxDelay = 6;
    });
    return card;
}

/// Places a child so that its scale works about `centre` rather than its parent's origin.
void ScaleAbout(engine::Object& o, const Vec3& scale, const Vec3& centre) {
    o.transform().set_local_scale(scale);
    // A point p ends up at scale * p + centre - scale * centre, so the centre itself stays put.
    // With a height scale of 1.25 about 1.7 the offset is -0.425: 1.7 stays at 1.7 and 1.8 moves
    // to 1.825. This holds only while the object has no rotation, and it replaces any position set
    // before.
    o.transform().set_local_position(centre - scale * centre);
}

}  // namespace

PartMeshes MakePartMeshes() {
    // The shapes are made once. Every set has copies of the painted parts, to be painted on its
    // own; the parts nobody paints (faces, soles, ears) are the same meshes in every set.
    static const PartMeshes shapes{{MakeVariant(0), MakeVariant(1)}};
    auto copy = [](const engine::MeshRef& m) { return std::make_shared<engine::Mesh>(*m); };
    // This copies only the references, so at first the set still points at the static shapes; the
    // loop then swaps in real copies of the painted parts. A newly added part that gets a painter
    // must be copied there too, or its paint would show in every set.
    PartMeshes set = shapes;
    for (VariantMeshes& to : set.variants) {
        to.body = copy(to.body);
        to.top = copy(to.top);
        for (engine::MeshRef& m : to.bottoms) m = copy(m);
        for (engine::MeshRef& m : to.shoes) m = copy(m);
        for (engine::MeshRef& m : to.extras) m = copy(m);
        for (engine::MeshRef& m : to.hairs) m = copy(m);
    }
    return set;
}

LookMaterials MakeLookMaterials(engine::World& world) {
    auto& shaders = world.service<engine::ShaderRegistry>();
    LookMaterials m;
    m.parts = engine::Material::make(shaders.add("Character/Parts"), "character parts");
    m.face = engine::Material::make(shaders.add("Character/Face"), "character face");
    m.look = engine::Material::make(shaders.add("Character/Look"), "character look");
    m.faceCard = engine::Material::make(shaders.add("Character/FaceCard"), "face card");
    // One sheet for each skin tone, in palette order, so a tone's index also finds its sheet.
    for (const NamedColor& tone : LookPalettes::skin) {
        auto sheet = std::make_shared<engine::Texture>(512, 512);
        sheet->name = "face sheet " + std::string(tone.name);
        m.faceSheets.push_back(sheet);
    }
    for (int v = 0; v < 2; ++v) {
        auto sheet = std::make_shared<engine::Texture>(512, 512);
        sheet->name = "face details " + std::to_string(v);
        m.variantSheets.push_back(sheet);
    }
    // This has to follow the loop above, since taking the front of an empty list is undefined.
    m.faceCard->set_main_texture(m.faceSheets.front());
    const NamedColor* bibColors[4] = {&LookPalettes::cloth[0], &LookPalettes::cloth[1], &LookPalettes::cloth[3],
                                      &LookPalettes::cloth[2]};
    // There are four colours to draw on, so `bibs` may not grow past four without a longer table.
    // The order set here is also the order of the bib objects that `AddBibs` makes.
    for (std::size_t i = 0; i < m.bibs.size(); ++i) {
        m.bibs[i] = engine::Material::make(shaders.add("Character/Parts"), std::string(bibColors[i]->name) + " bib");
        m.bibs[i]->set_main_color(bibColors[i]->color);
    }
    for (std::size_t i = 0; i < m.lights.size(); ++i) {
        m.lights[i] = engine::Material::make(shaders.add("Stage/Light"), "stage light " + std::to_string(i));
        m.lights[i]->set_main_color({1.0f, 0.9f, 0.7f, 0.0f});
    }
    return m;
}

std::shared_ptr<LookKit> MakeLookKit(engine::World& world) {
    auto kit = std::make_shared<LookKit>();
    // Two separate calls give two sets of painted meshes, so painting the avatar leaves the drawn
    // characters alone. Characters built from the same kit do share the meshes of its set.
    kit->drawn = MakePartMeshes();
    kit->avatar = MakePartMeshes();
    kit->materials = MakeLookMaterials(world);
    kit->bibMesh = std::make_shared<engine::Mesh>(engine::make_primitive_mesh(PrimitiveShape::Cube));
    kit->cardMesh = std::make_shared<engine::Mesh>(engine::make_primitive_mesh(PrimitiveShape::Quad));
    return kit;
}

// The parts hang under `root` and the bones under `skeletonParent`, which may be different
// objects. The heads, hairs and extras are appended to the combiner's lists, so a second call on
// the same combiner would double them and upset the match between an index and its head.
void AddDrawnLook(engine::World& w, engine::Object& root, engine::Object& skeletonParent, const LookKit& kit,
                  CharacterCombiner& c, FaceKind faces) {
    const std::string& name = root.name();
    const LookMaterials& mat = kit.materials;
    const auto bones = Skeleton(w, skeletonParent, name);

    engine::Object& noExtras = Child(w, name + " head extras", root);
    engine::Object& styles = Child(w, name + " hair styles", root);
    // These children carry no mesh; the hair itself hangs under the hair objects made below, as
    // style 0 and style 1.
    for (int s = 0; s < kHairStyles; ++s) Child(w, styles.name() + " " + std::to_string(s), styles);
    c.hairStyleRoot = styles;

    for (int v = 0; v < 2; ++v) {
        const VariantMeshes& m = kit.drawn.variants[static_cast<std::size_t>(v)];
        const std::string tag = " " + std::to_string(v);
        auto container = [&](const std::string& what) -> engine::Object& { return Child(w, name + " " + what + tag, root); };
        auto part = [&](engine::Object& in, const std::string& what, const engine::MeshRef& mesh, bool painted = true) -> engine::Object& {
            return SkinnedPart(w, in.name() + " " + what, in, mesh, mat.parts, bones, painted);
        };

        engine::Object& body = container("body");
        // One body mesh, built slim or strong: painting the first paints both.
        part(body, std::string(LookPartNames::bodies[0]), m.body);
        // Scaling about the origin with a height factor of 1 keeps the feet on the ground and the
        // build equally tall. It comes on top of the variant's own width: for the second variant
        // the chest is 1.12 * 1.12, about 1.25 times as wide as the slim first one.
        ScaleAbout(part(body, std::string(LookPartNames::bodies[1]), m.body), {1.12f, 1.0f, 1.1f}, Vec3(0.0f));
        engine::Object& top = container("top");
        part(top, "shirt", m.top);
        engine::Object& bottom = container("bottom");
        for (const engine::MeshRef& mesh : m.bottoms) part(bottom, mesh->name(), mesh);
        engine::Object& shoes = container("shoes");
        engine::Object& shoePair = container("shoe pair");
        engine::Object& extra = container("extra");
        // One pass adds a shoe, its soles and an extra, so the same child index in the three
        // containers belongs together. The extras run on the shoes' count, so there must be at
        // least as many of them as there are shoes.
        for (int s = 0; s < kShoes; ++s) {
            const auto k = static_cast<std::size_t>(s);
            part(shoes, m.shoes[k]->name(), m.shoes[k]);
            part(shoePair, m.soles[k]->name(), m.soles[k], false);
            part(extra, m.extras[k]->name(), m.extras[k]);
        }

        CharacterCombiner::Objects& heads = v == 0 ? c.variant0Heads : c.variant1Heads;
        CharacterCombiner::Objects& hairs = v == 0 ? c.variant0Hairs : c.variant1Hairs;
        CharacterCombiner::Objects& extras = v == 0 ? c.variant0HeadExtras : c.variant1HeadExtras;
        for (int h = 0; h < kHeads; ++h) {
            const auto k = static_cast<std::size_t>(h);
            const std::string which = tag + "." + std::to_string(h);
            engine::Object& head = Child(w, name + " head" + which, root);
            // Either kind of face becomes the first child of the head object; the card brings its
            // own animator, while the modelled face follows the head bone.
            if (faces == FaceKind::Card) FaceCard(w, head.name() + " face", head, kit);
            else SkinnedPart(w, head.name() + " face", head, m.faces[k], mat.face, bones, false);
            heads.emplace_back(&head);

            // One hair mesh per head, worn two ways: painting the first style paints both.
            engine::Object& hair = Child(w, name + " hair" + which, root);
            part(hair, "style 0", m.hairs[k]);
            // Scaling about the head keeps the hair on it; about the feet, a factor of 1.25 would
            // lift hair at 1.7 up to 2.125.
            ScaleAbout(part(hair, "style 1", m.hairs[k]), {1.05f, 1.25f, 1.15f}, kHeadCentre);
            hairs.emplace_back(&hair);

            // A drawn character never shows its head extras: one empty object stands for them all.
            extras.emplace_back(noExtras);
        }
        c.SetVariantParts(v, {body, top, bottom, shoes, shoePair, extra});
    }

    // Each call makes a new list, so a palette changed on one combiner does not affect the others.
    // Tops, bottoms and extras all draw on the cloth colours.
    c.skinPalette = LookPalettes::Colors(LookPalettes::skin);
    c.hairPalette = LookPalettes::Colors(LookPalettes::hair);
    c.topClothPalette = LookPalettes::Colors(LookPalettes::cloth);
    c.bottomClothPalette = LookPalettes::Colors(LookPalettes::cloth);
    c.shoePalette = LookPalettes::Colors(LookPalettes::shoes);
    c.extraPalette = LookPalettes::Colors(LookPalettes::cloth);
    c.faceTextures = mat.faceSheets;
    c.variantTextures = mat.variantSheets;
    c.mergedMaterials = {mat.look};
}

engine::Object& AddBibs(engine::World& w, engine::Object& holder, const LookKit& kit) {
    engine::Object& group = Child(w, holder.name() + " bibs", holder);
    group.transform().set_local_position({0.0f, -0.3f, -1.3f});
    for (std::size_t i = 0; i < kit.materials.bibs.size(); ++i) {
        engine::Object& bib = Child(w, group.name() + " " + std::to_string(i), group);
        bib.transform().set_local_scale({0.3f, 0.3f, 0.02f});
        bib.add<engine::MeshFilter>().set_shared_mesh(kit.bibMesh);
        bib.add<engine::MeshRenderer>().set_shared_material(kit.materials.bibs[i]);
        // The bibs all hang at the same spot and only the first starts out shown, so whoever
        // switches to another must hide the current one as well.
        bib.set_active(i == 0);
    }
    return group;
}

// Fills the customizer with one part of each kind for each body, always the first bottoms, shoes
// and extra of the kit; only heads and hairs come in several kinds. The combiner may be null, and
// then only the customizer is filled. Heads, hairs and extras are appended, so the customizer
// should come with empty lists.
void AddAvatarLook(engine::World& w, engine::Object& parent, const LookKit& kit, CharacterCustomizer& look,
                   CharacterCombiner* combiner) {
    const std::string& name = parent.name();
    const LookMaterials& mat = kit.materials;
    const auto bones = Skeleton(w, parent, name);

    for (int v = 0; v < 2; ++v) {
        const VariantMeshes& m = kit.avatar.variants[static_cast<std::size_t>(v)];
        const std::string tag = " " + std::to_string(v);
        // A part is an object whose first child is the painted mesh.
        auto part = [&](const std::string& what, const engine::MeshRef& mesh, bool painted = true) -> engine::Object& {
            engine::Object& holder = Child(w, name + " " + what + tag, parent);
            SkinnedPart(w, holder.name() + " mesh", holder, mesh, mat.parts, bones, painted);
            return holder;
        };
        (v == 0 ? look.skinPartBody0 : look.skinPartBody1) = part("skin", m.body);
        (v == 0 ? look.topPartBody0 : look.topPartBody1) = part("top", m.top);
        (v == 0 ? look.bottomPartBody0 : look.bottomPartBody1) = part("bottom", m.bottoms[0]);
        (v == 0 ? look.shoePartBody0 : look.shoePartBody1) = part("shoes", m.shoes[0]);
        (v == 0 ? look.extraPartBody0 : look.extraPartBody1) = part("extra", m.extras[0]);
        (v == 0 ? look.onlyBody0 : look.onlyBody1) = part("soles", m.soles[0], false);

        CharacterCustomizer::Objects& heads = v == 0 ? look.headsBody0 : look.headsBody1;
        CharacterCustomizer::Objects& hairs = v == 0 ? look.hairsBody0 : look.hairsBody1;
        CharacterCustomizer::Objects& hidden = v == 0 ? look.hiddenGroupA : look.hiddenGroupB;
        for (int h = 0; h < kHeads; ++h) {
            const auto k = static_cast<std::size_t>(h);
            const std::string which = tag + "." + std::to_string(h);
            engine::Object& head = Child(w, name + " head" + which, parent);
            SkinnedPart(w, head.name() + " face", head, m.faces[k], mat.face, bones, false);
            heads.emplace_back(&head);
            engine::Object& hair = Child(w, name + " hair" + which, parent);
            SkinnedPart(w, hair.name() + " style", hair, m.hairs[k], mat.parts, bones);
            hairs.emplace_back(&hair);
            // Unlike a drawn character, the avatar gets separate ears for each head, so entry k of
            // this group goes with head k.
            engine::Object& extra = Child(w, name + " head extra" + which, parent);
            SkinnedPart(w, extra.name() + " ears", extra, m.headExtras[k], mat.parts, bones, false);
            hidden.emplace_back(&extra);
        }
    }

    look.skinColors = LookPalettes::Colors(LookPalettes::skin);
    look.hairColors = LookPalettes::Colors(LookPalettes::hair);
    look.topColors = LookPalettes::Colors(LookPalettes::cloth);
    look.bottomColors = LookPalettes::Colors(LookPalettes::cloth);
    look.shoeColors = LookPalettes::Colors(LookPalettes::shoes);
    look.extraColors = LookPalettes::Colors(LookPalettes::cloth);
    // The sheets are in the order of the skin tones, so one index serves both this list and the
    // skin colours.
    look.skinTextures = mat.faceSheets;
    // The look a new player starts with.
    look.skinColorIndex = 1;
    // The indices count into the lists filled above: fair skin, brown hair, a red top, navy
    // bottoms, white shoes and a white extra.
    look.hairColorIndex = 1;
    look.topColorIndex = 0;
    look.bottomColorIndex = 1;
    look.shoeColorIndex = 0;
    look.extraColorIndex = 4;
    // Called once the colours and indices are in place, so that it works from the finished look.
    look.CopyColors();
    if (!combiner) return;
    // The combiner takes the customizer's lists as they stand now, so this has to come after the
    // heads are made; objects added to the customizer later would not appear here. Both then refer
    // to the same objects in the scene, not to copies of them.
    combiner->variant0Heads = look.headsBody0;
    combiner->variant1Heads = look.headsBody1;
    combiner->variant0Hairs = look.hairsBody0;
    combiner->variant1Hairs = look.hairsBody1;
    combiner->variant0HeadExtras = look.hiddenGroupA;
    combiner->variant1HeadExtras = look.hiddenGroupB;
    combiner->faceTextures = mat.faceSheets;
    combiner->variantTextures = mat.variantSheets;
    combiner->mergedMaterials = {mat.look};
}

}  // namespace scenes
