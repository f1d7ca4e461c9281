#pragma once
// Picks the picture of a face drawn from a 4 x 4 sheet by what the character does: the state tag
// of the animator on the character's root and the body variant its look builder chose. At start
// the face texture is scaled down to one cell and shows cell 0; after a random pause the fitting
// cell follows, and again after each pause the repeating pick draws. The cell goes to the face's
// first shared material, so every face sharing that material shows the cell set last. The
// animator rests while its face is seen by no camera.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/visibility_listener.h"
#include "game/player/character_combiner.h"

namespace engine {
class Renderer;
}

class FaceTextureAnimator : public engine::Component, public engine::VisibilityListener {
public:
    int currentCell = 0;
    /// The pause after a repeating pick: whole seconds from minDelay up to, not including, maxDelay.
    int minDelay = 0;
    int maxDelay = 0;
    float nextDelay = 0.0f;
    int lastBodyVariant = 0;
    engine::Vec2 cellSize{0.0f};
    std::array<engine::Vec2, 16> cellOffsets{};
    engine::Vec2 currentOffset{0.0f};
    std::string textureProperty{engine::Material::kMainTexture};
    std::string repeatRoutineName{"YourMethod"};
    std::string startRoutineName{"YourMethodCC"};
    std::string stateTagA{LookAnimNames::faceStateTag1};
    std::string stateTagB{LookAnimNames::faceStateTag2};
    std::string stateTagC{LookAnimNames::faceStateTag3};
    engine::Ref<engine::Renderer> faceRenderer;

    void on_start() override;
    /// Draws the pause, picks and shows a cell, then calls the repeating routine after the pause.
    void YourMethodCC();
    /// Picks and shows a cell.
    void YourMethod();

    void on_became_visible() override { set_enabled(true); }
    void on_became_invisible() override { set_enabled(false); }

    const engine::HandlerTable* handlers() const override;

private:
    void Pick();

    static constexpr int columns = 4;
    static constexpr int rows = 4;
    bool tagA_ = false, tagB_ = false, tagC_ = false;
};
