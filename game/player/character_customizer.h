#pragma once
// The avatar customiser: dresses the player's character and keeps its look in the settings
// store. The character has two body types, each a set of objects: one head per hair type (its
// face a cell of the face sheet), one hair object per hair type and five painted parts (skin,
// top, bottom, shoes and an extra part). Showing a body type hides the other's set. Colours come
// from six palettes and reach the parts through their vertex colour painters; the head gets the
// skin texture and the face cell through its renderer's property block and the eye shape through
// its material. The avatar screen's controls call the handlers; the look builder calls
// Loadpparts when it builds the player's character, and the eye blinker follows the body type
// and the skin colour.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/property_block.h"
#include "engine/render/texture.h"
#include "engine/time/routine.h"
#include "game/player/face_sheet.h"

class CharacterCustomizer : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using Objects = std::vector<ObjectRef>;
    using Palette = std::vector<engine::Color>;

    // --- The stored look, in key order ---------------------------------------------------------
    /// 0 or 1.
    int bodyType = 0;
    /// -10 to 10; the head material gets eyeShape / 10.
    float eyeShape = 0.0f;
    int characterExtra1 = 0;
    /// Indexes the heads and hair objects of both body types.
    int hairType = 0;
    int characterExtra2 = 0, characterExtra3 = 0, characterExtra4 = 0, characterExtra5 = 0, characterExtra6 = 0;
    int skinColorIndex = 0;
    int hairColorIndex = 0;
    int topColorIndex = 0;
    int bottomColorIndex = 0;
    int shoeColorIndex = 0;
    int extraColorIndex = 0;
    int characterExtra7 = 0, characterExtra8 = 0, characterExtra9 = 0, characterExtra10 = 0, characterExtra11 = 0;

    /// Heads of the look builder's two body variants that its looping face steps show; scene
    /// values.
    int variant0HeadIndex = 0;
    int variant1HeadIndex = 0;

    // --- The character's objects ---------------------------------------------------------------
    /// Heads by hair type; a head's first child carries its skinned renderer.
    Objects headsBody0, headsBody1;
    /// Hair objects by hair type; the length of hairsBody0 bounds the hair type of both.
    Objects hairsBody0, hairsBody1;
    ObjectRef skinPartBody0, topPartBody0, bottomPartBody0, shoePartBody0, extraPartBody0;
    ObjectRef skinPartBody1, topPartBody1, bottomPartBody1, shoePartBody1, extraPartBody1;
    /// Shown only with body type 0, 1.
    ObjectRef onlyBody0, onlyBody1;
    /// Objects that applying the look hides (at least four each).
    Objects hiddenGroupA, hiddenGroupB;

    /// Skin texture by skin colour index.
    std::vector<engine::TextureRef> skinTextures;
    Palette skinColors, hairColors, topColors, bottomColors, shoeColors, extraColors;
    engine::Color skinColor, hairColor, topColor, bottomColor, shoeColor, extraColor;

    std::string faceCellProperty{FaceSheet::atlasRectProperty};
    std::string eyeShapeProperty{FaceSheet::eyeShapeProperty};
    std::string skinTextureProperty{FaceSheet::faceTextureProperty};
    /// Made anew by most handlers; the face cell and the skin texture of the current head.
    engine::PropertyBlock propertyBlock;

    /// Reads the stored look (each value with its field as the default) and applies it.
    void Loadpparts();
    /// Writes the 20 look values (the store is not flushed here).
    void Savepparts();
    /// Writes 0 under the first eight look keys; the look shown stays until the next load.
    void Resetparts();
    /// Switches the body type (not stored).
    void Chbody();
    /// Steppers: 1 for next, 0 for previous.
    void Chhairtype(int direction);
    void Eyencl(int direction);
    void Skincl(int direction);
    void Haircl(int direction);
    void Topcl(int direction);
    void Botcl(int direction);
    void Shoecl(int direction);
    void Colcl(int direction);
    /// Each current colour from its palette at the current index.
    void CopyColors();
    /// A delayed step that, after `seconds`, puts the face cell back on the body-0 head of the
    /// hair type (without the skin texture).
    engine::Routine Openeyes(int seconds, int unused);

    const engine::HandlerTable* handlers() const override;

private:
    /// A stored look value in key order: its field (none for the float eye shape) and, for an
    /// index, the length of the list it indexes (0: any value).
    struct LookValue {
        int* field;
        std::size_t bound;
    };
    std::array<LookValue, 20> LookValues();
    /// A painted part of a body type and its current colour.
    struct Part {
        const ObjectRef* object;
        const engine::Color* color;
    };
    std::array<Part, 5> PartsOf(int body) const;
    /// Shows and paints (or hides) the five painted parts of a body type.
    void ShowParts(int body, bool shown);
    void ApplyBody0();
    void ApplyBody1(bool withFaceCell);
    /// The head renderer's own material gets the eye value.
    void SetEyeShape(engine::Object& head);
    void ApplyBlock(engine::Object& head);
    engine::Object& CurrentHead() const;
    engine::Routine OpeneyesAfter(int seconds) { return Openeyes(seconds, 0); }
};
