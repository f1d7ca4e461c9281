/*
 * Clicks or drags whatever control the view point rests on for long enough. Each frame casts a ray
 * through the event system, takes the first hit that belongs to a selectable, and hands changes to
 * SetTarget, which sends exit and enter events, finds the handlers and restarts the timer. The
 * colour is handled apart from that: RestoreTint works on the current target, so it must run
 * before SetTarget replaces it.
 */
#include "game/input/dwell_click_pointer.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/execute_events.h"

void AnimatorFloatSetter::SetFloat(float value) { m_animator->set_float(m_parameterName, value); }

const engine::HandlerTable* AnimatorFloatSetter::handlers() const {
    static const auto table = engine::HandlerTable().add("SetFloat", &AnimatorFloatSetter::SetFloat);
    return &table;
}

void DwellClickPointer::on_start() {
    eventSystem = engine::EventSystem::current(world());
    pointerData = engine::PointerEventData(eventSystem);
    pointerData.button = engine::PointerButton::Left;
}

void DwellClickPointer::Tint(const engine::Selectable& control, const engine::Color& color) {
    // A tagged control without a highlight object, or one without a renderer, goes untinted.
    const engine::Object& o = control.object();
    if (!o.compare_tag(highlightTag)) return;
    const GazeHighlightTarget* target = o.first_component<GazeHighlightTarget>();
    if (!target || !target->highlightObject) return;
    if (auto* renderer = target->highlightObject->first_component<engine::Renderer>())
        renderer->material()->set_main_color(color);
}

void DwellClickPointer::RestoreTint() {
    if (currentTarget) Tint(*currentTarget, normalColor);
}

// `clicked` is the control just clicked, or null; remembering it stops the same control from being
// targeted again at once.
void DwellClickPointer::SetTarget(engine::Selectable* target, engine::Selectable* clicked) {
    lastClicked = engine::Ref<engine::Selectable>(clicked);
    if (currentTarget) engine::execute_on<engine::PointerExitHandler>(currentTarget->object(), pointerData);
    currentTarget = engine::Ref<engine::Selectable>(target);
    clickHandler.reset();
    dragHandler.reset();
    if (target) {
        engine::execute_on<engine::PointerEnterHandler>(target->object(), pointerData);
        clickHandler = engine::Ref<engine::Object>(engine::find_event_handler<engine::PointerClickHandler>(target->object()));
        dragHandler = engine::Ref<engine::Object>(engine::find_event_handler<engine::DragHandler>(target->object()));
    }
    dwellTimer = 0.0f;
    m_onLoad.invoke(world(), 0.0f);
}

void DwellClickPointer::frame_step() {
    const engine::Vec3 screen = eventCamera->viewport_to_screen_point(viewportPoint);
    pointerData.position = {screen.x, screen.y};
    const std::vector<engine::RaycastResult> results = eventSystem->raycast_all(pointerData.position);

    for (const engine::RaycastResult& result : results) {
        if (!result.object) continue;
        engine::Selectable* s = result.object->get_component_in_parent<engine::Selectable>().get();
        if (!s) continue;
        // A clicked control can be targeted again only after another control was targeted or the
        // ray hit nothing at all.
        if (s != lastClicked.get() && s != currentTarget.get()) {
            // Moving straight on from another target gives that one its own colour back.
            RestoreTint();
            Tint(*s, highlightColor);
            SetTarget(s, nullptr);
            lastRaycast = result;
        }
        break;
    }
    // Hits without a selectable do not end the dwell; only an empty result does.
    if (results.empty() && (currentTarget || lastClicked)) {
        RestoreTint();
        SetTarget(nullptr, nullptr);
    }
    if (!currentTarget) return;

    dwellTimer += world().time().delta_time;
    // A loading time of 0 reports full progress at once. The value can pass 1: 2.1 seconds of 2
    // give 1.05.
    m_onLoad.invoke(world(), m_loadingTime > 0.0f ? dwellTimer / m_loadingTime : 1.0f);
    if (dwellTimer <= m_loadingTime) return;
    if (clickHandler) {
        engine::execute_on<engine::PointerClickHandler>(*clickHandler, pointerData);
        RestoreTint();
        SetTarget(nullptr, currentTarget.get());
    } else if (dragHandler) {
        // The timer is not reset after a drag, so the drag event repeats each frame while the
        // target stays.
        pointerData.pointer_press_raycast = lastRaycast;
        engine::execute_on<engine::DragHandler>(*dragHandler, pointerData);
    }
}
