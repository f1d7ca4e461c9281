/*
 * Holds the option tables to their own rules, so that a default, range, label list or key that
 * breaks them fails here, and checks how values are read and limited.
 */
#include "game/menus/option_defaults.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/input/key_code.h"
#include "engine/store/store.h"

namespace {

using D = OptionDefaults;

TEST(OptionDefaults, EveryOptionHasOneKeyAndValuesInsideItsRange) {
    // One set serves int options, float options and key bindings, so a key shared between two
    // kinds is caught too.
    std::set<std::string_view> keys;
    for (const IntOption* o : D::AllIntOptions()) {
        EXPECT_TRUE(keys.insert(o->key).second) << o->key;
        EXPECT_EQ(D::Clamp(*o, o->defaultValue), o->defaultValue) << o->key;
        EXPECT_EQ(D::Clamp(*o, o->resetValue), o->resetValue) << o->key;
        // Labels are optional, but a list must cover both ends of the range: 0 to 5 needs six.
        if (!o->labels.empty()) EXPECT_EQ(static_cast<int>(o->labels.size()), o->highest - o->lowest + 1) << o->key;
    }
    for (const FloatOption* o : D::AllFloatOptions()) {
        EXPECT_TRUE(keys.insert(o->key).second) << o->key;
        EXPECT_GE(o->defaultValue, o->lowest);
        EXPECT_LE(o->defaultValue, o->highest);
    }
    for (const TextOption& b : D::keyBindings) EXPECT_TRUE(keys.insert(b.key).second) << b.key;
    EXPECT_EQ(D::daytimeNames.back(), D::weatherNames.back());
}

TEST(OptionDefaults, KeyBindingsAreTheEnginesKeyNames) {
    // Must stay in the order of keyBindings, since the two are compared by index.
    const engine::KeyCode keys[] = {engine::KeyCode::Mouse0, engine::KeyCode::Mouse1, engine::KeyCode::LeftArrow,
                                    engine::KeyCode::RightArrow};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(D::keyBindings[i].defaultValue, engine::key_name(keys[i]));
}

TEST(OptionDefaults, ReadersTakeTheDefaultUntilSomethingIsStored) {
    engine::Store store;
    EXPECT_EQ(D::Read(store, D::lookSensitivity), 50.0f);
    EXPECT_EQ(D::Read(store, D::fog), 0);
    store.set_int(D::fog.key, 1);
    EXPECT_EQ(D::Read(store, D::fog), 1);
    // Values outside a range go to its nearer end.
    EXPECT_EQ(D::Clamp(D::weather, 9), 5);
    EXPECT_EQ(D::Clamp(D::viewDistance, -2), 0);
}

}  // namespace
