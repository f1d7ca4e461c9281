#pragma once
// Paints a character part through its mesh's vertex colours. A skinned part (mesh kind 0) gets
// the given colour on every vertex of the shared mesh, so every character wearing that mesh
// changes with it; a static part (mesh kind 1) gets a gradient on its own mesh copy, from the
// given colour at local height 0 to `topColor` at height 1 and above. Other kinds paint nothing.

#include "engine/core/component.h"
#include "engine/math/types.h"

class VertexColorPainter : public engine::Component {
public:
    static constexpr int skinnedMesh = 0;
    static constexpr int staticMesh = 1;

    /// On a static mesh: the colour at and above local height 1, and the whole mesh's at start.
    engine::Color topColor{0.0f, 0.0f, 0.0f, 0.0f};
    int meshKind = skinnedMesh;

    void on_start() override;
    /// Replaces the mesh's whole colour list; the colours are in the mesh when it returns.
    void SetzColor(const engine::Color& color);
};
