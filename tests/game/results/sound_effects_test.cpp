#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/results/sound_effects.h"

namespace {

struct Sounds {
    engine::World world;
    SoundEffects* cues = nullptr;
    AudioSource* source = nullptr;

    Sounds() {
        engine::Object& o = world.create("Sounds");
        source = &o.add<AudioSource>();
        cues = &o.add<SoundEffects>([](SoundEffects& s) {
            s.winClip = "win", s.loseClip = "lose", s.checkpointClip = "checkpoint";
            s.collectClip = "collect", s.butterflyClip = "butterfly", s.addedTimeClip = "addedTime";
            s.roundClip = "round", s.doggieWofClip = "wof", s.doggieCatchClip = "catch";
            s.menuOpenClip = "menu", s.newTimeClip = "newTime", s.newLevelClip = "newLevel";
            s.trophyClip = "trophy", s.clapClip = "clap";
        });
    }
};

// Every cue, by its handler name as scenes bind it, plays its own clip once.
TEST(SoundEffects, EachCuePlaysItsClip) {
    const std::pair<const char*, const char*> cues[] = {
        {"Collsound", "collect"},        {"Menuopensound", "menu"},
        {"Newtimesound", "newTime"},     {"Butterflysound", "butterfly"},
        {"Checkpointsound", "checkpoint"}, {"Roundsound", "round"},
        {"Winsound", "win"},             {"Losesound", "lose"},
        {"Newlevelsound", "newLevel"},   {"Doggiecatchsound", "catch"},
        {"Addedtimesound", "addedTime"}, {"Trophysound", "trophy"},
        {"Doggiewofsound", "wof"},       {"Clapsound", "clap"},
    };
    for (const auto& [cue, clip] : cues) {
        Sounds s;
        ASSERT_TRUE(engine::call_handler(*s.cues, cue)) << cue;
        EXPECT_EQ(s.source->oneShots, std::vector<SoundClip>{clip}) << cue;
    }
}

TEST(SoundEffects, CuesOverlapInsteadOfCuttingEachOtherOff) {
    Sounds s;
    s.cues->Winsound();
    s.cues->Clapsound();
    s.cues->Winsound();
    EXPECT_EQ(s.source->oneShots, (std::vector<SoundClip>{"win", "clap", "win"}));
}

TEST(SoundEffects, WithoutAnAudioSourceTheCueEndsThere) {
    engine::World world;
    SoundEffects& cues = world.create("Silent").add<SoundEffects>();
    EXPECT_THROW(cues.Winsound(), engine::Missing);
}

}  // namespace
