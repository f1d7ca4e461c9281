/*
 * Starts clips on audio sources and reads back what the world's AudioLog recorded: clip, source,
 * pitch, volume, time and whether it was a one-shot. A source's position in its clip moves on with
 * world.step(), so the tests count steps to know where it should be. Looping, pausing and the end
 * of a clip are checked on the source itself, the starts in the log.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace {

using engine::AudioClip;
using engine::AudioLog;
using engine::AudioSource;

auto clip(const char* name, float length) { return std::make_shared<const AudioClip>(name, length); }

class Audio : public ::testing::Test {
protected:
    AudioSource& source(const char* object = "speaker") { return world.create(object).add<AudioSource>(); }
    const std::vector<engine::AudioPlay>& plays() { return world.service<AudioLog>().plays(); }
    engine::World world;
};

// Plays a footstep and then picks its pitch, in one frame step.
struct Footsteps : engine::Component {
    AudioSource* source = nullptr;
    engine::AudioClipPtr step;
    float pitch = 1.0f;
    void frame_step() override {
        // The order is the point: the sound starts before its pitch is set, and the log must still
        // show the pitch set afterwards in the same frame.
        source->play_one_shot(step);
        source->set_pitch(pitch);
    }
};

TEST_F(Audio, OneShotIsRecordedWithThePitchSetJustAfterIt) {
    auto& s = source("avatar");
    auto& feet = s.object().add<Footsteps>([&](Footsteps& f) {
        f.source = &s;
        f.step = clip("gravel", 0.3f);
        f.pitch = 0.9f;
    });
    world.step(0.1);
    ASSERT_EQ(plays().size(), 1u);
    const auto& p = plays()[0];
    EXPECT_EQ(p.clip, "gravel");
    EXPECT_EQ(p.source, "avatar");
    EXPECT_FLOAT_EQ(p.pitch, 0.9f);
    EXPECT_TRUE(p.one_shot);
    EXPECT_NEAR(p.time, 0.1, 1e-6);

    // A later frame's pitch belongs to the next step only.
    feet.pitch = 0.45f;
    world.step(0.1);
    ASSERT_EQ(plays().size(), 2u);
    // The entry of the earlier frame keeps its 0.9; the new pitch must not reach back to it.
    EXPECT_FLOAT_EQ(plays()[0].pitch, 0.9f);
    EXPECT_FLOAT_EQ(plays()[1].pitch, 0.45f);
}

TEST_F(Audio, OneShotsMixOverThePlayingClipSeveralInAFrame) {
    auto& s = source();
    s.set_clip(clip("music", 10.0f));
    s.set_loop(true);
    s.play();
    world.step(0.1);
    s.play_one_shot(clip("beep", 0.2f));
    s.play_one_shot(clip("beep", 0.2f), 0.5f);
    world.step(0.1);
    ASSERT_EQ(plays().size(), 3u);
    EXPECT_FALSE(plays()[0].one_shot);
    EXPECT_EQ(world.service<AudioLog>().count("beep"), 2u);
    EXPECT_FLOAT_EQ(plays()[2].volume, 0.5f);
    EXPECT_TRUE(s.is_playing());
    // Two steps of 0.1 s since play(): the one-shots neither restarted the music nor moved its
    // position.
    EXPECT_NEAR(s.time(), 0.2, 1e-5);
}

TEST_F(Audio, ANonLoopingClipEndsAfterItsLengthOverPitch) {
    struct Case {
        float length, pitch;
    };
    // All end 0.55 s after they start.
    for (const Case& k : {Case{0.55f, 1.0f}, Case{1.1f, 2.0f}, Case{0.275f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << k.length << " at " << k.pitch);
        engine::World w;
        auto& s = w.create("s").add<AudioSource>();
        s.set_clip(clip("c", k.length));
        s.set_pitch(k.pitch);
        // Moves the clock off zero before the start, so an end measured from the world's beginning
        // instead of from play() would come too early.
        w.step(0.1);
        s.play();
        // Five steps reach 0.5 s, just short of the end; the sixth reaches 0.6 s and passes it.
        for (int i = 0; i < 5; ++i) w.step(0.1);
        EXPECT_TRUE(s.is_playing());
        w.step(0.1);
        EXPECT_FALSE(s.is_playing());
    }
}

TEST_F(Audio, LoopPauseStopAndRestart) {
    auto& s = source();
    s.set_clip(clip("hum", 0.5f));
    s.set_loop(true);
    s.play();
    for (int i = 0; i < 7; ++i) world.step(0.1);
    EXPECT_TRUE(s.is_playing());
    // 0.7 s into a looping clip of 0.5 s is 0.2 s into its second pass.
    EXPECT_NEAR(s.time(), 0.2, 1e-5);

    s.pause();
    for (int i = 0; i < 3; ++i) world.step(0.1);
    EXPECT_FALSE(s.is_playing());
    EXPECT_TRUE(s.is_paused());
    s.unpause();
    world.step(0.1);
    // The three paused steps added nothing, so one more step takes the position from 0.2 to 0.3.
    EXPECT_NEAR(s.time(), 0.3, 1e-5);

    s.play();  // from the start again
    EXPECT_NEAR(s.time(), 0.0, 1e-6);
    s.stop();
    EXPECT_FALSE(s.is_playing());
    // The two calls to play() count as starts; unpause() does not.
    EXPECT_EQ(world.service<AudioLog>().count("hum"), 2u);
}

TEST_F(Audio, VolumeMuteAndListener) {
    auto& s = source();
    world.service<engine::AudioListener>().set_volume(0.5f);
    s.set_volume(0.8f);
    s.play_one_shot(clip("a", 1.0f), 0.5f);
    s.set_mute(true);
    s.play_one_shot(clip("b", 1.0f));
    ASSERT_EQ(plays().size(), 2u);
    // Listener, source and call volumes multiply: 0.5 * 0.8 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(plays()[0].volume, 0.2f);
    EXPECT_FLOAT_EQ(plays()[1].volume, 0.0f);  // muted: started, but silent
}

TEST_F(Audio, ADisabledSourcePlaysNothingAndDisablingStopsIt) {
    auto& s = source();
    s.set_clip(clip("music", 10.0f));
    s.play();
    s.set_enabled(false);
    EXPECT_FALSE(s.is_playing());
    s.play();
    s.play_one_shot(clip("beep", 0.1f));
    // The one entry is the play() from before the source was disabled. The two refused calls after
    // it add no entry and share a single message.
    EXPECT_EQ(plays().size(), 1u);
    EXPECT_EQ(world.log().count("cannot play"), 1u);

    auto& bare = source("bare");
    bare.play();
    EXPECT_TRUE(world.log().contains("'bare' has no clip to play"));
}

}  // namespace
