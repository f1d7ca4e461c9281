#pragma once
// The look builder on the root of a character made of parts: the player's avatar, the opponents
// of an event and every other character that carries it. Under the root lies a library of
// skinned part meshes (bodies, heads, hair, tops, bottoms, shoes and further parts, each in two
// body variants), all skinned to the same bones. A build dresses the character (the player in
// the look stored with the customiser, everyone else in a look drawn anew), merges every shown
// skinned part into one skinned mesh on the root and sets up the face: face texture, eye value
// and the cell of the face sheet. The eye side (character_combiner_eyes.cpp) then blinks and
// follows the face states of the character's animator.
//
// A character has at most one build pending: a rebuild asked for while one waits replaces it,
// and a build first takes the previous merged mesh down (its renderer removed, the parts it hid
// shown again) and never merges it. A face has one blink loop at a time: every start of a loop
// ends the one before.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/property_block.h"
#include "engine/render/texture.h"
#include "engine/time/routine.h"
#include "game/player/face_sheet.h"
#include "game/state/anim_names.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine

/// Animator texts the look builder and its faces use.
struct LookAnimNames {
    /// Played before a rebuild.
    static constexpr std::string_view tposeState = "T-pose";
    /// Tags of the states that change the face: a cheer, an exercise, a run.
    static constexpr std::string_view faceStateTag1 = "CHEER";
    static constexpr std::string_view faceStateTag2 = "EXERCISE";
    static constexpr std::string_view faceStateTag3 = "RUN";
    /// While set, a character opening its eyes turns to the player.
    static constexpr std::string_view faceBoolParameter = "FacePlayer";
};

class CharacterCombiner : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using Objects = std::vector<ObjectRef>;
    using Palette = std::vector<engine::Color>;

    // --- Build settings ------------------------------------------------------------------------
    std::vector<engine::MaterialRef> mergedMaterials;
    /// Carries the player's CharacterCustomizer.
    ObjectRef customizerObject;
    /// When set, the next enabling rebuilds and clears it.
    bool rebuildOnEnable = false;
    /// After a build: set turns the root to enableRotation, clear to buildStartRotation.
    bool restoreEnableRotation = false;
    /// 0: the player's avatar starts through Recombine (T-pose first); else it builds at once.
    int buildImmediately = 0;
    /// Default of the stored skin colour index.
    int defaultSkinColorIndex = 0;
    /// World position and rotation per merged bone, for ResetPos.
    std::vector<engine::Vec3> bonePositions;
    std::vector<engine::Quat> boneRotations;

    // --- Part containers: a build shows exactly the chosen child of each -----------------------
    ObjectRef variant0Body, variant1Body;
    ObjectRef variant0Top, variant1Top;
    ObjectRef variant0Bottom, variant1Bottom;
    ObjectRef variant0Shoes, variant1Shoes;
    ObjectRef variant0ShoePair, variant1ShoePair;
    ObjectRef variant0Extra, variant1Extra;
    /// One body variant's part containers.
    struct VariantParts {
        ObjectRef body, top, bottom, shoes, shoePair, extra;
    };
    /// Sets the containers of variant 0 or 1 (any other variant sets nothing).
    void SetVariantParts(int variant, const VariantParts& parts);
    /// Its child count is the number of hair styles.
    ObjectRef hairStyleRoot;
    /// By head index: hair objects (children the styles, child 0 carries the colour), heads
    /// (child 0 the face mesh) and per-head objects the player's build hides.
    Objects variant0Hairs, variant1Hairs;
    Objects variant0Heads, variant1Heads;
    Objects variant0HeadExtras, variant1HeadExtras;

    // --- Palettes, colours and textures --------------------------------------------------------
    /// Skin colours by head index.
    Palette skinPalette;
    engine::Color skinColor;
    Palette hairPalette;
    engine::Color hairColor;
    Palette topClothPalette;
    engine::Color topClothColor;
    Palette bottomClothPalette;
    engine::Color bottomClothColor;
    Palette shoePalette;
    engine::Color shoeColor;
    Palette extraPalette;
    engine::Color extraColor;
    /// By stored skin colour index for the player, by head index otherwise.
    std::vector<engine::TextureRef> faceTextures;
    /// A second face texture per body variant.
    std::vector<engine::TextureRef> variantTextures;

    // --- Fixed texts ---------------------------------------------------------------------------
    std::string playerTag{SceneNames::avatarTag};
    std::string eyeShapeKey{StoreKeys::eyeShape};
    std::string skinColorIndexKey{StoreKeys::skinColorIndex};
    std::string tposeStateName{LookAnimNames::tposeState};
    std::string idleStateName{AnimNames::idleState};
    std::string faceTextureProperty{FaceSheet::faceTextureProperty};
    std::string eyeShapeProperty{FaceSheet::eyeShapeProperty};
    std::string atlasRectProperty{FaceSheet::atlasRectProperty};
    std::string variantTextureProperty{FaceSheet::variantTextureProperty};
    std::string faceStateTag1{LookAnimNames::faceStateTag1};
    std::string faceStateTag2{LookAnimNames::faceStateTag2};
    std::string faceStateTag3{LookAnimNames::faceStateTag3};
    std::string faceBoolParameter{LookAnimNames::faceBoolParameter};

    float tposeWait = 0.9f;
    float idleWait = 0.5f;

    // --- Build results and run-time state ------------------------------------------------------
    /// 0 or 1: the variant of the parts; drawn for generated characters, a scene value for the
    /// player.
    int bodyVariant = 0;
    int headIndex = 0;
    int bodyModelIndex = 0;
    /// The other indices a generated look draws.
    int bottomIndex = 0;
    int shoeIndex = 0;
    int hairStyleIndex = 0;
    /// The eye value of a generated face, 0..0.9.
    float eyeValue = 0.0f;
    engine::Quat buildStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quat enableRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Objects mergedBones;
    engine::PropertyBlock facePropertyBlock;
    engine::Ref<engine::Animator> animator;
    /// Shows the face: the player's head mesh, or a generated character's merged mesh.
    engine::Ref<engine::SkinnedMeshRenderer> faceRenderer;
    /// The merged renderer on the player's root.
    engine::Ref<engine::SkinnedMeshRenderer> mergedRenderer;
    /// Builds finished, and whether the last one came through Recombine.
    int buildsDone = 0;
    bool lastBuildRebuilt = false;

    // Eye states.
    bool inFaceState1 = false, inFaceState2 = false, inFaceState3 = false;
    float blinkWait = 0.0f;
    int eyeStateCount = 0;
    int nextEyeDelay = 0;
    int eyeVariant = 0;

    void on_start() override;
    void on_enable() override;

    /// Builds the character now.
    void Combinetoday();
    /// Takes the merged mesh down, puts the skeleton in the T-pose and builds 0.9 s later.
    virtual void Recombine();
    engine::Routine Tposen();
    engine::Routine Idleplay();
    /// Puts every merged bone back at its stored world position and rotation.
    void ResetPos();

    // --- Eyes (character_combiner_eyes.cpp) ----------------------------------------------------
    /// Starts (or restarts) blinking: closed eyes now, open at the next run, then the loop.
    virtual void SECL();
    void SEOP();
    void ECL();
    void EOP();
    /// The looping face of the scene triggers: closed and open at every run of the timer.
    void ZSECL();
    void ZSEOP();
    /// The neutral closed face, then open eyes and a new loop.
    void Reseteyes(float unused, int unusedToo);
    engine::Routine Closeyes(float seconds, int unused);
    engine::Routine Openeyes(float seconds, int unused);

    const engine::HandlerTable* handlers() const override;

private:
    enum class EyeStep { SECL, SEOP, ECL, EOP, ZSECL, ZSEOP };

    bool IsPlayer() const;
    void TakeDown();
    void DressPlayer();
    void DrawLook();
    void Merge();
    void SetUpPlayerFace();
    void SetUpDrawnFace();

    // Eyes.
    void StartLoop(EyeStep step);
    void RunEye(EyeStep step);
    void Schedule(EyeStep step, double delay);
    /// 1, 2, 3 or 0 (neutral) by the animator's current state; ends the call without one.
    int FaceState();
    int Cell(int state, bool closed) const;
    void ShowCell(int cell, const engine::Ref<engine::SkinnedMeshRenderer>& on);
    void GiveToMerged();
    bool AnimatorRuns() const;
    void ZStep(bool closed);
    void Reseteyes1(float) { Reseteyes(0.0f, 0); }
    engine::Routine Closeyes1(float seconds) { return Closeyes(seconds, 0); }
    engine::Routine Openeyes1(float seconds) { return Openeyes(seconds, 0); }

    /// Counts builds asked for: a pending T-pose or idle step of an older one does nothing.
    unsigned buildRequest_ = 0;
    /// Counts blink loops: a scheduled step of an older loop does nothing.
    unsigned eyeLoop_ = 0;
    /// The part objects the last merge hid.
    Objects mergedParts_;
};
