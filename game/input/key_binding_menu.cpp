/*
 * Builds a row for each button of the InputManager, then waits for input in two steps. A click on
 * a row puts its button name in waitingButton, and frame_step gives that button the next key to go
 * down, updates the row's label and writes the store. InputManager::on_enable reads the same store
 * entry back, which is how a choice lasts. keyLabelByButton links a button name to the label to
 * refresh.
 */
#include "game/input/key_binding_menu.h"

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "game/input/input_manager.h"

namespace {

using engine::KeyCode;

/// The keys shown by a display text of their own, by row of the display texts.
constexpr std::array<KeyCode, 12> kNamedKeys = {
    KeyCode::Mouse0,  KeyCode::Mouse1,   KeyCode::Mouse3,    KeyCode::LeftArrow,
    KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftAlt,
    KeyCode::LeftShift, KeyCode::RightAlt, KeyCode::RightShift, KeyCode::KeypadEnter,
};
// These rows come first and the 12 named keys follow, which together fill the 32 entries of
// keyDisplayNames.
constexpr int kPadButtons = 20;

/// The row of the display texts that shows `key`, or -1.
int DisplayRow(KeyCode key) {
    const int code = static_cast<int>(key);
    const int firstPad = static_cast<int>(KeyCode::JoystickButton0);
    // Relies on the pad key codes being consecutive: JoystickButton3 gives row 3.
    if (code >= firstPad && code < firstPad + kPadButtons) return code - firstPad;
    // Named keys start after the pad rows: LeftArrow, at index 3, gives row 23.
    for (std::size_t i = 0; i < kNamedKeys.size(); ++i)
        if (kNamedKeys[i] == key) return kPadButtons + static_cast<int>(i);
    return -1;
}

}  // namespace

KeyBindingMenu::KeyBindingMenu() {
    // The text counts from one, so row 0 reads "Pad button 1".
    for (int i = 0; i < kPadButtons; ++i) keyDisplayNames[static_cast<std::size_t>(i)] = "Pad button " + std::to_string(i + 1);
    // Must keep the order and length of kNamedKeys, since DisplayRow uses a key's index there to
    // pick the text here. The two arrow keys that turn by default show the names of the turn
    // buttons.
    const std::array<std::string, 12> named = {
        "Left mouse button", "Right mouse button", "Back mouse button", std::string(InputManager::turnLeftButton),
        std::string(InputManager::turnRightButton), "Up arrow", "Down arrow", "Left Alt",
        "Left Shift", "Right Alt", "Right Shift", "Keypad Enter",
    };
    for (std::size_t i = 0; i < named.size(); ++i) keyDisplayNames[kPadButtons + i] = named[i];
}

std::string KeyBindingMenu::DisplayText(KeyCode key) const {
    const int row = DisplayRow(key);
    return row >= 0 ? keyDisplayNames[static_cast<std::size_t>(row)] : std::string(engine::key_name(key));
}

// Takes the name back to a key code to find its display text. Text that names no key is returned
// unchanged.
std::string KeyBindingMenu::DisplayText(std::string_view keyName) const {
    if (auto key = engine::key_from_name(keyName)) return DisplayText(*key);
    return std::string(keyName);
}

void KeyBindingMenu::ListenOnRow(engine::Object& row, const std::string& name) {
    engine::Object& button = engine::need(row.find_child(rowButtonChild), "row button");
    engine::Ref<KeyBindingMenu> menu(this);
    // The name is captured by value, because the parameter is a reference that may be gone by the
    // time of the click. The menu is held through a Ref and tested on each click, since the button
    // may outlast it.
    button.get_component<engine::Button>()->on_click.add([menu, name] {
        if (menu) menu->SetWaitingButton(name);
    });
}

// The bindings must be filled by now: the rows come from the names present at this moment, and an
// empty list makes no rows.
void KeyBindingMenu::on_start() {
    inputManager = world().find_object_of_type<InputManager>();
    const std::vector<std::string> names = inputManager->GetButtonNames();
    keyLabelByButton.clear();
    for (const std::string& name : names) {
        engine::Object& row = world().instantiate(*rowTemplate, rowParent.get());
        // Each row is named for its button, so that it can be told from the others.
        row.set_name(rowTemplate->name() + " " + name);
        // Resets the local pose so that the row takes the parent's origin, scale and rotation,
        // whatever pose the template had.
        row.transform().set_local_position(engine::Vec3(0.0f));
        row.transform().set_local_scale(engine::Vec3(1.0f));
        row.transform().set_local_rotation(engine::identity_rotation());
        engine::need(row.find_child(rowNameChild), "row name").get_component<engine::Text>()->set_text(name);
        engine::Ref<engine::Text> key = engine::need(row.find_child(rowKeyChild), "row key").get_component<engine::Text>();
        key->set_text(DisplayText(inputManager->GetKeyNameForButton(name)));
        keyLabelByButton[name] = key;
        ListenOnRow(row, name);
    }
}

void KeyBindingMenu::frame_step() {
    engine::Input& input = world().input();
    // Skips the walk over all key codes in frames where no button waits or nothing went down.
    if (!waitingButton || !input.any_key_down()) return;
    // When several keys go down in one frame, the first in the order of all_key_codes wins.
    for (KeyCode key : engine::all_key_codes()) {
        if (!input.get_key_down(key)) continue;
        const std::string name = *waitingButton;
        inputManager->SetButtonForKey(name, key);
        auto label = keyLabelByButton.find(name);
        if (label != keyLabelByButton.end()) label->second->set_text(DisplayText(key));
        // Stored as the key's name under the button's name, the form that InputManager::on_enable
        // looks up.
        world().store().set_string(name, engine::key_name(key));
        // Ends the wait, so later keys change nothing until a row is clicked again.
        waitingButton.reset();
        return;
    }
}

void KeyBindingMenu::Restart() {
    inputManager = world().find_object_of_type<InputManager>();
    const std::vector<std::string> names = inputManager->GetButtonNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Matches by position: child i of the parent must be the row of button i, so other
        // children may only come after the rows.
        engine::Object& row = rowParent->child(static_cast<int>(i));
        engine::Ref<engine::Text> key = engine::need(row.find_child(rowKeyChild), "row key").get_component<engine::Text>();
        key->set_text(DisplayText(inputManager->GetKeyNameForButton(names[i])));
        keyLabelByButton[names[i]] = key;
        ListenOnRow(row, names[i]);
    }
}

// A second click before a key goes down replaces the waiting button; only the last one gets the
// key.
void KeyBindingMenu::SetWaitingButton(const std::string& name) { waitingButton = name; }

const engine::HandlerTable* KeyBindingMenu::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("Restart", &KeyBindingMenu::Restart)
                                  .add("SetWaitingButton", &KeyBindingMenu::SetWaitingButton);
    return &table;
}
