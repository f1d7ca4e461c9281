#pragma once
// The logical buttons of the game, bound to keys that the player may re-bind and that are kept
// in the settings store by key name, and the player's choice of look axis and look sensitivity.
// Everything that reacts to a button asks by the button's name, never by the key.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "engine/input/key_code.h"
#include "engine/math/types.h"
#include "game/state/store_keys.h"

class InputManager : public engine::Component {
public:
    // The four logical buttons, in the order the map is filled.
    static constexpr std::string_view runButton = StoreKeys::runButton;
    static constexpr std::string_view jumpButton = StoreKeys::jumpButton;
    static constexpr std::string_view turnLeftButton = StoreKeys::turnLeftButton;
    static constexpr std::string_view turnRightButton = StoreKeys::turnRightButton;

    /// Start of the error line for a button that has no binding.
    static constexpr std::string_view buttonErrorPrefix = "No key is bound to the button ";
    static constexpr std::string_view keyNameErrorPrefix = "No key name for the button ";
    static constexpr std::string_view unboundKeyText = "(none)";

    std::vector<std::string> lookAxisNames = std::vector<std::string>(13);
    std::string lookAxisName;
    std::string secondAxisName;
    int lookAxisIndex = 0;
    int secondAxisIndex = 0;
    float lookSensitivity = 50.0f;
    /// The labels beside the look controls (scene references).
    engine::Ref<engine::Text> axisLabel;
    engine::Ref<engine::Text> sensitivityLabel;
    std::string axisKey{StoreKeys::lookAxis};
    std::string sensitivityKey{StoreKeys::lookSensitivity};
    engine::Color32 labelColor;
    /// The live bindings, in the order the buttons were added.
    std::vector<std::pair<std::string, engine::KeyCode>> bindings;

    void on_enable() override;

    bool GetButton(std::string_view name);
    bool GetButtonDown(std::string_view name);
    bool GetButtonUp(std::string_view name);
    void SetButtonForKey(std::string_view name, engine::KeyCode key);
    std::string GetKeyNameForButton(std::string_view name);
    std::vector<std::string> GetButtonNames() const;

    void Setupaxis();
    void SetupAxisSense();
    void Axissenses(int direction);
    void SetAxisa(int index);
    void SetAxisb(int index);
    void NewaxisUPa();
    void NewaxisDOWNa();
    void NewaxisDOWNb();

    const engine::HandlerTable* handlers() const override;

private:
    void ShowLabel(engine::Text& label, const std::string& text) const;
    const engine::KeyCode* Bound(std::string_view name) const;
    template <class Query>
    bool AskButton(std::string_view name, Query query);
    void ShowLookAxis();
    void StoreLookAxis(int index);
};
