/*
 * Turns labels on scene objects into strings, where "" stands alike for no label, a blank one and,
 * in ShownText, a hidden one. Controls walks a panel's tree depth first and relies on ShownText
 * for its captions.
 */
#include "app/transcript_labels.h"

#include "engine/ui/button.h"
#include "engine/ui/text_mesh.h"

namespace app {

std::string LabelText(const engine::Object& o) {
    if (auto t = o.get_component<engine::Text>()) return t->text();
    if (auto m = o.get_component<engine::TextMesh>()) return m->text();
    return {};
}

// The canvas label decides when an object has both kinds: if it is off the result is "", even with
// a text mesh that is on.
std::string ShownText(const engine::Object& o) {
    if (!o.active_in_hierarchy()) return {};
    if (auto t = o.get_component<engine::Text>()) return t->enabled() ? t->text() : std::string();
    if (auto m = o.get_component<engine::TextMesh>()) return m->enabled() ? m->text() : std::string();
    return {};
}

std::string ShownText(const engine::Ref<engine::Text>& label) { return label ? ShownText(label->object()) : std::string(); }

namespace {

void CollectControls(const engine::Object& o, std::vector<std::string>& out) {
    // A hidden object ends the walk for everything below it.
    if (!o.active_in_hierarchy()) return;
    if (auto button = o.get_component<engine::Button>(); button && button->is_interactable()) {
        for (const engine::Object* child : o.children())
            if (std::string caption = ShownText(*child); !caption.empty()) {
                // The first visible caption among the direct children names the button, and
                // nothing deeper is searched. A button without one, or one that can't be pressed,
                // is walked like a plain object.
                out.push_back(std::move(caption));
                return;
            }
    }
    for (const engine::Object* child : o.children()) CollectControls(*child, out);
}

}  // namespace

std::vector<std::string> Controls(const engine::Object& panel) {
    std::vector<std::string> out;
    CollectControls(panel, out);
    return out;
}

std::string Lowered(std::string text) {
    // Only A to Z change; the bytes of accented UTF-8 letters stay as they are.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace app
