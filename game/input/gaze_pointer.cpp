/*
 * Turns the object met by the gaze ray into one of three moves: Leave when it is on another layer,
 * Dwell while the gaze rests on the same unclicked object, Retarget otherwise. The moves share
 * hoveredObject, clickedObject and clickTime, the world time at which the dwell ends. A finished
 * dwell calls Click, which marks the object as clicked, so that a gaze still on it goes through
 * Retarget in the next frame and starts over. The scroll and slider handlers clear that mark, and
 * the dwell then goes on without a Retarget.
 */
#include "game/input/gaze_pointer.h"

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "game/input/pointer_hover_zone.h"
#include "game/input/world_button.h"

namespace {

constexpr engine::Color kTransparentBlack{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

/// The object's world button, when it has one that tints.
WorldButton* Tinting(const engine::Object& o) {
    WorldButton* b = o.first_component<WorldButton>();
    return b && b->Tints() ? b : nullptr;
}

engine::EventSystem& Events(engine::World& w) { return *engine::EventSystem::current(w); }

}  // namespace

// The time stays a double so that clickTime - Now() keeps its precision late in a long run; only
// the difference is narrowed to float.
double GazePointer::Now() const { return world().time().time; }

void GazePointer::on_start() { clickTime = Now() + loadingTime; }

void GazePointer::frame_step() {
    if (!hoverZone->buttonInside) return;

    engine::World& w = world();
    const engine::DeviceInfo& device = w.device();
    pointerData = engine::PointerEventData(engine::EventSystem::current(w));
    pointerData.position = {static_cast<float>(device.screen_width / 2), static_cast<float>(device.screen_height / 2)};
    pointerData.button = engine::PointerButton::Left;

    const engine::Transform& head = headObject->transform();
    const std::uint32_t mask = engine::Layers::bit(w.layers().index(rayLayerName));
    auto hit = w.service<engine::PhysicsWorld>().raycast(head.position(), head.rotation() * engine::kForward,
                                                          static_cast<float>(rayLength), mask,
                                                          engine::QueryTriggers::Ignore);
    // Nothing met: the reticle goes to the world's origin and the target is kept.
    transform().set_position(hit ? hit->point : engine::Vec3(0.0f));
    if (!hit) return;

    engine::Object& object = *hit->object;
    // The mask lets the ray meet rayLayerName only, so this branch is taken when that name stands
    // for a layer other than the interface one.
    if (object.layer() != engine::Layers::kInterface) {
        Leave();
        return;
    }
    // An object just met and one clicked in the last frame both fail this test. The second case
    // lets a steady gaze press again, since Retarget clears the mark and sets a new clickTime.
    if (&object == hoveredObject.get() && hoveredObject.get() != clickedObject.get()) Dwell();
    else Retarget(object);
}

void GazePointer::Dwell() {
    engine::Object& hovered = *hoveredObject;
    const float dt = world().time().delta_time;
    scrollPosition = engine::clamp01(scrollPosition);
    // The bar is set from scrollPosition, not from its own value. At 0.1 a second the whole way
    // takes ten seconds.
    if (scrollDownActive)
        if (auto bar = hovered.get_component_in_parent<engine::Scrollbar>(); bar && bar->value() < 1.0f) {
            scrollPosition += 0.1f * dt;
            bar->set_value(engine::clamp01(scrollPosition));
        }
    if (scrollUpActive)
        if (auto bar = hovered.get_component_in_parent<engine::Scrollbar>()) {
            scrollPosition -= 0.1f * dt;
            bar->set_value(engine::clamp01(scrollPosition));
        }

    // A dwell time of nothing is over at once.
    progress = loadingTime > 0.0f ? engine::clamp01(1.0f - static_cast<float>(clickTime - Now()) / loadingTime)
                                  : (Now() >= clickTime ? 1.0f : 0.0f);
    // A curve may overshoot 0..1, which would make the fill too large and push the colours past
    // their ends.
    const float c = engine::clamp01(curve.evaluate(progress));
    fillRect->transform().set_local_scale(engine::Vec3(c));
    fillImage->set_color(engine::lerp(kTransparentBlack, activeColor, c));
    reticleImage->set_color(engine::lerp(kBlack, kWhite, c));

    if (hovered.has_component<engine::Selectable>()) {
        engine::execute_on<engine::PointerEnterHandler>(hovered, pointerData);
        if (WorldButton* b = Tinting(hovered)) b->Chcolor();
    }

    // The first kind found wins: a button before a scroll bar, a scroll bar before a slider.
    engine::Object* control = nullptr;
    if (auto b = hovered.get_component_in_parent<engine::Button>()) control = &b->object();
    else if (auto s = hovered.get_component_in_parent<engine::Scrollbar>()) control = &s->object();
    else if (auto s = hovered.get_component_in_parent<engine::Slider>()) control = &s->object();
    if (control) {
        Events(world()).set_selected(control);
        engine::BaseEventData none;
        engine::execute_on<engine::SelectHandler>(*control, none);
    }

    // Comes last, so the fill and colours already show this frame's progress when the press goes
    // out.
    if (Now() >= clickTime) Click();
}

void GazePointer::Click() {
    engine::Object& hovered = *hoveredObject;
    // Marked before the submit, because a handler run by it may call BeginDwellAgain, which clears
    // the mark. Set afterwards, the mark would send the next frame to Retarget and switch off the
    // scrolling just begun.
    clickedObject = hoveredObject;
    if (engine::has_event_handler<engine::SubmitHandler>(hovered)) {
        if (WorldButton* b = Tinting(hovered)) b->Rhcolor();
        engine::execute_on<engine::SubmitHandler>(hovered, pointerData);
    } else if (engine::Object* parent = hovered.parent();
               parent && engine::find_event_handler<engine::SubmitHandler>(*parent)) {
        engine::execute_on<engine::SubmitHandler>(*engine::find_event_handler<engine::SubmitHandler>(*parent),
                                                  pointerData);
    } else if (hovered.get_component_in_parent<engine::Slider>()) {
        // Nothing is submitted here. With the mark cleared the next frame dwells on, without the
        // exit and deselection of a Retarget.
        clickedObject.reset();
        clickTime = Now() + loadingTime;
    }
}

void GazePointer::ExitHovered() {
    // Dwell sends pointer-enter only to an object with a Selectable, so the exit goes out under
    // the same condition.
    if (!hoveredObject || !hoveredObject->has_component<engine::Selectable>()) return;
    engine::Object& old = *hoveredObject;
    engine::execute_on<engine::PointerExitHandler>(old, pointerData);
    if (WorldButton* b = Tinting(old)) b->Rhcolor();
}

void GazePointer::Retarget(engine::Object& hit) {
    // Has to run before hoveredObject changes, since it works on the object being left.
    ExitHovered();
    Events(world()).clear_selected();
    if (&hit != hoveredObject.get()) hoveredObject = engine::Ref<engine::Object>(&hit);
    clickedObject.reset();
    scrollUpActive = scrollDownActive = false;
    clickTime = Now() + loadingTime;
    progress = 0.0f;
    const float c = engine::clamp01(curve.evaluate(0.0f));
    fillImage->set_color(engine::lerp(kWhite, kTransparentBlack, c));
    reticleImage->set_color(engine::lerp(activeColor, kGrey, c));
}

void GazePointer::Leave() {
    clickedObject.reset();
    ExitHovered();
    progress = 0.0f;
    Events(world()).clear_selected();
    scrollUpActive = scrollDownActive = false;
    hoveredObject.reset();
    fillRect->transform().set_local_scale(engine::Vec3(0.0f));
    reticleImage->set_color(kGrey);
    clickTime = Now() + loadingTime;
}

void GazePointer::BeginDwellAgain() {
    clickedObject.reset();
    clickTime = Now() + loadingTime;
}

void GazePointer::ScrollUp(float) {
    BeginDwellAgain();
    // scrollPosition can still be 0 while the bar stands at 1. Without this the first step up
    // would throw the bar to 0 instead of just below 1.
    if (hoveredObject)
        if (auto bar = hoveredObject->get_component_in_parent<engine::Scrollbar>(); bar && bar->value() >= 0.99f)
            scrollPosition = 1.0f;
    scrollUpActive = true;
}

void GazePointer::ScrollDown(float) {
    BeginDwellAgain();
    scrollDownActive = true;
}

void GazePointer::SliderUp(float step) {
    BeginDwellAgain();
    auto slider = engine::need(hoveredObject.get(), "gazed control").get_component_in_parent<engine::Slider>();
    if (!slider) return;
    const float v = slider->normalized_value();
    // With a step of 0.25, 0.5 goes to 0.75, 0.8 stops at 1, and a slider already at 1 wraps round
    // to 0.
    if (v < 1.0f - step) slider->set_normalized_value(v + step);
    else slider->set_normalized_value(v == 1.0f ? 0.0f : 1.0f);
}

void GazePointer::SliderDown(float step) {
    BeginDwellAgain();
    auto slider = engine::need(hoveredObject.get(), "gazed control").get_component_in_parent<engine::Slider>();
    if (!slider) return;
    const float v = slider->normalized_value();
    if (v > sliderLowerBound - step) slider->set_normalized_value(v - step);
    else slider->set_normalized_value(v == 0.0f ? 1.0f : 0.0f);
}

const engine::HandlerTable* GazePointer::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("ScrollUp", &GazePointer::ScrollUp)
                                  .add("ScrollDown", &GazePointer::ScrollDown)
                                  .add("SliderUp", &GazePointer::SliderUp)
                                  .add("SliderDown", &GazePointer::SliderDown);
    return &table;
}
