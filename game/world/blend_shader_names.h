#pragma once
// The layered blend shader of the material blend cycler: its name, and the keywords and
// properties a blend touches. The shader has three colour layers, each switched on by its own
// keyword, an overlay colour switched on by either of two keywords, and two shading modes.

#include <array>
#include <string_view>

struct BlendShaderNames {
    /// Found by name, and expected in the name of every blended material's shader.
    static constexpr std::string_view blendShaderName = "World/LayerBlend";

    struct PropertyNames {
        using Three = std::array<std::string_view, 3>;
        /// A pair of keywords that do not blend into each other (a blend from one to the other
        /// is logged).
        static constexpr std::string_view exclusiveKeywordA = "BLEND_OPAQUE";
        static constexpr std::string_view exclusiveKeywordB = "BLEND_CUTOUT";
        static constexpr std::string_view baseModeKeyword = "BLEND_LIT";
        static constexpr std::string_view altModeKeyword = "BLEND_UNLIT";
        static constexpr Three layerKeyword = {"BLEND_LAYER_1", "BLEND_LAYER_2", "BLEND_LAYER_3"};
        static constexpr std::string_view overlayKeywordA = "BLEND_OVERLAY_ADD";
        static constexpr std::string_view overlayKeywordB = "BLEND_OVERLAY_MULTIPLY";
        static constexpr Three baseColor = {"blend_base_color_1", "blend_base_color_2", "blend_base_color_3"};
        static constexpr Three altBaseColor = {"blend_unlit_base_color_1", "blend_unlit_base_color_2",
                                               "blend_unlit_base_color_3"};
        static constexpr Three layerColor = {"blend_layer_color_1", "blend_layer_color_2", "blend_layer_color_3"};
        static constexpr Three altLayerColor = {"blend_unlit_layer_color_1", "blend_unlit_layer_color_2",
                                                "blend_unlit_layer_color_3"};
        static constexpr Three layerValueA = {"blend_layer_strength_1", "blend_layer_strength_2",
                                              "blend_layer_strength_3"};
        static constexpr Three layerValueB = {"blend_layer_softness_1", "blend_layer_softness_2",
                                              "blend_layer_softness_3"};
        static constexpr Three altLayerValueA = {"blend_unlit_layer_strength_1", "blend_unlit_layer_strength_2",
                                                 "blend_unlit_layer_strength_3"};
        static constexpr Three altLayerValueB = {"blend_unlit_layer_softness_1", "blend_unlit_layer_softness_2",
                                                 "blend_unlit_layer_softness_3"};
    };

    /// The overlay's colour: both overlay keywords colour this one property.
    static constexpr std::string_view overlayColor = "blend_overlay_color";
};
