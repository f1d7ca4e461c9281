#pragma once
// Characters made of parts: the part meshes (the engine's primitive shapes placed on a rest
// skeleton and skinned to one shared set of twelve bones), the palettes with the names the
// transcript gives their colours, the materials and face sheets, and the builders that lay a
// character's skeleton and part library under its root for the look builder or the customiser.
//
// A skinned part is painted through its shared mesh, so every character wearing that mesh
// changes colour with it. The drawn characters of a scene share one set of meshes (each build
// merges its own copy of the colours at once); the player's avatar has a set of its own, so that
// a drawn character's build never repaints the avatar's separately drawn hair and head.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
class Object;
class World;
}  // namespace engine
class CharacterCombiner;
class CharacterCustomizer;

namespace scenes {

/// A palette entry and the name a player would give its colour.
struct NamedColor {
    std::string_view name;
    engine::Color color;
};

struct LookPalettes {
    static const std::array<NamedColor, 5> skin;
    static const std::array<NamedColor, 6> hair;
    static const std::array<NamedColor, 8> cloth;
    static const std::array<NamedColor, 5> shoes;
    /// The colours of a palette, in its order.
    static std::vector<engine::Color> Colors(std::span<const NamedColor> palette);
    /// The name of a palette colour ("" for a colour of no palette).
    static std::string_view NameOf(const engine::Color& color);
};

/// The bones every part is skinned to, in this order.
enum class Bone {
    Hips, Spine, Chest, Head, UpperArmL, LowerArmL, UpperArmR, LowerArmR, UpperLegL, LowerLegL, UpperLegR, LowerLegR
};
inline constexpr int kBoneCount = 12;
/// Heads (and hair objects, and per-head extras) of each body variant.
inline constexpr int kHeads = 4;
/// Hair styles of a drawn character: one hair mesh per head, worn two ways.
inline constexpr int kHairStyles = 2;
inline constexpr int kBottoms = 3;
inline constexpr int kShoes = 2;
/// Body models of a drawn character: one body mesh per variant, built slim or strong.
inline constexpr int kBodyModels = 2;

/// What a player calls each alternative of a drawn character's parts, in container order.
struct LookPartNames {
    static constexpr std::array<std::string_view, kBodyModels> bodies = {"slim", "strong"};
    static constexpr std::array<std::string_view, kBottoms> bottoms = {"shorts", "trousers", "skirt"};
    static constexpr std::array<std::string_view, kShoes> shoes = {"trainers", "boots"};
    static constexpr std::array<std::string_view, kShoes> extras = {"wristbands", "headband"};
};

/// One body variant's part meshes.
struct VariantMeshes {
    engine::MeshRef body, top;
    std::array<engine::MeshRef, kBottoms> bottoms;
    std::array<engine::MeshRef, kShoes> shoes, soles, extras;
    std::array<engine::MeshRef, kHeads> faces, hairs, headExtras;
};

/// One set of shared part meshes, both body variants.
struct PartMeshes {
    std::array<VariantMeshes, 2> variants;
};
PartMeshes MakePartMeshes();

/// The materials and textures characters made of parts share in a scene.
struct LookMaterials {
    engine::MaterialRef parts;
    engine::MaterialRef face;
    /// The merged mesh of a drawn character, and of the avatar.
    engine::MaterialRef look;
    /// A face drawn on a card from a sheet of sixteen pictures.
    engine::MaterialRef faceCard;
    /// One face sheet per skin tone.
    std::vector<engine::TextureRef> faceSheets;
    std::vector<engine::TextureRef> variantSheets;
    /// The line-up's pieces on show (bibs of four colours) and the three lights its strobe
    /// flashes.
    std::array<engine::MaterialRef, 4> bibs;
    std::array<engine::MaterialRef, 3> lights;
};
LookMaterials MakeLookMaterials(engine::World& world);

/// What everyone in a scene made of parts shares.
struct LookKit {
    PartMeshes drawn;
    PartMeshes avatar;
    LookMaterials materials;
    engine::MeshRef bibMesh, cardMesh;
};
std::shared_ptr<LookKit> MakeLookKit(engine::World& world);

/// Whether a drawn character's faces are skinned into its merged mesh or drawn on cards.
enum class FaceKind { Merged, Card };

/// A drawn character's library: the skeleton goes under `skeletonParent` (its first child, shown
/// by every build), the containers and the heads, hair and head extras of both variants become
/// children of the root, where every build hides what it does not choose. Sets the look
/// builder's containers, palettes, materials and textures.
void AddDrawnLook(engine::World& world, engine::Object& root, engine::Object& skeletonParent, const LookKit& kit,
                  CharacterCombiner& combiner, FaceKind faces = FaceKind::Merged);

/// The player's avatar: a skeleton under `parent` and, for each body type, one piece of every
/// part, four heads with their hair, and the parts shown with one body type only. Sets the
/// customiser's lists and palettes; with a look builder, its heads, hair and head extras too.
void AddAvatarLook(engine::World& world, engine::Object& parent, const LookKit& kit, CharacterCustomizer& look,
                   CharacterCombiner* combiner);

/// The line-up's variant group under `holder`: four bibs, each with its own material.
engine::Object& AddBibs(engine::World& world, engine::Object& holder, const LookKit& kit);

}  // namespace scenes
