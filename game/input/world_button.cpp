/*
 * Feedback methods, registered by name, play sounds and paint materials. Each runs the one-time
 * preparation first, because the normal colour has to be read before the first highlight is
 * painted; otherwise the highlight would be remembered as the colour to restore.
 */
#include "game/input/world_button.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"

namespace {
// The object must have a renderer, since the result is dereferenced unchecked.
engine::Renderer& RendererOf(const engine::Object& o) { return *o.get_component<engine::Renderer>(); }
}  // namespace

void WorldButton::on_start() {
    Prepare();
    // The click is bound by name, so this string must match the entry in handlers().
    object().get_component<engine::Button>()->on_click.add(engine::Ref<engine::Component>(this), "ClickFeedback");
}

void WorldButton::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    // A source assigned by the scene takes precedence over the search by name.
    if (!audioSource) {
        const std::string_view holder = world().find(menuMarkerName) ? menuSoundsName : worldSoundsName;
        audioSource = engine::need(world().find(holder).get(), "sound object").get_component<engine::AudioSource>();
    }
    if (tintChild && object().child_count() > 0) rememberedColor = RendererOf(object().child(0)).material()->main_color();
    if (tintSelf) rememberedColor = RendererOf(object()).material()->main_color();
}

void WorldButton::Paint(const engine::Color& child, const engine::Color& self, bool paintSelf) {
    if (tintChild && object().child_count() > 0) RendererOf(object().child(0)).material()->set_main_color(child);
    if (paintSelf && tintSelf) RendererOf(object()).material()->set_main_color(self);
}

void WorldButton::PlaySound() {
    Prepare();
    audioSource->play_one_shot(highlightClip);
    // Passing false leaves the button's own renderer alone: only the first child is tinted here,
    // while Chcolor tints both.
    Paint(highlightColor, highlightColor, false);
}

void WorldButton::Chcolor() {
    Prepare();
    Paint(highlightColor, highlightColor, true);
}

void WorldButton::Rhcolor() {
    Prepare();
    Paint(rememberedColor, rememberedColor, true);
}

void WorldButton::ClickFeedback() {
    Prepare();
    audioSource->play_one_shot(clickClip);
    // The second Prepare inside this call returns at once.
    Rhcolor();
}

const engine::HandlerTable* WorldButton::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("PlaySound", &WorldButton::PlaySound)
                                  .add("Chcolor", &WorldButton::Chcolor)
                                  .add("Rhcolor", &WorldButton::Rhcolor)
                                  .add("ClickFeedback", &WorldButton::ClickFeedback);
    return &table;
}
