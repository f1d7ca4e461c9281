#pragma once
// The menu of key bindings: one row per logical button of the input map with the button's name,
// the key bound to it and a button. A click on a row's button makes that logical button wait for
// the next key, mouse button or pad button to go down, which becomes its binding at once and is
// stored under the button's name. Keys with a display text of their own show it; every other key
// shows its name.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/input/key_code.h"
#include "engine/ui/text.h"

class InputManager;

class KeyBindingMenu : public engine::Component {
public:
    /// The names of a row's three children: the button's name, its key, the button to press.
    static constexpr std::string_view rowNameChild = "Name";
    static constexpr std::string_view rowKeyChild = "Key";
    static constexpr std::string_view rowButtonChild = "Change";

    /// The display texts: pad buttons 0..19, then the mouse buttons, arrows and modifier keys.
    std::array<std::string, 32> keyDisplayNames;
    engine::Ref<InputManager> inputManager;
    engine::Ref<engine::Object> rowTemplate;
    engine::Ref<engine::Object> rowParent;
    std::optional<std::string> waitingButton;
    std::map<std::string, engine::Ref<engine::Text>, std::less<>> keyLabelByButton;

    KeyBindingMenu();

    void on_start() override;
    void frame_step() override;

    /// Shows the input map's bindings again on the rows.
    void Restart();
    void SetWaitingButton(const std::string& name);

    /// The text a key is shown by: its display text, or its name.
    std::string DisplayText(engine::KeyCode key) const;
    std::string DisplayText(std::string_view keyName) const;

    const engine::HandlerTable* handlers() const override;

private:
    void ListenOnRow(engine::Object& row, const std::string& name);
};
