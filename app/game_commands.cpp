/*
 * Registers the script commands that act on the game's world, each as a closure that runs when its
 * step comes due. What can be judged from the arguments alone is refused by a command's check
 * while the script is parsed. What depends on the running scene, such as a key binding or a
 * control to click, is looked up in the action, which throws std::runtime_error for ScriptPlayer
 * to log and count. A motion crosses from check to action through the prepared value of its
 * ScriptArgs.
 */
#include "app/game_commands.h"

#include <any>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "app/gaze_command.h"
#include "app/motion_source.h"
#include "app/steering.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/input/input.h"
#include "engine/input/input_file.h"
#include "engine/ui/click.h"
#include "game/input/input_manager.h"
#include "game/state/store_keys.h"

namespace app {

namespace {

// Knows the button names without a scene, so a misspelt name is refused at parse time even though
// the bindings are read only at play.
bool IsLogicalButton(const std::string& name) {
    for (std::string_view b : {InputManager::runButton, InputManager::jumpButton, InputManager::turnLeftButton,
                               InputManager::turnRightButton})
        if (name == b) return true;
    return false;
}

// The motion a `motion` line names, or why it names none.
MotionLoad MotionOf(const ScriptArgs& a, const std::string& units) {
    namespace cmd = script_command;
    if (a.text(0) == cmd::kTraceWord) {
        if (a.size() < 2) return {nullptr, "'motion trace' needs the trace's file"};
        return recorded_motion(a.text(1), units);
    }
    // The command's argument list allows an optional FILE after any word, so a file after a
    // generated motion has to be refused here.
    if (a.size() > 1) return {nullptr, "a generated motion takes no file (write 'motion trace FILE' for a trace)"};
    return generated_motion(a.text(0));
}

}  // namespace

// The actions keep `world` by reference and `steering` as a plain pointer, and parsed steps share
// the commands, so both must outlive the set and every script parsed with it.
void add_game_commands(ScriptCommandSet& set, engine::World& world, std::string accel_units, Steering* steering) {
    namespace cmd = script_command;
    set.add(ScriptCommand{
        std::string(cmd::kButton),
        {{ArgKind::Text, "NAME"}},
        [&world](const ScriptArgs& a) {
            auto map = world.find_object_of_type<InputManager>();
            if (!map) throw std::runtime_error("this scene has no input map");
            // The first binding with the name is the one pressed; later ones of the same name are
            // not reached.
            for (const auto& [name, key] : map->bindings)
                if (name == a.text(0)) {
                    world.input().device().press(key);
                    return;
                }
            throw std::runtime_error("no key is bound to the button " + a.text(0));
        },
        [](ScriptArgs& a) -> std::string {
            if (IsLogicalButton(a.text(0))) return {};
            return "unknown button " + engine::quote_input(a.text(0)) + " (known: " + std::string(InputManager::runButton) + ", " +
                   std::string(InputManager::jumpButton) + ", " + std::string(InputManager::turnLeftButton) + ", " +
                   std::string(InputManager::turnRightButton) + ")";
        }});
    set.add(cmd::kClick, {{ArgKind::Text, "OBJECTNAME"}}, [&world](const ScriptArgs& a) {
        if (!engine::click(world, a.text(0)))
            throw std::runtime_error("nothing to click named " + engine::quote_input(a.text(0)));
    });
    // A control that only some players are offered (the lift's ride needs every series won).
    set.add(cmd::kClickIfShown, {{ArgKind::Text, "OBJECTNAME"}}, [&world](const ScriptArgs& a) {
        // Only a missing object is passed over. One that is found but cannot be clicked still
        // fails the step below.
        if (!world.find(a.text(0))) {
            world.log().info("not clicked: " + engine::quote_input(a.text(0)) + " is not shown");
            return;
        }
        if (!engine::click(world, a.text(0)))
            throw std::runtime_error("nothing to click named " + engine::quote_input(a.text(0)));
    });
    set.add(ScriptCommand{
        std::string(cmd::kMotion),
        {{ArgKind::Text, "MOTION"}, {ArgKind::Text, "FILE", true}},
        [&world](const ScriptArgs& a) {
            // This form of any_cast gives null instead of throwing when nothing, or a value of
            // another type, was stored, so the check must store exactly this shared_ptr type.
            const auto* source = std::any_cast<std::shared_ptr<engine::AccelSource>>(&a.prepared());
            if (!source || !*source) throw std::runtime_error("the motion was not read with the script");
            // The source was loaded before play, when its start was not yet known, so the present
            // real time is handed over here.
            world.input().device().set_accel_source(
                std::make_shared<DelayedSource>(*source, world.time().real_time));
        },
        // Read once, here: a trace is neither read again nor found changed when its time comes.
        [accel_units](ScriptArgs& a) {
            MotionLoad motion = MotionOf(a, accel_units);
            if (motion.source) a.set_prepared(motion.source);
            return motion.error;
        }});
    // The items a player has found in free roam open the challenges; a script that plays a
    // challenge from a fresh data folder says how many were found, as after the player's search.
    set.add(ScriptCommand{
        std::string(cmd::kFound),
        {{ArgKind::Number, "COUNT"}},
        [&world](const ScriptArgs& a) {
            // The check below has already limited the number to what an int holds; without it this
            // cast could be undefined.
            const int count = static_cast<int>(a.number(0));
            world.store().set_int(StoreKeys::collectiblesFoundCount, count);
            world.log().info("items found in free roam: " + std::to_string(count));
        },
        [](const ScriptArgs& a) -> std::string {
            const double n = a.number(0);
            // 0 and 3 pass; 2.5 fails because its floor is 2, and 3000000000 fails as too large
            // for a 32-bit int.
            if (n >= 0 && n <= std::numeric_limits<int>::max() && n == std::floor(n)) return {};
            return "'found' takes a whole number of items, found " + engine::quote_input(a.text(0));
        }});
    add_gaze_command(set, world);
    // Without a steering the command is not registered at all, so a script line using `steer` is
    // refused as an unknown command.
    if (!steering) return;
    set.add(ScriptCommand{
        std::string(cmd::kSteer),
        {{ArgKind::Text, "on|off"}},
        [steering](const ScriptArgs& a) { steering->set_on(a.text(0) == cmd::kOnWord); },
        [](const ScriptArgs& a) -> std::string {
            // With other words refused here, the action can take anything but the on word as off.
            if (a.text(0) == cmd::kOnWord || a.text(0) == cmd::kOffWord) return {};
            return "'steer' takes on or off, found " + engine::quote_input(a.text(0));
        }});
}

}  // namespace app
