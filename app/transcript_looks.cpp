/*
 * Tells how characters look, from two sources: combiners, whose count of finished builds shows
 * when a look was put on, and customisers that no combiner uses, whose values are compared with a
 * stored snapshot. The scene is searched on the first after_frame following a reset, and the lists
 * made then serve until the next reset. Player builds are told whenever they happen, opponents
 * only while the intro shows, and the remaining customisers only while the avatar screen is open.
 */
#include "app/transcript_looks.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "engine/core/world.h"
#include "game/player/character_combiner.h"
#include "game/player/character_customizer.h"
#include "game/state/event_course.h"
#include "scenes/avatar_parts.h"
#include "scenes/menu_looks.h"
#include "scenes/world/world_scene.h"

namespace app {

namespace {

// A palette colour goes by its name, others by hex: red 1, green 0.5 and blue 0 give "#ff8000", as
// 127.5 rounds up to 128.
std::string ColorName(const engine::Color& c) {
    const std::string_view name = scenes::LookPalettes::NameOf(c);
    if (!name.empty()) return std::string(name);
    return fmt::format("#{:02x}{:02x}{:02x}", static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                       static_cast<int>(std::lround(c.b * 255)));
}

template <std::size_t N>
std::string PartName(const std::array<std::string_view, N>& names, int index) {
    // An index outside the names falls back to its number counted from 1: with three names, index
    // 3 reads "4".
    return index >= 0 && static_cast<std::size_t>(index) < N ? std::string(names[static_cast<std::size_t>(index)])
                                                             : std::to_string(index + 1);
}

/// Whether `character` takes part in the current area's event: shown, and in a slot its course's
/// layout for the event uses.
bool InTheEvent(engine::World& world, const CharacterCombiner& character) {
    if (!character.object().active_in_hierarchy()) return false;
    auto course = world.find_object_of_type<EventCourse>();
    if (!course) return false;
    // The course's list counts from 0 but CharacterUsed is asked with a slot from 1, so the first
    // entry asks for slot 1. A character not in the list takes no part.
    for (std::size_t i = 0; i < course->characters.size(); ++i)
        if (course->characters[i].get() == &character.object()) return course->CharacterUsed(static_cast<int>(i) + 1);
    return false;
}

}  // namespace

Line AvatarLookLine(const CharacterCustomizer& look) {
    Line line("avatar",
              "avatar look: body type {body}, hair {hair} ({hairColor}), eyes {eyes:+d}, skin {skin}, top {top}, "
              "bottom {bottom}, shoes {shoes}, extra {extra}");
    // Indices are told counting from 1. The eye shape is rounded to a whole number because the
    // form's "+d" style takes no fraction: 0.6 reads "+1".
    line.with("body", look.bodyType + 1)
        .with("hair", look.hairType + 1)
        .with("hairColor", ColorName(look.hairColor))
        .with("eyes", static_cast<int>(std::lround(look.eyeShape)))
        .with("skin", ColorName(look.skinColor))
        .with("top", ColorName(look.topColor))
        .with("bottom", ColorName(look.bottomColor))
        .with("shoes", ColorName(look.shoeColor))
        .with("extra", ColorName(look.extraColor));
    return line;
}

Line OpponentLookLine(const CharacterCombiner& c) {
    using P = scenes::LookPartNames;
    Line line("opponent",
              "opponent look: {who}: body type {body} ({build}), head {head}, hair style {style} ({hairColor}), "
              "skin {skin}, top {top}, {bottomKind} {bottom}, {shoeKind} {shoes}, {extraKind} {extra}");
    // Body, head and hair style are told as numbers from 1, while the build and the kinds of
    // clothing go through PartName and read as words where a name exists.
    line.with("who", c.object().name())
        .with("body", c.bodyVariant + 1)
        .with("build", PartName(P::bodies, c.bodyModelIndex))
        .with("head", c.headIndex + 1)
        .with("style", c.hairStyleIndex + 1)
        .with("hairColor", ColorName(c.hairColor))
        .with("skin", ColorName(c.skinColor))
        .with("top", ColorName(c.topClothColor))
        .with("bottomKind", PartName(P::bottoms, c.bottomIndex))
        .with("bottom", ColorName(c.bottomClothColor))
        .with("shoeKind", PartName(P::shoes, c.shoeIndex))
        .with("shoes", ColorName(c.shoeColor))
        .with("extraKind", PartName(P::extras, c.shoeIndex))
        .with("extra", ColorName(c.extraColor));
    return line;
}

// Holds every value that AvatarLookLine prints; a value added there needs a place here too, or a
// change of it alone would go untold.
LookWatch::Shown LookWatch::Of(const CharacterCustomizer& look) {
    return {look.bodyType,
            look.hairType,
            look.eyeShape,
            {look.skinColor, look.hairColor, look.topColor, look.bottomColor, look.shoeColor, look.extraColor}};
}

void LookWatch::reset() {
    // Puts the search off to the next after_frame instead of making it here.
    found_ = false;
    built_.clear();
    dressed_.clear();
    intro_ = nullptr;
    avatarPanel_ = nullptr;
    introShown_ = false;
    screenShown_ = false;
}

void LookWatch::find(engine::World& world) {
    found_ = true;
    std::set<const CharacterCustomizer*> byBuild;
    for (CharacterCombiner* c : world.find_objects_of_type<CharacterCombiner>(engine::Find::IncludeInactive)) {
        // The present build count is the starting point, so builds finished before the search
        // don't count as new.
        built_.push_back({c, c->buildsDone, 0});
        // A customiser that feeds a combiner is told through that combiner's builds; leaving it
        // out of the second list keeps one change from being told by both paths.
        if (c->customizerObject)
            if (auto look = c->customizerObject->get_component<CharacterCustomizer>()) byBuild.insert(look.get());
    }
    // The look each customiser starts with is not news; every change after it is.
    for (CharacterCustomizer* look : world.find_objects_of_type<CharacterCustomizer>(engine::Find::IncludeInactive))
        if (!byBuild.contains(look)) dressed_.push_back({look, Of(*look)});
    for (engine::Object* o : world.all_objects())
        if (o->name() == scenes::WorldNames::intro) intro_ = o;
        else if (o->name() == scenes::MenuLookNames::avatarPanel) avatarPanel_ = o;
}

void LookWatch::after_frame(engine::World& world, const Say& say) {
    if (!found_) find(world);
    const bool intro = intro_ && intro_->active_in_hierarchy();
    // True only on the frame the intro goes from hidden to shown.
    const bool opened = intro && !introShown_;
    introShown_ = intro;
    for (Built& b : built_) {
        const CharacterCombiner* c = b.character.get();
        if (!c) continue;
        const bool built = c->buildsDone != b.builds;
        // Updated before the branches below, so a build is new for one frame only. One that
        // finishes while the intro is hidden is picked up when the intro opens.
        b.builds = c->buildsDone;
        // The player's character ends its turn here, built or not, and so never gets an opponent
        // line.
        if (c->object().compare_tag(c->playerTag)) {
            if (built && c->customizerObject)
                if (auto look = c->customizerObject->get_component<CharacterCustomizer>())
                    say(AvatarLookLine(*look), Detail::Normal);
            continue;
        }
        // An opponent is told on the intro's opening or on a build during it, once per build: if
        // build 2 was told, reopening the intro says nothing until build 3. InTheEvent comes last
        // because it searches the world, and the cheaper tests usually settle the matter first.
        if ((opened || (intro && built)) && c->buildsDone > 0 && b.told != c->buildsDone && InTheEvent(world, *c)) {
            // Set only when the line is said, so an opponent outside the event stays untold and
            // can still be told at a later opening.
            b.told = c->buildsDone;
            say(OpponentLookLine(*c), Detail::Normal);
        }
    }
    // The avatar screen's model shows its look as the screen opens, then each change while it
    // stays open.
    const bool screen = avatarPanel_ && avatarPanel_->active_in_hierarchy();
    const bool screenOpened = screen && !screenShown_;
    screenShown_ = screen;
    for (Dressed& d : dressed_) {
        if (!d.look) continue;
        const Shown now = Of(*d.look);
        // Opening the screen lets unchanged looks through as well, so each look in the list is
        // told at that moment.
        if (now == d.told && !screenOpened) continue;
        // Stored even while the screen is closed: such a change passes silently, and the next
        // opening tells the look as it then stands.
        d.told = now;
        if (screen) say(AvatarLookLine(*d.look), Detail::Normal);
    }
}

}  // namespace app
