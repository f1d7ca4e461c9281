/*
 * Keeps an ordered list of button names with their keys, which on_enable rebuilds from the
 * defaults and the settings store. Queries look a name up in that list and ask the input service
 * about the key found. The look axis and sensitivity follow a second path: setup methods read them
 * from the store, and the handlers change them, refresh a label and write them back. Rebinding
 * changes only the list, so the caller must store the new key for it to survive the next
 * on_enable.
 */
#include "game/input/input_manager.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/store.h"

namespace {

struct DefaultBinding {
    std::string_view button;
    engine::KeyCode key;
};

// The order here becomes the order of bindings, and so of GetButtonNames and the rows of the key
// menu.
constexpr std::array<DefaultBinding, 4> kDefaultBindings = {{
    {InputManager::runButton, engine::KeyCode::Mouse0},
    {InputManager::jumpButton, engine::KeyCode::Mouse1},
    {InputManager::turnLeftButton, engine::KeyCode::LeftArrow},
    {InputManager::turnRightButton, engine::KeyCode::RightArrow},
}};

// Also the lowest value Axissenses steps down to and the zero point of the label: the range 50 to
// 150 is shown as 0 to 100.
constexpr float kDefaultSensitivity = 50.0f;
constexpr float kSensitivityStep = 5.0f;
constexpr float kHighestSensitivity = 150.0f;

// A float as its shortest plain text: whole numbers without a decimal point.
std::string PlainText(float value) {
    std::array<char, 32> buf{};
    auto written = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), written.ptr);
}

}  // namespace

void InputManager::on_enable() {
    // Without this, enabling the component again would append each default button a second time.
    bindings.clear();
    engine::Store& store = world().store();
    for (const DefaultBinding& b : kDefaultBindings) {
        // The default key's name is the fallback, so a button with nothing stored resolves to its
        // default without the warning.
        const std::string stored = store.get_string(b.button, engine::key_name(b.key));
        engine::KeyCode key = b.key;
        if (auto named = engine::key_from_name(stored)) key = *named;
        else
            world().log().warning("The stored key '" + stored + "' of the button " +
                                  std::string(b.button) + " is no key; it keeps its default key");
        bindings.emplace_back(std::string(b.button), key);
    }
    lookAxisName = engine::at(lookAxisNames, lookAxisIndex);
    secondAxisName = engine::at(lookAxisNames, secondAxisIndex);
    SetupAxisSense();
    // Replaces the index and name of the look axis set above with the stored choice; the second
    // axis keeps the index it already had.
    Setupaxis();
    axisLabel->set_text(lookAxisName);
}

// Returns a pointer into bindings, or null for an unknown name. Use it at once: adding a button or
// clearing the list can invalidate it.
const engine::KeyCode* InputManager::Bound(std::string_view name) const {
    for (const auto& [button, key] : bindings)
        if (button == name) return &key;
    return nullptr;
}

// Shared by the three queries, which differ only in the input call they pass in. An unbound name
// counts as not pressed and logs an error on each call, so polling one every frame logs every
// frame.
template <class Query>
bool InputManager::AskButton(std::string_view name, Query query) {
    if (const engine::KeyCode* key = Bound(name)) return query(world().input(), *key);
    world().log().error(std::string(buttonErrorPrefix) + std::string(name));
    return false;
}

bool InputManager::GetButton(std::string_view name) {
    return AskButton(name, [](engine::Input& in, engine::KeyCode k) { return in.get_key(k); });
}

bool InputManager::GetButtonDown(std::string_view name) {
    return AskButton(name, [](engine::Input& in, engine::KeyCode k) { return in.get_key_down(k); });
}

bool InputManager::GetButtonUp(std::string_view name) {
    return AskButton(name, [](engine::Input& in, engine::KeyCode k) { return in.get_key_up(k); });
}

// Rewrites the entry of a known button, which keeps its place and keeps names from being doubled.
// Nothing checks whether another button has the same key, so two buttons can share one.
void InputManager::SetButtonForKey(std::string_view name, engine::KeyCode key) {
    for (auto& [button, bound] : bindings)
        if (button == name) {
            bound = key;
            return;
        }
    // An unknown name goes to the end of the list and lasts until on_enable rebuilds it from the
    // defaults.
    bindings.emplace_back(std::string(name), key);
}

std::string InputManager::GetKeyNameForButton(std::string_view name) {
    if (const engine::KeyCode* key = Bound(name)) return std::string(engine::key_name(*key));
    world().log().error(std::string(keyNameErrorPrefix) + std::string(name));
    return std::string(unboundKeyText);
}

// The names are copies in binding order; KeyBindingMenu::Restart relies on that order to match
// names to rows by index.
std::vector<std::string> InputManager::GetButtonNames() const {
    std::vector<std::string> names;
    for (const auto& binding : bindings) names.push_back(binding.first);
    return names;
}

void InputManager::ShowLabel(engine::Text& label, const std::string& text) const {
    label.set_text(text);
    // Scales channels from 0..255 to 0..1, so 51 becomes 0.2. Dividing by a float avoids integer
    // division, which would give 0 for all values below 255.
    label.set_color({labelColor.r / 255.0f, labelColor.g / 255.0f, labelColor.b / 255.0f, labelColor.a / 255.0f});
}

void InputManager::Setupaxis() {
    lookAxisIndex = world().store().get_int(axisKey, 0);
    lookAxisName = engine::at(lookAxisNames, lookAxisIndex);
    ShowLabel(*axisLabel, lookAxisName);
}

void InputManager::SetupAxisSense() {
    lookSensitivity = world().store().get_float(sensitivityKey, kDefaultSensitivity);
    // A value this game never writes (not a number) would spin the view: read it as the default.
    if (!std::isfinite(lookSensitivity)) lookSensitivity = kDefaultSensitivity;
    // The label shows the distance from the default: a stored 75 reads as "25".
    ShowLabel(*sensitivityLabel, PlainText(lookSensitivity - kDefaultSensitivity));
}

// Zero raises the sensitivity and any other value lowers it. From 50, a call with 0 stores 55 and
// shows "5"; at 150 the same call stores nothing and only refreshes the label.
void InputManager::Axissenses(int direction) {
    engine::Store& store = world().store();
    // Read afresh, so the step starts from the stored value, not from whatever the field holds.
    lookSensitivity = store.get_float(sensitivityKey, kDefaultSensitivity);
    if (!std::isfinite(lookSensitivity)) lookSensitivity = kDefaultSensitivity;
    if (direction != 0 && lookSensitivity > kDefaultSensitivity) {
        lookSensitivity -= kSensitivityStep;
        store.set_float(sensitivityKey, lookSensitivity);
    } else if (direction == 0 && lookSensitivity < kHighestSensitivity) {
        lookSensitivity += kSensitivityStep;
        store.set_float(sensitivityKey, lookSensitivity);
    }
    sensitivityLabel->set_text(PlainText(lookSensitivity - kDefaultSensitivity));
}

void InputManager::ShowLookAxis() {
    lookAxisName = engine::at(lookAxisNames, lookAxisIndex);
    axisLabel->set_text(lookAxisName);
}

void InputManager::StoreLookAxis(int index) {
    world().store().set_int(axisKey, index);
}

void InputManager::SetAxisa(int index) {
    lookAxisIndex = index;
    // The name is looked up before the index is stored, so a lookup that throws leaves the stored
    // choice unchanged.
    ShowLookAxis();
    StoreLookAxis(index);
}

// Writes the same store key as SetAxisa, so whichever is called later decides what Setupaxis
// reads. The look axis in use and its label do not change here.
void InputManager::SetAxisb(int index) {
    secondAxisIndex = index;
    secondAxisName = engine::at(lookAxisNames, index);
    // There is no key of the second axis's own: the choice becomes the look axis next time.
    StoreLookAxis(index);
}

void InputManager::NewaxisUPa() {
    // With 13 names the last index is 12, and a call there changes and stores nothing. The cast
    // matters for an empty list: the limit becomes -1 instead of a huge unsigned number.
    if (lookAxisIndex >= static_cast<int>(lookAxisNames.size()) - 1) return;
    ++lookAxisIndex;
    ShowLookAxis();
    StoreLookAxis(lookAxisIndex);
}

void InputManager::NewaxisDOWNa() {
    if (lookAxisIndex <= 0) return;
    --lookAxisIndex;
    ShowLookAxis();
    StoreLookAxis(lookAxisIndex);
}

// Changes the second axis in memory only; unlike SetAxisb it leaves the store alone.
void InputManager::NewaxisDOWNb() {
    if (secondAxisIndex <= 0) return;
    --secondAxisIndex;
    secondAxisName = engine::at(lookAxisNames, secondAxisIndex);
}

// The table is built on the first call and shared by all instances. Its strings are independent of
// the C++ identifiers, so renaming a method does not change the name it is called by.
const engine::HandlerTable* InputManager::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("Setupaxis", &InputManager::Setupaxis)
                                  .add("SetupAxisSense", &InputManager::SetupAxisSense)
                                  .add("Axissenses", &InputManager::Axissenses)
                                  .add("SetAxisa", &InputManager::SetAxisa)
                                  .add("SetAxisb", &InputManager::SetAxisb)
                                  .add("NewaxisUPa", &InputManager::NewaxisUPa)
                                  .add("NewaxisDOWNa", &InputManager::NewaxisDOWNa)
                                  .add("NewaxisDOWNb", &InputManager::NewaxisDOWNb);
    return &table;
}
