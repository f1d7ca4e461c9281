/*
 * Builds a world with a line-up of n characters and steps it at 60 frames a second to see which of
 * them greet, which variant pieces show and when the flash materials change. Every character's
 * animator waits in a ready state, greets for half a second on a trigger and returns; a busy state
 * can be forced by name. The tests read results from the animators, objects and materials that the
 * scene holds, so a change shows up only after the world has been stepped.
 */
#include "game/player/character_lineup.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The ready state loops until the trigger sends it to Greeting, which leaves by itself at the end
// of its 0.5 s clip. Busy has no transition in or out: a test enters and leaves it with play(),
// and a trigger cannot turn it into a greeting.
std::shared_ptr<engine::AnimatorController> Controller() {
    auto c = std::make_shared<engine::AnimatorController>("line-up");
    c->add_trigger(std::string(LineupAnimNames::actionTrigger));
    c->add_state(std::string(LineupAnimNames::readyState)).loop(true);
    c->add_state("Greeting").clip_length(0.5f);
    c->add_state("Busy").loop(true);
    c->add_transition(std::string(LineupAnimNames::readyState), "Greeting")
        .when_trigger(std::string(LineupAnimNames::actionTrigger));
    c->add_transition("Greeting", std::string(LineupAnimNames::readyState)).exit_time(1.0f);
    return c;
}

// `n` characters with animators and their variant pieces, and the line-up that shows them.
struct LineupScene {
    engine::World world;
    CharacterLineup* lineup = nullptr;
    std::vector<engine::Animator*> animators;
    std::vector<engine::MaterialRef> pieces;

    explicit LineupScene(int n) {
        // The four colours differ in red and blue, so a copied colour names its piece: piece 1 is
        // (0.2, 0.5, 0.8) and piece 3 is (0.6, 0.5, 0.4), both with alpha 0.7.
        for (int k = 0; k < 4; ++k) {
            pieces.push_back(engine::Material::make(nullptr, "piece"));
            pieces.back()->set_main_color({0.2f * k, 0.5f, 1.0f - 0.2f * k, 0.7f});
        }
        world.build([&] {
            engine::Object& holder = world.create("Line-up");
            std::vector<engine::Ref<engine::Object>> characters;
            for (int i = 0; i < n; ++i) {
                engine::Object& c = world.create("Character " + std::to_string(i));
                animators.push_back(&c.add<engine::Animator>([](engine::Animator& a) { a.set_controller(Controller()); }));
                // Created before "Side", so the variant group is found at child(1).child(0);
                // swapping the two breaks the lookup in the set-up test.
                world.create("Model", &c);
                engine::Object& group = world.create("Variants", &world.create("Side", &c));
                // Hidden at first, which makes its later active state proof that the set-up
                // switched it on.
                group.set_active(false);
                // Five variants share four pieces, so variant 4 has the material of variant 0
                // again.
                for (int k = 0; k < 5; ++k)
                    world.create("Variant " + std::to_string(k), &group)
                        .add<engine::MeshRenderer>()
                        .set_shared_material(pieces[static_cast<std::size_t>(k % 4)]);
                characters.emplace_back(&c);
            }
            lineup = &holder.add<CharacterLineup>([&](CharacterLineup& l) {
                l.characters = characters;
                // Characters 0 to 3 show variants 1, 2, 3 and 4; the fifth would wrap to 0.
                // Character 0 therefore wears piece 1 and character 2 wears piece 3.
                for (int i = 0; i < n; ++i) l.variantIndices.push_back((i + 1) % 5);
                l.variantRenderers.resize(characters.size());
                for (int k = 0; k < 3; ++k) l.flashMaterials.push_back(engine::Material::make(nullptr, "flash"));
            });
        });
    }
    void Run(double seconds) { world.run_for(seconds, kFrame); }
    /// How many greetings each character began over `seconds`, by index.
    std::map<int, int> Greetings(double seconds) {
        // Holds an entry just for characters that began a greeting, so empty() means nobody did
        // and size() counts the different ones.
        std::map<int, int> greeted;
        std::vector<bool> was(animators.size());
        // A greeting already running when the call starts is not counted as a new one.
        for (std::size_t i = 0; i < animators.size(); ++i) was[i] = animators[i]->is_state("Greeting");
        for (double t = 0.0; t < seconds; t += kFrame) {
            world.step(kFrame);
            for (std::size_t i = 0; i < animators.size(); ++i) {
                const bool now = animators[i]->is_state("Greeting");
                // Counts the step into the state, not the frames spent in it: a half-second
                // greeting covers about 30 frames and adds one.
                if (now && !was[i]) ++greeted[static_cast<int>(i)];
                was[i] = now;
            }
        }
        return greeted;
    }
};

TEST(CharacterLineup, EveryThreeSecondsOneOfTheFirstTenGreetsWhenItIsReady) {
    // Two more than the ten that may be picked, so a pick from the whole list would show up as
    // index 10 or 11.
    LineupScene s(12);
    s.Run(2.9);
    EXPECT_TRUE(s.Greetings(0.05).empty());
    // Starts at about 2.95 s and ends at about 182.95 s, which takes in the picks at 3, 6, ... 180
    // s: sixty of them.
    const std::map<int, int> greeted = s.Greetings(3.0 * 60);
    int total = 0;
    for (const auto& [i, times] : greeted) {
        EXPECT_LT(i, 10);
        total += times;
    }
    EXPECT_EQ(total, 60);  // one pick each 3 s, and every character stood ready
    EXPECT_EQ(s.world.log().missing_counts().size(), 0u);
}

TEST(CharacterLineup, ABusyCharacterOrAHeldLineupIsLeftAlone) {
    LineupScene s(10);
    for (engine::Animator* a : s.animators) a->play("Busy");
    // Thirty seconds cover about ten picks, all of which must come to nothing.
    EXPECT_TRUE(s.Greetings(30.0).empty());
    for (engine::Animator* a : s.animators) a->play(LineupAnimNames::readyState);
    s.lineup->holdTriggers = true;
    EXPECT_TRUE(s.Greetings(30.0).empty());
    // The same pick on request ignores the switch.
    s.lineup->ToggleEmission();
    // The animators change state when the world steps, so the request is given one frame before it
    // is read.
    s.Run(kFrame);
    int greeting = 0;
    for (engine::Animator* a : s.animators) greeting += a->is_state("Greeting");
    EXPECT_EQ(greeting, 1);
}

TEST(CharacterLineup, AShortLineupIsPickedFromWhole) {
    LineupScene s(3);
    // About 30 picks among three. With even odds, the chance of leaving one out is near 3 ×
    // (2/3)^30, or 0.00002.
    const std::map<int, int> greeted = s.Greetings(90.0);
    EXPECT_EQ(greeted.size(), 3u);
    EXPECT_EQ(s.world.log().missing_counts().size(), 0u);
}

TEST(CharacterLineup, TheSetUpShowsEachCharactersPieceAndTakesTheFlashColours) {
    LineupScene s(4);
    s.lineup->start_routine(s.lineup->Waits());
    s.Run(3.0);
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Object& group = s.lineup->characters[i]->child(1).child(0);
        EXPECT_TRUE(group.active_self());
        const int shown = s.lineup->variantIndices[i];
        // Character 0 ends with variants 1 and 4 active, while character 3, whose own index is 4,
        // has that one alone.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(group.child(k).active_self(), k == shown || k == 4) << i << k;  // 4 and more: left alone
        EXPECT_EQ(s.lineup->variantRenderers[i].get(), group.child(shown).get_component<engine::Renderer>().get());
    }
    // Colour 0 comes from the piece of character 0 and colour 2 from that of character 2, as the
    // variant indices lay down.
    EXPECT_EQ(s.lineup->flashColor0, s.pieces[1]->main_color());
    EXPECT_EQ(s.lineup->flashColor2, s.pieces[3]->main_color());
}

TEST(CharacterLineup, TheStrobeNeverFlashesAMaterialMoreThanThreeTimesASecond) {
    LineupScene s(3);
    // The scene gives the strobe waits of no length; they still take a safe time.
    s.lineup->stepWaitA = s.lineup->stepWaitB = s.lineup->stepWaitC = s.lineup->stepWaitD = 0.0f;
    s.lineup->start_routine(s.lineup->WaitsB());
    std::vector<std::vector<double>> changes(3);
    std::vector<float> last;
    for (const auto& m : s.lineup->flashMaterials) last.push_back(m->main_color().a);
    double t = 0.0;
    for (; t < 30.0; t += kFrame) {
        s.world.step(kFrame);
        for (std::size_t k = 0; k < 3; ++k) {
            // Alpha stands for lit or unlit here; any difference from the frame before is noted as
            // one change at time t.
            const float a = s.lineup->flashMaterials[k]->main_color().a;
            if (a != last[k]) changes[k].push_back(t);
            last[k] = a;
        }
    }
    // Without this guard the spacing check below would pass on a strobe that does nothing, since
    // its loop would have no entries to compare.
    for (std::size_t k = 0; k < 2; ++k) ASSERT_GT(changes[k].size(), 20u) << k;  // 0 and 1 light every cycle
    // Changes i - 2 and i are the same edge of two successive flashes, so their distance is one
    // full period. The 1e-3 allows for rounding in the summed frame times.
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t i = 2; i < changes[k].size(); ++i) {
            // Two changes (on and off) make a flash: no more than three flashes in a second.
            EXPECT_GE(changes[k][i] - changes[k][i - 2], 2 * CharacterLineup::minStrobeWait - 1e-3) << k << " " << i;
        }
}

}  // namespace
