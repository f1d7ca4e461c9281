/*
 * Checks the mapping between KeyCode values, their integer numbers and their names in three steps.
 * A table pins chosen numbers and names, a walk over all_key_codes() checks the order and round
 * trip of the full list, and the last test feeds in names and numbers that belong to no key. The
 * table and the walk need each other: two names swapped in both directions would pass the walk,
 * while a key left out of the table is covered by the walk alone.
 */
#include "engine/input/key_code.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using engine::KeyCode;

struct NamedKey {
    KeyCode key;
    int number;
    const char* name;
};

// The numbers and names the game stores and compares.
const NamedKey kNamedKeys[] = {
    {KeyCode::None, 0, "None"},
    {KeyCode::Backspace, 8, "Backspace"},
    {KeyCode::Return, 13, "Return"},
    {KeyCode::Escape, 27, "Escape"},
    {KeyCode::Space, 32, "Space"},
    {KeyCode::Exclaim, 33, "Exclaim"},
    {KeyCode::Slash, 47, "Slash"},
    {KeyCode::Alpha0, 48, "Alpha0"},
    {KeyCode::Alpha9, 57, "Alpha9"},
    {KeyCode::At, 64, "At"},
    {KeyCode::LeftBracket, 91, "LeftBracket"},
    {KeyCode::BackQuote, 96, "BackQuote"},
    {KeyCode::A, 97, "A"},
    {KeyCode::Z, 122, "Z"},
    {KeyCode::Delete, 127, "Delete"},
    {KeyCode::Keypad0, 256, "Keypad0"},
    {KeyCode::KeypadEnter, 271, "KeypadEnter"},
    {KeyCode::UpArrow, 273, "UpArrow"},
    {KeyCode::DownArrow, 274, "DownArrow"},
    {KeyCode::RightArrow, 275, "RightArrow"},
    {KeyCode::LeftArrow, 276, "LeftArrow"},
    {KeyCode::PageDown, 281, "PageDown"},
    {KeyCode::F1, 282, "F1"},
    {KeyCode::F15, 296, "F15"},
    {KeyCode::Numlock, 300, "Numlock"},
    {KeyCode::RightShift, 303, "RightShift"},
    {KeyCode::LeftShift, 304, "LeftShift"},
    {KeyCode::LeftControl, 306, "LeftControl"},
    {KeyCode::RightAlt, 307, "RightAlt"},
    {KeyCode::LeftAlt, 308, "LeftAlt"},
    {KeyCode::AltGr, 313, "AltGr"},
    {KeyCode::Help, 315, "Help"},
    {KeyCode::Menu, 319, "Menu"},
    {KeyCode::Mouse0, 323, "Mouse0"},
    {KeyCode::Mouse1, 324, "Mouse1"},
    {KeyCode::Mouse2, 325, "Mouse2"},
    {KeyCode::Mouse3, 326, "Mouse3"},
    {KeyCode::Mouse6, 329, "Mouse6"},
    {KeyCode::JoystickButton0, 330, "JoystickButton0"},
    {KeyCode::JoystickButton19, 349, "JoystickButton19"},
    {KeyCode::Joystick1Button0, 350, "Joystick1Button0"},
    {KeyCode::Joystick2Button0, 370, "Joystick2Button0"},
    {KeyCode::Joystick8Button0, 490, "Joystick8Button0"},
    {KeyCode::Joystick8Button19, 509, "Joystick8Button19"},
};

TEST(KeyCode, NumbersAndNamesBothWays) {
    for (const auto& k : kNamedKeys) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(static_cast<int>(k.key), k.number);
        // key_name returns a string class, not a bare pointer, so this compares the text.
        EXPECT_EQ(engine::key_name(k.key), k.name);
        // The lookup gives an optional; an empty one never equals a key, so a name that is not
        // found fails here too.
        EXPECT_EQ(engine::key_from_name(k.name), k.key);
    }
}

TEST(KeyCode, EveryKeyOnceAscendingAndItsNameReadsBack) {
    const auto& keys = engine::all_key_codes();
    // None, 6 control keys, 33 from Space to At, 6 from LeftBracket, 26 letters, 5 from
    // LeftCurlyBracket, 17 keypad, 4 arrows, 5 navigation, 15 function keys, 14 from Numlock,
    // 5 from Help, 7 mouse buttons and 9 x 20 pad buttons.
    EXPECT_EQ(keys.size(), 324u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The first key has no predecessor. The comparison is strict, so a number listed twice
        // fails as well as one out of order.
        if (i > 0) {
            EXPECT_LT(static_cast<int>(keys[i - 1]), static_cast<int>(keys[i]));
        }
        const auto name = engine::key_name(keys[i]);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(engine::key_from_name(name), keys[i]) << name;
        // A repeated name would collapse into one set entry and leave the set smaller than the key
        // list, which the size check after the loop catches.
        names.emplace(name);
    }
    EXPECT_EQ(names.size(), keys.size());
    EXPECT_EQ(keys.front(), KeyCode::None);
    EXPECT_EQ(keys.back(), KeyCode::Joystick8Button19);
}

TEST(KeyCode, UnknownNamesAndNumbers) {
    // Matching is exact in case and spacing. Mouse7, JoystickButton20 and F16 each lie one past
    // the last of their group.
    for (const char* name : {"", "space", "SPACE", "Space ", "Mouse7", "JoystickButton20", "F16"})
        EXPECT_FALSE(engine::key_from_name(name).has_value()) << name;
    // 1 falls in the gap between None (0) and Backspace (8); 510 is one past Joystick8Button19
    // (509).
    EXPECT_TRUE(engine::key_name(static_cast<KeyCode>(1)).empty());
    EXPECT_TRUE(engine::key_name(static_cast<KeyCode>(510)).empty());
}

}  // namespace
