/*
 * Builds interface elements out of engine objects. Labels and buttons go through Element, which
 * gives them a fixed size and position, while panels stretch with their parent. A button carries
 * its caption as a child label, and Caption relies on that layout.
 */
#include "scenes/ui_parts.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace scenes {

namespace {

engine::Object& Element(engine::World& world, std::string name, engine::Object& parent, engine::Vec2 at,
                        engine::Vec2 size) {
    engine::Object& o = world.create(std::move(name), &parent);
    auto& rect = o.add<engine::RectTransform>();
    rect.set_size_delta(size);
    rect.set_anchored_position(at);
    return o;
}

}  // namespace

engine::Object& ScreenCanvas(engine::World& world, std::string name) {
    engine::Object& canvas = world.create(std::move(name));
    canvas.add<engine::Canvas>();
    // Made along with the canvas, so a second call in one scene would add a second event system.
    world.create("EventSystem").add<engine::EventSystem>();
    return canvas;
}

engine::Object& Panel(engine::World& world, std::string name, engine::Object& parent, bool shown) {
    engine::Object& o = world.create(std::move(name), &parent);
    auto& rect = o.add<engine::RectTransform>();
    // With the anchors on opposite corners of the parent, the size delta is added to the parent's
    // size; zero makes the two equal.
    rect.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.set_size_delta({0.0f, 0.0f});
    o.set_active(shown);
    return o;
}

engine::Text& Label(engine::World& world, std::string name, engine::Object& parent, std::string text,
                    engine::Vec2 at, engine::Vec2 size) {
    auto& label = Element(world, std::move(name), parent, at, size).add<engine::Text>();
    label.set_text(std::move(text));
    // Lets a pointer over a caption reach the button beneath it.
    label.set_raycast_target(false);
    return label;
}

engine::Button& AddButton(engine::World& world, std::string name, engine::Object& parent, std::string caption,
                          engine::Vec2 at, engine::Vec2 size) {
    // The name is copied here, not moved, because the caption's name is built from it below.
    engine::Object& o = Element(world, name, parent, at, size);
    o.add<engine::Image>();
    auto& button = o.add<engine::Button>();
    Label(world, name + " caption", o, std::move(caption), {0.0f, 0.0f}, size);
    return button;
}

// Finds the caption as child 0, so nothing may be placed before it under the button.
engine::Text& Caption(engine::Button& button) { return *button.object().child(0).get_component<engine::Text>(); }

}  // namespace scenes
