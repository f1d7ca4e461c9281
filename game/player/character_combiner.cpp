// The look builder's builds: dressing the player or drawing a look, merging the shown skinned
// parts into one mesh on the root, and setting up the face.

#include "game/player/character_combiner.h"

#include <cmath>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/combine_meshes.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/store/store.h"
#include "game/player/character_customizer.h"
#include "game/player/vertex_color_painter.h"

namespace {

/// The neutral open face of each body variant, which every build shows first.
constexpr int kVariant0Face = 4;
// These two cells match the neutral row of the eye side's table, so the closed counterparts are 5
// and 13.
constexpr int kVariant1Face = 12;
/// Entries of each head, hair and head-extra list that the player's build hides.
constexpr int kHeadEntries = 4;
// The customiser keeps eye values within -10..10, so the material receives -1..1. It divides by
// the same 10, and the two must change together.
constexpr float kEyeShapeScale = 10.0f;

// The painter is expected on the object passed in. The customiser's own helper looks on the part's
// first child instead.
void Paint(engine::Object& part, const engine::Color& color) {
    part.get_component<VertexColorPainter>()->SetzColor(color);
}

// The upper bound of an integer draw is exclusive: a palette of five gives 0..4. The palette needs
// at least one colour.
const engine::Color& Draw(const CharacterCombiner::Palette& palette, engine::Random& random) {
    return engine::at(palette, random.range(0, static_cast<int>(palette.size())));
}

}  // namespace

bool CharacterCombiner::IsPlayer() const { return object().compare_tag(playerTag); }

// A player that starts through Recombine is built only after the T-pose wait; everyone else is
// merged here in whatever pose the skeleton has. Either way a request still waiting from an
// earlier enabling is replaced.
void CharacterCombiner::on_start() {
    animator = get_component<engine::Animator>();
    if (IsPlayer() && buildImmediately == 0) Recombine();
    else Combinetoday();
}

void CharacterCombiner::on_enable() {
    if (rebuildOnEnable) {
        Recombine();
        rebuildOnEnable = false;
    }
    enableRotation = transform().rotation();
}

// Removes the merged renderer but leaves the parts hidden. They come back in TakeDown when the
// build runs, so the character shows neither parts nor merged mesh during the wait.
void CharacterCombiner::Recombine() {
    transform().set_rotation(engine::identity_rotation());
    for (engine::SkinnedMeshRenderer* merged : object().get_components<engine::SkinnedMeshRenderer>())
        world().destroy(*merged);
    // Looked up here because on_start is what fills the animator field, and an enabling may call
    // this before then.
    engine::Animator& skeleton = *get_component<engine::Animator>();
    skeleton.set_enabled(true);
    skeleton.play(tposeStateName);
    // One build at a time: the T-pose step of an earlier request finds itself replaced.
    ++buildRequest_;
    start_routine(Tposen());
}

// Merge takes its bind poses from where the bones stand, so the wait gives the T-pose time to take
// hold first.
engine::Routine CharacterCombiner::Tposen() {
    const unsigned request = buildRequest_;
    co_await engine::wait(tposeWait);
    // Suppose this step belongs to request 4 and another Recombine has made the counter 5: this
    // step ends here, and only step 5 builds.
    if (request != buildRequest_) co_return;
    Combinetoday();
    // Set after the build, because Combinetoday clears the flag as its last act.
    lastBuildRebuilt = true;
}

// Started at the end of a build, so it holds that build's number. If Recombine is called 0.3 s
// later, the check stops this step at 0.5 s; otherwise the idle state would replace the T-pose
// before the new build at 1.2 s.
engine::Routine CharacterCombiner::Idleplay() {
    const unsigned request = buildRequest_;
    co_await engine::wait(idleWait);
    if (request != buildRequest_) co_return;
    animator->play(idleStateName);
}

// Merge hides the objects that hold the renderers, and these may lie below the objects the
// dressing code switches. They are shown again here, or the next build could miss them. References
// that have become empty are skipped.
void CharacterCombiner::TakeDown() {
    for (engine::SkinnedMeshRenderer* merged : object().get_components<engine::SkinnedMeshRenderer>())
        world().destroy(*merged);
    for (const ObjectRef& part : mergedParts_)
        if (part) part->set_active(true);
    mergedParts_.clear();
}

void CharacterCombiner::Combinetoday() {
    // A direct build also cancels a T-pose or idle step that is still waiting.
    ++buildRequest_;
    // Must be read before the root is turned to identity for the merge.
    buildStartRotation = transform().rotation();
    // The previous merge comes down whole, so that it is never merged into this one.
    TakeDown();
    if (IsPlayer()) DressPlayer();
    // Starts from an empty block so that overrides from the previous look, such as its face
    // texture, do not carry over.
    facePropertyBlock = {};
    if (!IsPlayer()) DrawLook();

    // Merge bakes the parts' world matrices into the vertices, so the root has to stand unrotated
    // at the origin for them to come out in its own space. With the root at x = 5, a vertex 1 to
    // its side would be baked in at 6.
    const engine::Vec3 home = transform().position();
    transform().set_rotation(engine::identity_rotation());
    transform().set_position(engine::Vec3(0.0f));
    Merge();

    // Both branches fetch the merged renderer from the root, so they can only run after Merge.
    if (IsPlayer()) SetUpPlayerFace();
    else SetUpDrawnFace();
    // The blink loop writes to faceRenderer with the face block, so both must be set up first.
    // Starting it also ends the loop of the previous build.
    SECL();
    start_routine(Idleplay());
    transform().set_position(home);
    transform().set_rotation(restoreEnableRotation ? enableRotation : buildStartRotation);
    ++buildsDone;
    lastBuildRebuilt = false;
}

void CharacterCombiner::DressPlayer() {
    object().child(0).child(0).set_active(true);
    object().child(1).child(0).set_active(true);
    // Loadpparts shows the stored head and hair together with the clothes. The loop below hides
    // them again so that Merge leaves them out, and SetUpPlayerFace brings back the pair for the
    // stored hair type.
    customizerObject->get_component<CharacterCustomizer>()->Loadpparts();
    // Hair and head are drawn apart from the merged mesh.
    for (const Objects* list : {&variant0HeadExtras, &variant0Hairs, &variant1HeadExtras, &variant1Hairs,
                                &variant0Heads, &variant1Heads})
        for (int i = 0; i < kHeadEntries; ++i) engine::at(*list, i)->set_active(false);
}

void CharacterCombiner::DrawLook() {
    engine::Random& random = world().random();
    bodyVariant = random.range(0, 2);
    // One draw picks the head, the hair object, the skin colour and later the face texture, so
    // that they match. Those lists need four entries each.
    headIndex = random.range(0, 4);
    bodyModelIndex = random.range(0, variant0Body->child_count());
    skinColor = engine::at(skinPalette, headIndex);
    hairColor = Draw(hairPalette, random);
    topClothColor = Draw(topClothPalette, random);
    bottomClothColor = Draw(bottomClothPalette, random);
    shoeColor = Draw(shoePalette, random);
    extraColor = Draw(extraPalette, random);
    // The variant 0 containers bound the indices of both variants.
    bottomIndex = random.range(0, variant0Bottom->child_count());
    // The same index also picks the child of the shoe pair and extra containers, so these need at
    // least as many children as the variant 0 shoes.
    shoeIndex = random.range(0, variant0Shoes->child_count());
    hairStyleIndex = random.range(0, hairStyleRoot->child_count());

    // Hides everything two levels below the root before the chosen parts are shown. Without it,
    // parts of an earlier look would be merged into this one.
    for (engine::Object* group : object().children())
        for (engine::Object* part : group->children()) part->set_active(false);
    for (int i = 0; i < 3; ++i) object().child(i).child(0).set_active(true);

    const bool second = bodyVariant != 0;
    engine::Object& body = *(second ? variant1Body : variant0Body);
    engine::Object& top = *(second ? variant1Top : variant0Top);
    engine::Object& bottom = *(second ? variant1Bottom : variant0Bottom);
    engine::Object& shoes = *(second ? variant1Shoes : variant0Shoes);
    engine::Object& shoePair = *(second ? variant1ShoePair : variant0ShoePair);
    engine::Object& extra = *(second ? variant1Extra : variant0Extra);
    engine::Object& hairs = *engine::at(second ? variant1Hairs : variant0Hairs, headIndex);

    // The face mesh is shown before Merge and so becomes part of the merged mesh, unlike the
    // player's.
    engine::at(second ? variant1Heads : variant0Heads, headIndex)->child(0).set_active(true);
    body.child(bodyModelIndex).set_active(true);
    Paint(body.child(0), skinColor);
    top.child(0).set_active(true);
    Paint(top.child(0), topClothColor);
    bottom.child(bottomIndex).set_active(true);
    Paint(bottom.child(bottomIndex), bottomClothColor);
    shoes.child(shoeIndex).set_active(true);
    Paint(shoes.child(shoeIndex), shoeColor);
    shoePair.child(shoeIndex).set_active(true);
    extra.child(shoeIndex).set_active(true);
    Paint(extra.child(shoeIndex), extraColor);
    hairs.child(hairStyleIndex).set_active(true);
    // The fourth head of variant 0 keeps whatever colour its hair was last given.
    if (second || headIndex != 3) Paint(hairs.child(0), hairColor);
}

void CharacterCombiner::Merge() {
    std::vector<engine::SkinnedMeshRenderer*> parts;
    // The list is complete before the loop below starts hiding objects, so hiding one part cannot
    // drop another from the search.
    for (engine::SkinnedMeshRenderer* r : object().get_components_in_children<engine::SkinnedMeshRenderer>())
        if (&r->object() != &object()) parts.push_back(r);

    std::vector<engine::BoneWeight> weights;
    std::vector<engine::CombinePiece> pieces;
    pieces.reserve(parts.size());
    // Weights and pieces must be appended in the same order, since the combined vertices follow
    // the pieces. With parts of 100 and 50 vertices, weights 100..149 belong to the second.
    for (engine::SkinnedMeshRenderer* part : parts) {
        const engine::Mesh& mesh = engine::need(part->shared_mesh.get(), "part mesh");
        // Every part is skinned to the same bones in the same order, so its weights go in as they are.
        weights.insert(weights.end(), mesh.bone_weights().begin(), mesh.bone_weights().end());
        pieces.push_back({part->shared_mesh, 0, part->object().transform().local_to_world()});
        part->object().set_active(false);
        mergedParts_.emplace_back(&part->object());
    }

    mergedBones.clear();
    if (!parts.empty()) mergedBones = parts.front()->bones;
    std::vector<engine::Mat4> bindPoses;
    bindPoses.reserve(mergedBones.size());
    const engine::Mat4 rootFromWorld = transform().world_to_local();
    // One bind pose per bone, in the order of mergedBones, because the weights refer to bones by
    // position. The pose at this moment becomes the one in which the mesh is undeformed.
    for (const ObjectRef& bone : mergedBones) bindPoses.push_back(bone->transform().world_to_local() * rootFromWorld);

    // The merged mesh keeps its own copy of the parts' colours as they are painted now; its
    // bounds are worked out from its vertices as it is combined.
    auto mesh = std::make_shared<engine::Mesh>(engine::combine_meshes(pieces, true));
    mesh->set_name(object().name() + " look");
    mesh->set_bone_weights(std::move(weights));
    mesh->set_bind_poses(std::move(bindPoses));

    auto& merged = object().add<engine::SkinnedMeshRenderer>();
    merged.shared_mesh = mesh;
    merged.set_shared_materials(mergedMaterials);
    merged.bones = mergedBones;
    merged.root_bone = engine::at(mergedBones, 0);
}

// Reads the body and hair type that Loadpparts has just settled. Head and hair share the hair
// index and are shown only now, after the merge, so they stay objects of their own.
void CharacterCombiner::SetUpPlayerFace() {
    const CharacterCustomizer& look = *customizerObject->get_component<CharacterCustomizer>();
    const bool second = look.bodyType != 0;
    const int hair = look.hairType;
    engine::at(second ? variant1Hairs : variant0Hairs, hair)->set_active(true);
    engine::Object& head = *engine::at(second ? variant1Heads : variant0Heads, hair);
    head.set_active(true);
    engine::SkinnedMeshRenderer& face = *head.child(0).get_component<engine::SkinnedMeshRenderer>();

    const engine::Store& store = world().store();
    // The default serves for a missing key and for an index outside the list, so it must itself
    // have a face texture.
    int skin = store.get_int(skinColorIndexKey, defaultSkinColorIndex);
    // A stored skin that has no face texture shows the default one.
    if (skin < 0 || static_cast<std::size_t>(skin) >= faceTextures.size()) skin = defaultSkinColorIndex;
    float eyes = store.get_float(eyeShapeKey, 0.0f);
    if (!std::isfinite(eyes)) eyes = 0.0f;
    engine::Material& material = *face.material();
    // Texture and eye value go on the material, which leaves the property block with only the cell
    // that blinking changes. A stored eye value of 7 becomes 0.7.
    material.set_texture(faceTextureProperty, engine::at(faceTextures, skin));
    material.set_float(eyeShapeProperty, eyes / kEyeShapeScale);

    facePropertyBlock.set_vector(atlasRectProperty, FaceSheet::Rect(second ? kVariant1Face : kVariant0Face));
    face.set_property_block(facePropertyBlock);
    // Blinks are written to the head's own mesh; mergedRenderer is kept so that the eye side can
    // hand it the same block.
    faceRenderer = engine::Ref<engine::SkinnedMeshRenderer>(&face);
    mergedRenderer = get_component<engine::SkinnedMeshRenderer>();
}

void CharacterCombiner::SetUpDrawnFace() {
    const bool second = bodyVariant != 0;
    eyeValue = world().random().range(0.0f, 0.9f);
    // Texture and eye value stay in the block, so a blink that replaces the cell and sets the
    // block again keeps them.
    facePropertyBlock.set_texture(faceTextureProperty, engine::at(faceTextures, headIndex));
    facePropertyBlock.set_float(eyeShapeProperty, eyeValue);
    engine::Object& head = *engine::at(second ? variant1Heads : variant0Heads, headIndex);
    engine::Material& material = engine::need(head.child(0).get_component<engine::Renderer>()->material().get());
    material.set_texture(variantTextureProperty, engine::at(variantTextures, second ? 1 : 0));
    material.set_float(eyeShapeProperty, eyeValue);
    facePropertyBlock.set_vector(atlasRectProperty, FaceSheet::Rect(second ? kVariant1Face : kVariant0Face));
    // The head is now part of the merged mesh, so the block goes on the root's renderer, and the
    // blink loop is pointed there too.
    auto merged = get_component<engine::SkinnedMeshRenderer>();
    merged->set_property_block(facePropertyBlock);
    faceRenderer = merged;
}

// Before the first build there are no merged bones and nothing happens. Both stored lists need an
// entry for each merged bone, and parents should precede their children, since moving a parent
// afterwards would carry the child away from its place.
void CharacterCombiner::ResetPos() {
    for (std::size_t i = 0; i < mergedBones.size(); ++i) {
        engine::Transform& bone = mergedBones[i]->transform();
        bone.set_position(engine::at(bonePositions, static_cast<std::ptrdiff_t>(i)));
        bone.set_rotation(engine::at(boneRotations, static_cast<std::ptrdiff_t>(i)));
    }
}

// Only replaces the references. A mesh that is already merged stays as it is until the next build.
void CharacterCombiner::SetVariantParts(int variant, const VariantParts& parts) {
    if (variant != 0 && variant != 1) return;
    const bool first = variant == 0;
    (first ? variant0Body : variant1Body) = parts.body;
    (first ? variant0Top : variant1Top) = parts.top;
    (first ? variant0Bottom : variant1Bottom) = parts.bottom;
    (first ? variant0Shoes : variant1Shoes) = parts.shoes;
    (first ? variant0ShoePair : variant1ShoePair) = parts.shoePair;
    (first ? variant0Extra : variant1Extra) = parts.extra;
}

const engine::HandlerTable* CharacterCombiner::handlers() const {
    using C = CharacterCombiner;
    // Built once and shared by all instances. The three eye entries lead to one-argument wrappers
    // that fill in the unused second argument with 0.
    static const auto table = engine::HandlerTable()
                                  .add("Combinetoday", &C::Combinetoday)
                                  .add("Recombine", &C::Recombine)
                                  .add("ResetPos", &C::ResetPos)
                                  .add("SECL", &C::SECL)
                                  .add("SEOP", &C::SEOP)
                                  .add("ECL", &C::ECL)
                                  .add("EOP", &C::EOP)
                                  .add("ZSECL", &C::ZSECL)
                                  .add("ZSEOP", &C::ZSEOP)
                                  .add("Reseteyes", &C::Reseteyes1)
                                  .add("Closeyes", &C::Closeyes1)
                                  .add("Openeyes", &C::Openeyes1);
    return &table;
}
