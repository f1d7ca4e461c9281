#include "app/transcript_diagnostics.h"

#include "engine/core/world.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/text_mesh.h"
#include "game/world/collider_name_label.h"

namespace app {

void DiagnosticsWatch::reset(engine::World& world) {
    // What was told of the screen stays: right after a load the labels are still those of the
    // last scene's last frame, which were told already.
    signs_.clear();
    for (ColliderNameLabel* label :
         world.find_objects_of_type<ColliderNameLabel>(engine::Find::IncludeInactive))
        if (auto text = label->get_component<engine::TextMesh>())
            signs_.push_back({text, text->text()});
}

void DiagnosticsWatch::after_frame(engine::World& world, const Say& say) {
    std::string screen;
    if (const auto* gui = world.find_service<engine::ImmediateGui>())
        for (const engine::GuiLabel& label : gui->labels())
            if (!label.text.empty()) screen += (screen.empty() ? "" : " | ") + label.text;
    if (screen != screenTold_ && !screen.empty())
        say(Line("screen_label", "screen: {text}").with("text", screen), Detail::Normal);
    screenTold_ = screen;

    for (Sign& s : signs_) {
        const engine::TextMesh* text = s.text.get();
        if (!text || text->text() == s.told) continue;
        s.told = text->text();
        if (text->object().active_in_hierarchy())
            say(Line("collider_sign", "collider sign: {name}").with("name", s.told),
                Detail::Normal);
    }
}

}  // namespace app
