#include "app/transcript_labels.h"

#include "engine/ui/text_mesh.h"

namespace app {

std::string LabelText(const engine::Object& o) {
    if (auto t = o.get_component<engine::Text>()) return t->text();
    if (auto m = o.get_component<engine::TextMesh>()) return m->text();
    return {};
}

std::string ShownText(const engine::Object& o) {
    if (!o.active_in_hierarchy()) return {};
    if (auto t = o.get_component<engine::Text>()) return t->enabled() ? t->text() : std::string();
    if (auto m = o.get_component<engine::TextMesh>()) return m->enabled() ? m->text() : std::string();
    return {};
}

std::string ShownText(const engine::Ref<engine::Text>& label) { return label ? ShownText(label->object()) : std::string(); }

std::string Lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace app
