#pragma once
// A small interface scene: an 800 x 600 screen, a screen canvas and an event system.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace uitest {

using namespace engine;

struct UiScene {
    World world;
    Object* canvas_object = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;

    UiScene() {
        world.device().screen_width = 800;
        world.device().screen_height = 600;
        canvas_object = &world.create("canvas");
        canvas = &canvas_object->add<Canvas>();
        events = &world.create("event system").add<EventSystem>();
    }

    /// An element with an image, its pivot at `centre` (canvas units from the parent's centre).
    Object& element(const std::string& name, Object* parent, Vec2 centre, Vec2 size) {
        Object& o = world.create(name, parent ? parent : canvas_object);
        auto& rt = o.add<RectTransform>();
        rt.set_size_delta(size);
        rt.set_anchored_position(centre);
        o.add<Image>();
        return o;
    }

    /// Screen point of a canvas point (the canvas's origin is the screen's centre).
    static Vec2 screen(Vec2 canvas_point) { return canvas_point + Vec2(400.0f, 300.0f); }

    std::vector<std::string> names_at(Vec2 screen_point) const {
        std::vector<std::string> out;
        for (const auto& r : events->raycast_all(screen_point)) out.push_back(r.object->name());
        return out;
    }
};

/// Records every pointer and selection event it hears, by object name.
struct Recorder : Component,
                  PointerEnterHandler,
                  PointerExitHandler,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  SubmitHandler,
                  SelectHandler,
                  DeselectHandler {
    std::vector<std::string>* log = nullptr;
    void note(const char* what) { log->push_back(std::string(what) + " " + object().name()); }
    void on_pointer_enter(PointerEventData&) override { note("enter"); }
    void on_pointer_exit(PointerEventData&) override { note("exit"); }
    void on_pointer_down(PointerEventData&) override { note("down"); }
    void on_pointer_up(PointerEventData&) override { note("up"); }
    void on_pointer_click(PointerEventData&) override { note("click"); }
    void on_submit(BaseEventData&) override { note("submit"); }
    void on_select(BaseEventData&) override { note("select"); }
    void on_deselect(BaseEventData&) override { note("deselect"); }
};

}  // namespace uitest
