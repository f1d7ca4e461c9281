#pragma once
// The dwell-click pointer: it asks the interface's event system which controls lie under the
// centre of a camera's view, keeps the first usable control as its target, reports the dwell's
// progress 0..1 each frame and then clicks the target; a control that can only be dragged is
// dragged toward the pointer instead. A clicked control is not clicked again until the pointer
// has been on nothing or on another control. Tagged controls name an object that is tinted
// while they are the target; the tint of a target left behind is restored.

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/ui/actions.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

/// A list of calls that each receive the dwell's progress.
class FloatProgressEvent : public engine::FloatActions {};

/// On a tagged control: the object whose material is tinted while the control is the target.
class GazeHighlightTarget : public engine::Component {
public:
    engine::Ref<engine::Object> highlightObject;
};

/// Forwards a number into a float parameter of an animator (bound to a progress event, say).
class AnimatorFloatSetter : public engine::Component {
public:
    engine::Ref<engine::Animator> m_animator;
    std::string m_parameterName;

    void SetFloat(float value);

    const engine::HandlerTable* handlers() const override;
};

class DwellClickPointer : public engine::Component {
public:
    static constexpr std::string_view highlightTag = "GazeHighlight";

    engine::Color highlightColor{0.2f, 0.8f, 1.0f, 1.0f};
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Camera> eventCamera;
    float m_loadingTime = 1.0f;
    FloatProgressEvent m_onLoad;
    float dwellTimer = 0.0f;
    engine::Ref<engine::Selectable> lastClicked;
    engine::Ref<engine::Selectable> currentTarget;
    engine::RaycastResult lastRaycast;
    engine::Ref<engine::Object> clickHandler;
    engine::Ref<engine::Object> dragHandler;
    engine::Ref<engine::EventSystem> eventSystem;
    engine::PointerEventData pointerData;
    engine::Vec3 viewportPoint{0.5f, 0.5f, 1.0f};

    void on_start() override;
    void frame_step() override;

private:
    void SetTarget(engine::Selectable* target, engine::Selectable* clicked);
    void Tint(const engine::Selectable& control, const engine::Color& color);
    void RestoreTint();
};
