#pragma once
// At start, choose a rig's view by the device: the gyroscope view where there is a gyroscope,
// the tilt view where there is none (or where the scene forces it); the keyboard-and-mouse view
// is switched off either way. The lite selector leaves the gyroscope view as the scene has it
// and shows and hides nothing.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

struct ViewSelectionTexts {
    static constexpr std::string_view tiltChosen = "View: following the tilt of the phone";
    static constexpr std::string_view gyroscopeChosen = "View: following the gyroscope";
};

class ViewControllerSelector : public engine::Component {
public:
    engine::Ref<engine::Object> viewRig;
    engine::Ref<engine::Object> gyroHiddenObject;
    bool selectionOff = false;
    bool forceTiltView = false;

    void on_start() override;
};

class ViewControllerSelectorLite : public engine::Component {
public:
    engine::Ref<engine::Object> viewRig;
    bool forceTiltView = false;
    bool selectionOff = false;

    void on_start() override;
};
