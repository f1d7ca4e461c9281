/*
 * Follows the audio log and tells one-shots and music in different ways. One-shots are told from
 * their log entries and gathered into runs of the same clip and source; music is judged by what
 * its source is playing after the frame. told_ marks how far the log has been read, so an entry is
 * handled once. finish must be called at the end to report the runs still open.
 */
#include "app/transcript_sounds.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/audio/audio_log.h"
#include "engine/core/world.h"

namespace app {

namespace {

// Objects can share a name, so the source's id decides; the name just narrows the search.
engine::Ref<engine::AudioSource> SourceOf(engine::World& world, const std::string& object, std::uint64_t id) {
    for (engine::Object* o : world.all_objects()) {
        if (o->name() != object) continue;
        for (engine::AudioSource* s : o->get_components<engine::AudioSource>())
            if (s->id() == id) return s;
    }
    return {};
}

}  // namespace

void SoundWatch::after_frame(engine::World& world, const Say& say) {
    const auto& plays = world.service<engine::AudioLog>().plays();
    // Sounds started together are heard as one.
    std::set<std::tuple<std::uint64_t, bool, std::string>> thisFrame;
    for (; told_ < plays.size(); ++told_) {
        const engine::AudioPlay& p = plays[told_];
        // The key holds the frame, so plays of one clip from different frames stay apart even when
        // read in one call.
        if (!thisFrame.emplace(p.frame, p.one_shot, p.clip).second) continue;
        if (p.one_shot) {
            hear_one_shot(p.clip, p.source_id, p.time, say);
            continue;
        }
        Music& m = music_[p.source_id];
        if (!m.source) m.source = SourceOf(world, p.source, p.source_id);
        m.started = p.clip;
    }
    // Music is heard as the frame leaves it: started and stopped again in one frame is silence.
    for (auto& [id, m] : music_) {
        const std::string heard =
            m.source && m.source->is_playing() && m.source->clip() ? m.source->clip()->name() : std::string();
        // A start counts only if its clip is still the one heard. If A was playing and B started
        // and stopped within the frame, nothing is heard and the line is that A stopped.
        const bool started = !m.started.empty() && m.started == heard;
        if (started && heard == m.playing)
            say(Line("music_restart", "music: {clip} (from the start)").with("clip", heard), Detail::Verbose);
        else if (started || (!heard.empty() && heard != m.playing))
            say(Line("music", "music: {clip}").with("clip", heard), Detail::Normal);
        else if (heard.empty() && !m.playing.empty())
            say(Line("music_stop", "music: stopped ({clip})").with("clip", m.playing), Detail::Normal);
        m.playing = heard;
        m.started.clear();
    }
    // Done after the loop, so that music whose source has gone is first told as stopped.
    std::erase_if(music_, [](const auto& entry) { return !entry.second.source; });
    end_runs(world.time().time, false, say);
}

void SoundWatch::hear_one_shot(const std::string& clip, std::uint64_t source, double time, const Say& say) {
    auto run = std::find_if(runs_.begin(), runs_.end(),
                            [&](const Run& r) { return r.clip == clip && r.source == source; });
    const Line line = Line("sound", "sound: {clip}").with("clip", clip);
    // The gap is measured from the last play, not the first, so a steady repeat can extend a run
    // without limit.
    if (run != runs_.end() && time - run->last <= kRunGap) {
        ++run->count;
        run->last = time;
        say(line, Detail::Verbose);
        return;
    }
    say(line, Detail::Normal);
    runs_.push_back({clip, source, time, time, 1});
}

void SoundWatch::end_runs(double now, bool all, const Say& say) {
    std::erase_if(runs_, [&](const Run& r) {
        if (!all && now - r.last <= kRunGap) return false;
        // A run of one was already told in full when it was heard. The time spans first to last
        // play: plays at 1.0, 1.5 and 2.0 in one run read "3 times in 1.0 s".
        if (r.count > 1)
            say(Line("sound_repeated", "sound: {clip}, {count} times in {seconds:.1f} s")
                    .with("clip", r.clip)
                    .with("count", r.count)
                    .with("seconds", std::round((r.last - r.first) * 1000.0) / 1000.0),
                Detail::Normal);
        return true;
    });
}

// The time passed is not used, because the flag closes every run whatever its age.
void SoundWatch::finish(const Say& say) { end_runs(0.0, true, say); }

}  // namespace app
