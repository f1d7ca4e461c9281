#pragma once
// The gaze pointer: a ray leaves the head along the line of sight; the reticle sits where it
// meets the world. While the ray rests on one interface control the fill grows and changes
// colour, and when the dwell time has passed the control is submitted as if pressed; a gaze
// that stays on the control presses it again after each further dwell time. Four handlers let
// gaze-pressed buttons move a scroll bar continuously or step a slider. The whole pointer waits
// while its hover zone holds no world button.

#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/ui/event_data.h"
#include "engine/ui/image.h"

class PointerHoverZone;
class WorldButton;

class GazePointer : public engine::Component {
public:
    float loadingTime = 1.0f;
    engine::Color activeColor{0.2f, 0.8f, 1.0f, 1.0f};
    engine::AnimationCurve curve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    double clickTime = 0.0;
    float progress = 0.0f;
    bool scrollUpActive = false;
    bool scrollDownActive = false;
    float sliderLowerBound = 0.0f;
    float scrollPosition = 0.0f;
    engine::Ref<engine::Object> fillRect;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> reticleImage;
    engine::Ref<engine::Object> headObject;
    engine::Ref<PointerHoverZone> hoverZone;
    engine::Ref<engine::Object> hoveredObject;
    engine::Ref<engine::Object> clickedObject;
    int rayLength = 50;
    /// The one layer the ray is cast against: the interface layer.
    std::string rayLayerName = "Interface";
    engine::PointerEventData pointerData;

    void on_start() override;
    void frame_step() override;

    void ScrollUp(float ignored);
    void ScrollDown(float ignored);
    void SliderUp(float step);
    void SliderDown(float step);

    const engine::HandlerTable* handlers() const override;

private:
    double Now() const;
    void Dwell();
    void Click();
    void Retarget(engine::Object& hit);
    void Leave();
    /// Pointer-exit and the tint restored on the object the pointer was on, if it still exists.
    void ExitHovered();
    void BeginDwellAgain();
};
