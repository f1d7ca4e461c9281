#pragma once
// The face sheet: one texture of 4 x 4 face pictures. Cell k lies in column k mod 4 and row
// k div 4, rows counted from the top; open-eye pictures lie in columns 0 and 2 with the closed
// one to the right of each, rows 0 and 1 serve body variant 0, rows 2 and 3 body variant 1.
// The customiser, the look builder, the eye states and the eye blinker all write the face
// through the same property names.

#include <string_view>

#include "engine/math/types.h"

struct FaceSheet {
    /// Vector of the cell shown: (scale x, scale y, offset x, offset y).
    static constexpr std::string_view atlasRectProperty = "face_cell";
    static constexpr std::string_view faceTextureProperty = "face_texture";
    static constexpr std::string_view eyeShapeProperty = "eye_shape";
    static constexpr std::string_view variantTextureProperty = "variant_texture";

    static constexpr int columns = 4;
    static constexpr int rows = 4;
    static constexpr float cellSize = 0.25f;

    /// The texture offset of cell k.
    static constexpr engine::Vec2 Offset(int cell) {
        return {static_cast<float>(cell % columns) * cellSize, 0.75f - static_cast<float>(cell / columns) * cellSize};
    }
    /// The atlas vector that shows cell k.
    static constexpr engine::Vec4 Rect(int cell) {
        const engine::Vec2 o = Offset(cell);
        return {cellSize, cellSize, o.x, o.y};
    }
};
