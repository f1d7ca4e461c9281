#include "app/transcript_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace {

using app::Detail;

auto Clip(const char* name) { return std::make_shared<const engine::AudioClip>(name, 60.0f); }

// A loudspeaker and a music source in an empty world, and what the watch told after each frame.
class Sounds : public ::testing::Test {
protected:
    /// One frame of `seconds`, then the lines told about it: "text" or "(text)" when verbose only.
    std::vector<std::string> Frame(double seconds = 1.0 / 60.0) {
        world.step(seconds);
        told.clear();
        watch.after_frame(world, say);
        return told;
    }
    /// `count` one-shots of `clip`, `every` seconds apart (in frames of 1/60 s), then a second
    /// of quiet; every line told.
    std::vector<std::string> Repeat(const char* clip, double every, int count) {
        std::vector<std::string> all;
        const int framesApart = static_cast<int>(every * 60.0 + 0.5);
        for (int frame = 0; frame < framesApart * (count - 1) + 1 + 60; ++frame) {
            if (frame % framesApart == 0 && frame / framesApart < count) speaker.play_one_shot(Clip(clip));
            for (auto& line : Frame()) all.push_back(line);
        }
        return all;
    }

    engine::World world;
    engine::AudioSource& speaker = world.create("Sounds").add<engine::AudioSource>();
    engine::AudioSource& music = world.create("Music").add<engine::AudioSource>();
    app::SoundWatch watch;
    std::vector<std::string> told;
    app::Say say = [this](const app::Line& line, Detail least) {
        told.push_back(least == Detail::Verbose ? "(" + line.text() + ")" : line.text());
    };
};

using Lines = std::vector<std::string>;

TEST_F(Sounds, MusicIsToldAsItIsHeardWhenTheFrameEnds) {
    music.set_clip(Clip("area"));
    music.play();
    music.play();  // the same piece twice in one frame
    EXPECT_EQ(Frame(), Lines{"music: area"});
    music.play();
    EXPECT_EQ(Frame(), Lines{"(music: area (from the start))"});
    music.set_clip(Clip("event"));
    music.play();
    EXPECT_EQ(Frame(), Lines{"music: event"});
    EXPECT_EQ(Frame(), Lines{});
    music.stop();
    EXPECT_EQ(Frame(), Lines{"music: stopped (event)"});
    // Started and stopped again before anyone heard it.
    music.play();
    music.stop();
    EXPECT_EQ(Frame(), Lines{});
    music.play();
    EXPECT_EQ(Frame(), Lines{"music: event"});
}

TEST_F(Sounds, MusicGoesWithItsScene) {
    music.set_clip(Clip("area"));
    music.play();
    Frame();
    world.destroy(music.object());
    EXPECT_EQ(Frame(), Lines{"music: stopped (area)"});
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(Sounds, OneShotsStartedTogetherAreHeardOnce) {
    speaker.play_one_shot(Clip("menu open"));
    speaker.play_one_shot(Clip("menu open"));
    speaker.play_one_shot(Clip("win"));
    EXPECT_EQ(Frame(), (Lines{"sound: menu open", "sound: win"}));
}

TEST_F(Sounds, AQuicklyRepeatedSoundIsToldOnceAndCountedWhenItPauses) {
    const Lines flaps = Repeat("wing flap", 0.5, 8);
    ASSERT_FALSE(flaps.empty());
    EXPECT_EQ(flaps.front(), "sound: wing flap");
    EXPECT_EQ(std::count(flaps.begin(), flaps.end(), "sound: wing flap"), 1);
    EXPECT_EQ(std::count(flaps.begin(), flaps.end(), "(sound: wing flap)"), 7);
    EXPECT_EQ(flaps.back(), "sound: wing flap, 8 times in 3.5 s");

    // The countdown's beeps, a second apart, are each heard.
    const Lines beeps = Repeat("countdown beep", 1.0, 3);
    EXPECT_EQ(beeps, Lines(3, "sound: countdown beep"));
}

TEST_F(Sounds, ARunStillGoingAtTheEndIsCounted) {
    for (int step = 0; step < 3; ++step) {
        speaker.play_one_shot(Clip("footstep"));
        for (int frame = 0; frame < 24; ++frame) Frame();
    }
    told.clear();
    watch.finish(say);
    EXPECT_EQ(told, Lines{"sound: footstep, 3 times in 0.8 s"});
}

}  // namespace
