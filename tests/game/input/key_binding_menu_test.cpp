#include "game/input/key_binding_menu.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "game/input/input_manager.h"
#include "scenes/ui_parts.h"
#include "tests/support/input_map.h"

namespace {

using engine::KeyCode;
constexpr double kFrame = 0.02;

// The options screen in miniature: an input map, a row template in a hidden holder and the
// object the rows are made under.
struct Rows {
    engine::World world;
    InputManager* map = nullptr;
    KeyBindingMenu* menu = nullptr;
    engine::Object* parent = nullptr;

    Rows() {
        world.build([&] {
            map = &testsupport::AddInputMap(world);
            engine::Object& canvas = scenes::ScreenCanvas(world, "Canvas");
            engine::Object& holder = scenes::Panel(world, "Templates", canvas, false);
            engine::Object& row = world.create("Row", &holder);
            scenes::Label(world, std::string(KeyBindingMenu::rowNameChild), row, "", {-100.0f, 0.0f});
            scenes::Label(world, std::string(KeyBindingMenu::rowKeyChild), row, "", {0.0f, 0.0f});
            scenes::AddButton(world, std::string(KeyBindingMenu::rowButtonChild), row, "Change", {100.0f, 0.0f});
            parent = &world.create("Rows", &canvas);
            menu = &world.create("Bindings").add<KeyBindingMenu>([&](KeyBindingMenu& k) {
                k.rowTemplate = row;
                k.rowParent = *parent;
            });
        });
        world.step(kFrame);
    }
    engine::Object& Row(const std::string& button) { return *world.find("Row " + button); }
    std::string Key(const std::string& button) {
        return Row(button).find_child(KeyBindingMenu::rowKeyChild)->get_component<engine::Text>()->text();
    }
    void Change(const std::string& button) {
        Row(button).find_child(KeyBindingMenu::rowButtonChild)->get_component<engine::Button>()->press();
    }
};

TEST(KeyBindingMenu, WithNothingStoredTheRowsShowTheDefaultKeys) {
    Rows r;
    ASSERT_EQ(r.parent->child_count(), 4);
    const std::pair<const char*, const char*> rows[] = {
        {"Run", "Left mouse button"}, {"Jump", "Right mouse button"}, {"Left", "Left"}, {"Right", "Right"}};
    for (int i = 0; i < 4; ++i) {
        engine::Object& row = r.parent->child(i);
        EXPECT_EQ(row.find_child(KeyBindingMenu::rowNameChild)->get_component<engine::Text>()->text(), rows[i].first);
        EXPECT_EQ(r.Key(rows[i].first), rows[i].second);
    }
}

// A row's button makes its logical button wait; the next key down becomes its binding at once,
// shown by its display text and stored by its name.
TEST(KeyBindingMenu, TheNextKeyDownBecomesTheBindingAndIsStored) {
    const struct {
        KeyCode key;
        const char* shown;
        const char* stored;
    } cases[] = {
        {KeyCode::Space, "Space", "Space"},
        {KeyCode::JoystickButton0, "Pad button 1", "JoystickButton0"},
        {KeyCode::Mouse3, "Back mouse button", "Mouse3"},
        {KeyCode::KeypadEnter, "Keypad Enter", "KeypadEnter"},
    };
    for (const auto& c : cases) {
        Rows r;
        r.Change("Jump");
        r.world.step(kFrame);
        EXPECT_EQ(r.menu->waitingButton, "Jump");  // no key yet: still waiting
        r.world.input().device().press(c.key);
        r.world.step(kFrame);
        EXPECT_FALSE(r.menu->waitingButton) << c.stored;
        EXPECT_EQ(r.Key("Jump"), c.shown);
        EXPECT_EQ(r.world.store().get_string("Jump"), c.stored);
        EXPECT_EQ(r.map->GetKeyNameForButton("Jump"), c.stored);
        r.world.step(kFrame);
        r.world.input().device().press(c.key);
        r.world.step(kFrame);
        EXPECT_TRUE(r.map->GetButtonDown("Jump")) << c.stored;
    }
}

// Two keys down in one frame: the lower key code wins (left Shift before the primary mouse button).
TEST(KeyBindingMenu, OfTwoKeysDownAtOnceTheLowerCodeIsTaken) {
    Rows r;
    r.Change("Run");
    r.world.input().device().press(KeyCode::Mouse0);
    r.world.input().device().press(KeyCode::LeftShift);
    r.world.step(kFrame);
    EXPECT_EQ(r.world.store().get_string("Run"), "LeftShift");
    EXPECT_EQ(r.Key("Run"), "Left Shift");
}

// The options' reset stores the default keys; the rows show the bindings the input map holds,
// which change when it next reads the store.
TEST(KeyBindingMenu, RestartShowsTheInputMapsBindingsAgain) {
    Rows r;
    r.Change("Left");
    r.world.input().device().press(KeyCode::A);
    r.world.step(kFrame);
    r.world.store().set_string("Left", "LeftArrow");
    r.menu->Restart();
    EXPECT_EQ(r.Key("Left"), "A");
    r.map->set_enabled(false);
    r.map->set_enabled(true);
    r.menu->Restart();
    EXPECT_EQ(r.Key("Left"), "Left");
}

}  // namespace
