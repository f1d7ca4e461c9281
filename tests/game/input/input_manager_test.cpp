/*
 * Checks how logical button names are tied to keys and how the look settings are loaded, stepped
 * and shown. A test holds or releases keys on the world's input device, steps a frame and then
 * asks the map, whose answers are about that frame. Settings travel through the world's store:
 * bindings are read from it when the map is enabled, the look axis and sensitivity when their
 * setup calls run. Changing the store alone therefore does not alter the map until one of those
 * reads happens. Each test builds its own world.
 */
#include "game/input/input_manager.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/store.h"

namespace {

using engine::KeyCode;

// The options screen in miniature: one object carrying the input map, with named look axes.
struct Fixture {
    engine::World world;
    InputManager* map = nullptr;

    Fixture() {
        world.build([&] {
            auto& axis = world.create("AxisLabel").add<engine::Text>();
            auto& sense = world.create("SensitivityLabel").add<engine::Text>();
            // The names have to be filled in here, before the map first picks its axis: the axis
            // tests find "Axis0" chosen straight after construction, without a step.
            map = &world.create("Options").add<InputManager>([&](InputManager& m) {
                // Thirteen names make 0 to 12 the valid indices; the tests below rely on 12 being
                // the last.
                for (int i = 0; i < 13; ++i) m.lookAxisNames[i] = "Axis" + std::to_string(i);
                m.labelColor = {10, 20, 30, 255};
                m.axisLabel = axis;
                m.sensitivityLabel = sense;
            });
        });
    }
    engine::Store& store() { return world.store(); }
    // Enabling is the moment the bindings are read, so switching off and on again makes the same
    // map take up what the store holds now.
    void reenable() {
        map->set_enabled(false);
        map->set_enabled(true);
    }
};

TEST(InputManager, WithNothingStoredTheButtonsAnswerToTheirDefaultKeys) {
    Fixture f;
    EXPECT_EQ(f.map->GetButtonNames(),
              (std::vector<std::string>{"Run", "Jump", "Left", "Right"}));
    const std::pair<std::string_view, KeyCode> defaults[] = {
        {InputManager::runButton, KeyCode::Mouse0},
        {InputManager::jumpButton, KeyCode::Mouse1},
        {InputManager::turnLeftButton, KeyCode::LeftArrow},
        {InputManager::turnRightButton, KeyCode::RightArrow},
    };
    // Down and up each need a frame of their own: the first step sees the press, the second the
    // release, when the button already counts as no longer held.
    for (auto [button, key] : defaults) {
        f.world.input().device().hold(key);
        f.world.step(0.02, 0);
        EXPECT_TRUE(f.map->GetButtonDown(button)) << button;
        EXPECT_TRUE(f.map->GetButton(button)) << button;
        f.world.input().device().release(key);
        f.world.step(0.02, 0);
        EXPECT_TRUE(f.map->GetButtonUp(button)) << button;
        EXPECT_FALSE(f.map->GetButton(button)) << button;
        EXPECT_EQ(f.map->GetKeyNameForButton(button), engine::key_name(key));
    }
}

TEST(InputManager, StoredBindingsAreReadByKeyNameAtEachEnabling) {
    Fixture f;
    // Stored while the map is already enabled, so "Space" only counts after the re-enabling below.
    f.store().set_string(InputManager::jumpButton, "Space");
    // A re-binding made in the map alone is lost at the next enabling; the stored one is not.
    f.map->SetButtonForKey(InputManager::runButton, KeyCode::R);
    EXPECT_EQ(f.map->GetKeyNameForButton(InputManager::runButton), "R");
    f.reenable();
    EXPECT_EQ(f.map->GetKeyNameForButton(InputManager::runButton), "Mouse0");
    EXPECT_EQ(f.map->GetKeyNameForButton(InputManager::jumpButton), "Space");
    // A new name is added after the four.
    f.map->SetButtonForKey("Extra", KeyCode::E);
    EXPECT_EQ(f.map->GetButtonNames().back(), "Extra");
}

TEST(InputManager, AStoredKeyNameThatIsNoKeyKeepsTheDefaultKey) {
    Fixture f;
    f.store().set_string(InputManager::turnLeftButton, "NoSuchKey");
    f.reenable();
    EXPECT_EQ(f.map->GetKeyNameForButton(InputManager::turnLeftButton), "LeftArrow");
    // The rejected text appears in the warning, so a bad stored name can be traced.
    EXPECT_TRUE(f.world.log().contains(engine::LogLevel::Warning, "NoSuchKey"));
}

TEST(InputManager, AnUnknownButtonLogsItsNameEveryTimeAndAnswersFalse) {
    Fixture f;
    // A bound key is really down, so the false answers below come from the unknown name and not
    // from idle input.
    f.world.input().device().hold(KeyCode::Mouse0);
    f.world.step(0.02, 0);
    const std::string line = std::string(InputManager::buttonErrorPrefix) + "Fly";
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(f.map->GetButtonDown("Fly"));
        EXPECT_FALSE(f.map->GetButton("Fly"));
        EXPECT_FALSE(f.map->GetButtonUp("Fly"));
    }
    // Three rounds of three queries give 9 lines; logging a name only once would fail here.
    EXPECT_EQ(f.world.log().count(line), 9u);
    EXPECT_TRUE(f.world.log().contains(engine::LogLevel::Error, line));
    EXPECT_EQ(f.map->GetKeyNameForButton("Fly"), InputManager::unboundKeyText);
    EXPECT_TRUE(f.world.log().contains(std::string(InputManager::keyNameErrorPrefix) + "Fly"));
}

TEST(InputManager, SensitivityStepsByFiveWithinFiftyToOneFifty) {
    Fixture f;
    // The label shows the sensitivity less 50: 50 reads "0", 150 reads "100", and 47 reads "-3".
    EXPECT_EQ(f.map->sensitivityLabel->text(), "0");
    EXPECT_EQ(f.map->sensitivityLabel->color(), (engine::Color{10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1.0f}));
    f.map->Axissenses(1);  // lowering at the bottom changes nothing
    EXPECT_EQ(f.map->lookSensitivity, 50.0f);
    EXPECT_FALSE(f.store().has_key(StoreKeys::lookSensitivity));
    // Argument 0 raises and 1 lowers. Ten steps of 5 lead from 50 to 150; the other ten must
    // change nothing.
    for (int i = 0; i < 20; ++i) f.map->Axissenses(0);
    EXPECT_EQ(f.map->lookSensitivity, 150.0f);
    EXPECT_EQ(f.map->sensitivityLabel->text(), "100");
    f.map->Axissenses(0);
    EXPECT_EQ(f.map->lookSensitivity, 150.0f);
    EXPECT_EQ(f.store().get_float(StoreKeys::lookSensitivity), 150.0f);

    // A stored value off the grid steps from where it is; loading does not clamp it.
    f.store().set_float(StoreKeys::lookSensitivity, 52.0f);
    // The step starts from the stored 52, not from the 150 the map held. It ends at 47, below the
    // bottom, because the limit decides whether a step is taken and does not trim its result.
    f.map->Axissenses(1);
    EXPECT_EQ(f.map->lookSensitivity, 47.0f);
    EXPECT_EQ(f.map->sensitivityLabel->text(), "-3");
    f.store().set_float(StoreKeys::lookSensitivity, 400.0f);
    f.map->SetupAxisSense();
    EXPECT_EQ(f.map->lookSensitivity, 400.0f);
    EXPECT_EQ(f.map->sensitivityLabel->text(), "350");
}

TEST(InputManager, AStoredSensitivityThatIsNoNumberReadsAsTheDefault) {
    Fixture f;
    f.store().set_float(StoreKeys::lookSensitivity, std::nanf(""));
    f.map->SetupAxisSense();
    EXPECT_EQ(f.map->lookSensitivity, 50.0f);
    // A NaN that got through would stay NaN after adding 5; 55 shows the step began at the default
    // 50.
    f.map->Axissenses(0);
    EXPECT_EQ(f.map->lookSensitivity, 55.0f);
}

TEST(InputManager, LookAxisStepsStopAtBothEnds) {
    Fixture f;
    EXPECT_EQ(f.map->lookAxisName, "Axis0");
    f.map->NewaxisDOWNa();
    EXPECT_EQ(f.map->lookAxisIndex, 0);
    EXPECT_FALSE(f.store().has_key(StoreKeys::lookAxis));

    f.map->SetAxisa(12);
    EXPECT_EQ(f.map->axisLabel->text(), "Axis12");
    // A marker text: if the step up at the last axis rewrote the label, the marker would be gone.
    f.map->axisLabel->set_text("untouched");
    f.map->NewaxisUPa();
    EXPECT_EQ(f.map->lookAxisIndex, 12);
    EXPECT_EQ(f.map->axisLabel->text(), "untouched");
    EXPECT_EQ(f.store().get_int(StoreKeys::lookAxis), 12);

    f.map->NewaxisDOWNa();
    EXPECT_EQ(f.map->lookAxisName, "Axis11");
    EXPECT_EQ(f.map->axisLabel->text(), "Axis11");
    EXPECT_EQ(f.store().get_int(StoreKeys::lookAxis), 11);
}

TEST(InputManager, TheSecondAxisWritesTheLookAxisKey) {
    Fixture f;
    f.map->SetAxisb(3);
    EXPECT_EQ(f.map->secondAxisName, "Axis3");
    EXPECT_EQ(f.map->lookAxisName, "Axis0");
    EXPECT_EQ(f.store().get_int(StoreKeys::lookAxis), 3);
    f.map->Setupaxis();
    EXPECT_EQ(f.map->lookAxisName, "Axis3");
    EXPECT_EQ(f.map->axisLabel->text(), "Axis3");

    f.map->NewaxisDOWNb();
    EXPECT_EQ(f.map->secondAxisName, "Axis2");
    EXPECT_EQ(f.store().get_int(StoreKeys::lookAxis), 3);
}

TEST(InputManager, AStoredAxisOutsideTheNamesEndsTheCall) {
    Fixture f;
    // Index 40 lies beyond the thirteen names. The call throws before it assigns, so the earlier
    // axis name survives.
    f.store().set_int(StoreKeys::lookAxis, 40);
    EXPECT_THROW(f.map->Setupaxis(), engine::Missing);
    EXPECT_EQ(f.map->lookAxisName, "Axis0");
}

}  // namespace
