/*
 * Fires sound cues and compares the audio log with the clip names expected. A small fixture puts
 * an audio source and the cue component on one object and gives every clip its own name, so a cue
 * wired to the wrong clip shows up by name. The last test leaves out the source to pin down the
 * failure.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/results/sound_effects.h"

namespace {

engine::AudioClipPtr Clip(const char* name) {
    return std::make_shared<engine::AudioClip>(name, 0.5f);
}

struct Sounds {
    engine::World world;
    SoundEffects* cues = nullptr;

    Sounds() {
        engine::Object& o = world.create("Sounds");
        // Cues play through this source; without it they throw, as the last test shows.
        o.add<engine::AudioSource>();
        cues = &o.add<SoundEffects>([](SoundEffects& s) {
            s.winClip = Clip("win"), s.loseClip = Clip("lose"),
            s.checkpointClip = Clip("checkpoint");
            s.collectClip = Clip("collect"), s.butterflyClip = Clip("butterfly");
            s.addedTimeClip = Clip("addedTime"), s.roundClip = Clip("round");
            s.doggieWofClip = Clip("wof"), s.doggieCatchClip = Clip("catch");
            s.menuOpenClip = Clip("menu"), s.newTimeClip = Clip("newTime");
            s.newLevelClip = Clip("newLevel"), s.trophyClip = Clip("trophy"),
            s.clapClip = Clip("clap");
        });
    }
    // Besides collecting the clip names in play order, this checks that each play is a one-shot at
    // full volume from this object. The checks do not stop the test, so the list still comes back
    // whole.
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const engine::AudioPlay& p : world.service<engine::AudioLog>().plays()) {
            EXPECT_TRUE(p.one_shot);
            EXPECT_EQ(p.volume, 1.0f);
            EXPECT_EQ(p.source, "Sounds");
            out.push_back(p.clip);
        }
        return out;
    }
};

// Every cue, by its handler name as scenes bind it, plays its own clip once.
TEST(SoundEffects, EachCuePlaysItsClip) {
    const std::pair<const char*, const char*> cues[] = {
        {"Collsound", "collect"},
        {"Menuopensound", "menu"},
        {"Newtimesound", "newTime"},
        {"Butterflysound", "butterfly"},
        {"Checkpointsound", "checkpoint"},
        {"Roundsound", "round"},
        {"Winsound", "win"},
        {"Losesound", "lose"},
        {"Newlevelsound", "newLevel"},
        {"Doggiecatchsound", "catch"},
        {"Addedtimesound", "addedTime"},
        {"Trophysound", "trophy"},
        {"Doggiewofsound", "wof"},
        {"Clapsound", "clap"},
    };
    for (const auto& [cue, clip] : cues) {
        // A new world for each cue starts with an empty log, so the one-entry comparison also
        // catches a cue that plays twice.
        Sounds s;
        ASSERT_TRUE(engine::call_handler(*s.cues, cue)) << cue;
        EXPECT_EQ(s.played(), std::vector<std::string>{clip}) << cue;
    }
}

TEST(SoundEffects, CuesOverlapInsteadOfCuttingEachOtherOff) {
    Sounds s;
    // No frame is stepped between the calls, and the repeated win must be logged again, not merged
    // with the first.
    s.cues->Winsound();
    s.cues->Clapsound();
    s.cues->Winsound();
    EXPECT_EQ(s.played(), (std::vector<std::string>{"win", "clap", "win"}));
}

TEST(SoundEffects, WithoutAnAudioSourceTheCueEndsThere) {
    engine::World world;
    // The missing source must surface as an exception and not as silence.
    SoundEffects& cues = world.create("Silent").add<SoundEffects>();
    EXPECT_THROW(cues.Winsound(), engine::Missing);
}

}  // namespace
