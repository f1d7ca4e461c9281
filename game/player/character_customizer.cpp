/*
 * Keeps the player's look as indices and one eye value, and puts it on the avatar by showing,
 * hiding and painting parts. A single list ties the fields to their store keys, and loading,
 * saving and resetting all walk it. Loading checks the stored values, copies the palette colours
 * and then applies one of two body types in full. The screen's handlers change the fields and the
 * affected parts at once, but the store changes only on a save or a reset. The property block is
 * shared by these paths, and most of them empty it before filling it again.
 */
#include "game/player/character_customizer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/store/store.h"
#include "game/player/vertex_color_painter.h"
#include "game/state/store_keys.h"

namespace {

// Any other direction value counts as previous.
constexpr int kNext = 1;
// Bounds both what loading accepts and how far the eye handler steps.
constexpr float kEyeShapeLimit = 10.0f;
/// The fixed number of entries of each head, hair and hidden-group list that a look hides.
constexpr int kListEntries = 4;
/// Resetting zeroes the body type, the eye shape, the hair type and the first five extras.
constexpr std::size_t kResetValues = 8;
/// The face cells the customiser shows: neutral open eyes of body type 0 and 1.
constexpr int kBody0Face = 4;
constexpr int kBody1Face = 12;

void Show(const CharacterCustomizer::ObjectRef& o, bool shown) { o->set_active(shown); }

// The count is fixed by the caller, not taken from the list: the list must have at least that many
// entries, and later ones keep their state.
void ShowEntries(const CharacterCustomizer::Objects& list, int count, bool shown) {
    for (int i = 0; i < count; ++i) engine::at(list, i)->set_active(shown);
}

/// Paints a part: the painter on its first child takes the colour.
void Paint(const CharacterCustomizer::ObjectRef& part, const engine::Color& color) {
    // The painter sits one level below the part, so a part without children cannot be painted.
    part->child(0).get_component<VertexColorPainter>()->SetzColor(color);
}

/// One palette step: next goes up while below the last entry, previous down while above 0.
/// True when the index changed.
bool Step(int& index, int direction, std::size_t length) {
    // The index stops at both ends and does not wrap. With five entries, next at 4 leaves 4 and
    // returns false.
    if (direction == kNext) {
        // The length is cast before 1 is subtracted. An empty list then gives -1 and no step,
        // where unsigned arithmetic would wrap to a huge bound.
        if (index < static_cast<int>(length) - 1) {
            ++index;
            return true;
        }
    } else if (index > 0) {
        --index;
        return true;
    }
    return false;
}

}  // namespace

// --- Loading and saving ------------------------------------------------------------------------

std::array<CharacterCustomizer::LookValue, 20> CharacterCustomizer::LookValues() {
    // One index picks both the skin colour and the face texture, so the shorter list sets the
    // bound: six colours and five textures allow 0..4.
    const std::size_t skins = std::min(skinColors.size(), skinTextures.size());
    // An entry's position is its link to StoreKeys::lookKeys, so reordering entries would load
    // values into the wrong fields. A null field marks the eye shape, the one float; a bound of 0
    // means the value is taken unchecked. The pointers lead into this object, so writing through
    // them changes the look itself.
    return {{{&bodyType, 2},
             {nullptr, 0},
             {&characterExtra1, 0},
             {&hairType, hairsBody0.size()},
             {&characterExtra2, 0},
             {&characterExtra3, 0},
             {&characterExtra4, 0},
             {&characterExtra5, 0},
             {&characterExtra6, 0},
             {&skinColorIndex, skins},
             {&hairColorIndex, hairColors.size()},
             {&topColorIndex, topColors.size()},
             {&bottomColorIndex, bottomColors.size()},
             {&shoeColorIndex, shoeColors.size()},
             {&extraColorIndex, extraColors.size()},
             {&characterExtra7, 0},
             {&characterExtra8, 0},
             {&characterExtra9, 0},
             {&characterExtra10, 0},
             {&characterExtra11, 0}}};
}

void CharacterCustomizer::Loadpparts() {
    const engine::Store& store = world().store();
    // A stored value that cannot be shown (an index outside its list, an eye value outside
    // -10..10) keeps the field's value: a damaged store never leaves the avatar undressed.
    const auto values = LookValues();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string_view key = StoreKeys::lookKeys[i];
        const LookValue& v = values[i];
        if (!v.field) {
            // The current value is the fallback, so a missing key changes nothing. The finite
            // check also keeps a stored NaN out of the material.
            const float eyes = store.get_float(key, eyeShape);
            if (std::isfinite(eyes) && std::abs(eyes) <= kEyeShapeLimit) eyeShape = eyes;
            continue;
        }
        const int stored = store.get_int(key, *v.field);
        // The body type has bound 2, so a stored 1 is taken while 2 or -1 leaves the field alone.
        // The sign is tested before the cast, which would turn -1 into a very large number.
        if (v.bound == 0 || (stored >= 0 && static_cast<std::size_t>(stored) < v.bound)) *v.field = stored;
    }

    propertyBlock = {};
    // Must follow the loading of the indices and precede the apply step, which paints with these
    // copies.
    CopyColors();
    if (bodyType == 1) ApplyBody1(true);
    else ApplyBody0();
}

// Walks the same list as loading, so a field added there is saved and loaded under the same key.
void CharacterCustomizer::Savepparts() {
    engine::Store& store = world().store();
    const auto values = LookValues();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].field) store.set_int(StoreKeys::lookKeys[i], *values[i].field);
        else store.set_float(StoreKeys::lookKeys[i], eyeShape);
    }
}

// Writes zeros to the store only. The fields and the visible avatar keep their values until the
// next Loadpparts, and a Savepparts before that would write the old look back. Palette indices and
// the later extras are not reset.
void CharacterCustomizer::Resetparts() {
    engine::Store& store = world().store();
    const auto values = LookValues();
    for (std::size_t i = 0; i < kResetValues; ++i) {
        if (values[i].field) store.set_int(StoreKeys::lookKeys[i], 0);
        else store.set_float(StoreKeys::lookKeys[i], 0.0f);
    }
}

// --- Applying a body type ----------------------------------------------------------------------

void CharacterCustomizer::CopyColors() {
    // The colours are copies, so a changed index has no visible effect until the colour is copied
    // again and painted. All six indices must lie inside their palettes.
    skinColor = engine::at(skinColors, skinColorIndex);
    hairColor = engine::at(hairColors, hairColorIndex);
    topColor = engine::at(topColors, topColorIndex);
    bottomColor = engine::at(bottomColors, bottomColorIndex);
    shoeColor = engine::at(shoeColors, shoeColorIndex);
    extraColor = engine::at(extraColors, extraColorIndex);
}

// Goes on the material and not into the property block, so the handlers that empty the block do
// not lose the eye shape. A value of -4 is passed on as -0.4.
void CharacterCustomizer::SetEyeShape(engine::Object& head) {
    head.child(0).get_component<engine::SkinnedMeshRenderer>()->material()->set_float(eyeShapeProperty,
                                                                                       eyeShape / 10.0f);
}

void CharacterCustomizer::ApplyBlock(engine::Object& head) {
    head.child(0).get_component<engine::SkinnedMeshRenderer>()->set_property_block(propertyBlock);
}

// The hair type also selects the head, so the head lists must be as long as the hair lists, and a
// change of hair brings a different head.
engine::Object& CharacterCustomizer::CurrentHead() const {
    return *engine::at(bodyType != 0 ? headsBody1 : headsBody0, hairType);
}

// Returns pointers to the members, not copies, so painting uses whatever the colour fields hold at
// that moment. Both bodies share the same five colours.
std::array<CharacterCustomizer::Part, 5> CharacterCustomizer::PartsOf(int body) const {
    if (body != 0)
        return {{{&skinPartBody1, &skinColor},
                 {&topPartBody1, &topColor},
                 {&bottomPartBody1, &bottomColor},
                 {&shoePartBody1, &shoeColor},
                 {&extraPartBody1, &extraColor}}};
    return {{{&skinPartBody0, &skinColor},
             {&topPartBody0, &topColor},
             {&bottomPartBody0, &bottomColor},
             {&shoePartBody0, &shoeColor},
             {&extraPartBody0, &extraColor}}};
}

// Hidden parts are not painted and may hold an old colour; they get the current one when they are
// next shown.
void CharacterCustomizer::ShowParts(int body, bool shown) {
    for (const Part& p : PartsOf(body)) {
        Show(*p.object, shown);
        if (shown) Paint(*p.object, *p.color);
    }
}

// Hides body 0 completely, then shows body 1 with the head and hair of the current type.
void CharacterCustomizer::ApplyBody1(bool withFaceCell) {
    ShowEntries(headsBody0, kListEntries, false);
    ShowEntries(hiddenGroupA, 3, false);
    ShowEntries(hairsBody0, kListEntries, false);
    ShowParts(0, false);
    Show(onlyBody0, false);

    Show(onlyBody1, true);
    // All heads are hidden first, because the one showing may belong to an earlier hair type.
    ShowEntries(headsBody1, kListEntries, false);
    engine::Object& head = *engine::at(headsBody1, hairType);
    head.set_active(true);

    propertyBlock.set_texture(skinTextureProperty, engine::at(skinTextures, skinColorIndex));
    // Chbody passes false after emptying the block, so the head then gets the skin texture with no
    // cell override.
    if (withFaceCell) propertyBlock.set_vector(faceCellProperty, FaceSheet::Rect(kBody1Face));
    ApplyBlock(head);
    SetEyeShape(head);

    ShowEntries(hiddenGroupB, kListEntries, false);
    ShowEntries(hairsBody1, kListEntries, false);
    const ObjectRef& hair = engine::at(hairsBody1, hairType);
    Show(hair, true);
    Paint(hair, hairColor);
    ShowParts(1, true);
}

// Counterpart of ApplyBody1, except that the face cell is always written.
void CharacterCustomizer::ApplyBody0() {
    Show(onlyBody0, true);
    ShowEntries(headsBody0, kListEntries, false);
    engine::Object& head = *engine::at(headsBody0, hairType);
    head.set_active(true);

    propertyBlock.set_vector(faceCellProperty, FaceSheet::Rect(kBody0Face));
    propertyBlock.set_texture(skinTextureProperty, engine::at(skinTextures, skinColorIndex));
    ApplyBlock(head);
    SetEyeShape(head);

    ShowEntries(hiddenGroupA, kListEntries, false);
    ShowEntries(hairsBody0, kListEntries, false);
    const ObjectRef& hair = engine::at(hairsBody0, hairType);
    Show(hair, true);
    // Body type 0 has no colour for the fourth hair type.
    if (hairType <= 2) Paint(hair, hairColor);
    ShowParts(0, true);

    // Body 1 is hidden after body 0 has been shown, so no object may belong to both: a shared one
    // would end up hidden here.
    Show(onlyBody1, false);
    ShowEntries(headsBody1, kListEntries, false);
    ShowEntries(hiddenGroupB, kListEntries, false);
    ShowEntries(hairsBody1, kListEntries, false);
    ShowParts(1, false);
}

// --- The avatar screen's handlers --------------------------------------------------------------

void CharacterCustomizer::Chbody() {
    // Switches 0 to 1 and 1 to 0. The hair type and the colour indices carry over, so the other
    // body appears in the same choices.
    propertyBlock = {};
    CopyColors();
    if (bodyType == 0) {
        bodyType = 1;
        ApplyBody1(false);
    } else {
        bodyType = bodyType - 1;
        ApplyBody0();
    }
}

// Steps the hair type without wrapping. With four types, next goes 0, 1, 2, 3 and stays at 3,
// while previous from 3 gives 2 and from 0 stays 0. The count comes from body 0 for both bodies
// and must be at least two, since next from 0 gives 1 unchecked.
void CharacterCustomizer::Chhairtype(int direction) {
    propertyBlock = {};
    const int n = static_cast<int>(hairsBody0.size());
    const bool next = direction == kNext;
    if (hairType <= 0) hairType = next ? 1 : 0;
    else if (hairType >= n - 1) hairType = next ? n - 1 : n - 2;
    else hairType += next ? 1 : -1;

    const bool second = bodyType != 0;
    const Objects& hairs = second ? hairsBody1 : hairsBody0;
    const Objects& heads = second ? headsBody1 : headsBody0;
    // Heads are hidden by the hair index, so the head list must have an entry for each hair.
    for (std::size_t i = 0; i < hairs.size(); ++i) {
        hairs[i]->set_active(false);
        engine::at(heads, static_cast<std::ptrdiff_t>(i))->set_active(false);
    }
    engine::at(hairs, hairType)->set_active(true);
    engine::Object& head = *engine::at(heads, hairType);
    head.set_active(true);
    if (!second) propertyBlock.set_vector(faceCellProperty, FaceSheet::Rect(kBody0Face));
    propertyBlock.set_texture(skinTextureProperty, engine::at(skinTextures, skinColorIndex));
    // The new hair type brings another head with its own renderer, which needs the eye shape and
    // the block set again.
    SetEyeShape(head);
    ApplyBlock(head);
}

// Moves by one and stops at the limits. From 9, next gives 10 and the material goes from 0.9 to
// 1.0; another next changes nothing.
void CharacterCustomizer::Eyencl(int direction) {
    if (direction == kNext) {
        if (eyeShape < kEyeShapeLimit) eyeShape += 1.0f;
    } else if (eyeShape > -kEyeShapeLimit) {
        eyeShape -= 1.0f;
    }
    SetEyeShape(CurrentHead());
}

// The index moves the body colour and the face texture together, so each skin colour needs a
// texture at the same index. At either end of the palette the current skin is simply applied
// again.
void CharacterCustomizer::Skincl(int direction) {
    propertyBlock = {};
    if (Step(skinColorIndex, direction, skinColors.size())) skinColor = engine::at(skinColors, skinColorIndex);
    Paint(bodyType != 0 ? skinPartBody1 : skinPartBody0, skinColor);
    propertyBlock.set_texture(skinTextureProperty, engine::at(skinTextures, skinColorIndex));
    ApplyBlock(CurrentHead());
}

// With the fourth hair type of body 0 the index and colour still change, but nothing is painted;
// the choice shows once a paintable hair is applied.
void CharacterCustomizer::Haircl(int direction) {
    if (Step(hairColorIndex, direction, hairColors.size())) hairColor = engine::at(hairColors, hairColorIndex);
    if (bodyType != 0) Paint(engine::at(hairsBody1, hairType), hairColor);
    else if (hairType <= 2) Paint(engine::at(hairsBody0, hairType), hairColor);
}

// Paints only the visible body's part. The other body gets the new colour from ShowParts when it
// is switched in. The three handlers below work the same way.
void CharacterCustomizer::Topcl(int direction) {
    if (Step(topColorIndex, direction, topColors.size())) topColor = engine::at(topColors, topColorIndex);
    Paint(bodyType != 0 ? topPartBody1 : topPartBody0, topColor);
}

void CharacterCustomizer::Botcl(int direction) {
    if (Step(bottomColorIndex, direction, bottomColors.size()))
        bottomColor = engine::at(bottomColors, bottomColorIndex);
    Paint(bodyType != 0 ? bottomPartBody1 : bottomPartBody0, bottomColor);
}

void CharacterCustomizer::Shoecl(int direction) {
    if (Step(shoeColorIndex, direction, shoeColors.size())) shoeColor = engine::at(shoeColors, shoeColorIndex);
    Paint(bodyType != 0 ? shoePartBody1 : shoePartBody0, shoeColor);
}

void CharacterCustomizer::Colcl(int direction) {
    // The copied colour changes only when the index moved; the paint call below runs regardless
    // and then repeats the current colour.
    if (Step(extraColorIndex, direction, extraColors.size())) extraColor = engine::at(extraColors, extraColorIndex);
    Paint(bodyType != 0 ? extraPartBody1 : extraPartBody0, extraColor);
}

engine::Routine CharacterCustomizer::Openeyes(int seconds, int unused) {
    // The body and hair type are read after the wait, so a change made meanwhile decides which
    // face is shown.
    co_await engine::wait(seconds);
    propertyBlock = {};
    propertyBlock.set_vector(faceCellProperty, FaceSheet::Rect(bodyType != 0 ? kBody1Face : kBody0Face));
    if (auto face = engine::at(headsBody0, hairType)->child(0).get_component<engine::SkinnedMeshRenderer>())
        face->set_property_block(propertyBlock);
}

const engine::HandlerTable* CharacterCustomizer::handlers() const {
    using C = CharacterCustomizer;
    // Built on the first call and shared by all instances. The text Openeyes leads to
    // OpeneyesAfter, not directly to the routine above.
    static const auto table = engine::HandlerTable()
                                  .add("Loadpparts", &C::Loadpparts)
                                  .add("Savepparts", &C::Savepparts)
                                  .add("Resetparts", &C::Resetparts)
                                  .add("Chbody", &C::Chbody)
                                  .add("Chhairtype", &C::Chhairtype)
                                  .add("Eyencl", &C::Eyencl)
                                  .add("Skincl", &C::Skincl)
                                  .add("Haircl", &C::Haircl)
                                  .add("Topcl", &C::Topcl)
                                  .add("Botcl", &C::Botcl)
                                  .add("Shoecl", &C::Shoecl)
                                  .add("Colcl", &C::Colcl)
                                  .add("Openeyes", &C::OpeneyesAfter);
    return &table;
}
