/*
 * Polls the free-roam objects after each frame and says a line when one differs from what the
 * frame before left. reset looks the objects up and takes the starting values, so it has to run
 * before after_frame can tell anything about a scene. Each of the four watchers keeps its own
 * remembered values and overwrites them at its end, whether or not it spoke. The butterfly and
 * chaser lists each run beside a list of flags with the same indices.
 */
#include "app/transcript_free_roam.h"

#include "app/transcript_labels.h"
#include "engine/core/world.h"
#include "game/state/butterfly.h"
#include "game/state/chaser_npc.h"
#include "game/state/lifter.h"
#include "scenes/world/world_scene.h"

namespace app {

using N = scenes::WorldNames;

// Assigning a fresh watch empties the lists and flags of the scene before, so the chasers appended
// below start at index 0.
void FreeRoamWatch::reset(engine::World& world) {
    *this = FreeRoamWatch();
    for (engine::Object* o : world.all_objects()) {
        if (o->name() == N::collectionPopup) popup_ = o;
        if (o->name() == N::caughtMessage) caught_ = o;
    }
    butterflies_.clear();
    for (Butterfly* b : world.find_objects_of_type<Butterfly>(engine::Find::IncludeInactive)) butterflies_.emplace_back(b);
    // The flags start as false, so a butterfly already caught at this point is told on the first
    // frame.
    butterflyCaught_.assign(butterflies_.size(), false);
    for (ChaserNpc* c : world.find_objects_of_type<ChaserNpc>(engine::Find::IncludeInactive)) chasers_.emplace_back(c);
    resetPending_.assign(chasers_.size(), false);
    lift_ = world.find_object_of_type<Lifter>(engine::Find::IncludeInactive);
    // Starting from the lift's own height keeps the first frame quiet: a lift resting at 3
    // compared with 0 would read as going up.
    if (lift_) liftHeight_ = lift_->transform().position().y;
}

void FreeRoamWatch::after_frame(engine::World& world, const Say& say) {
    watch_popup(say);
    watch_butterflies(say);
    watch_chasers(say);
    watch_lift(say);
}

// Each count the pop-up shows: when it comes up, and again when a further pick-up changes it.
void FreeRoamWatch::watch_popup(const Say& say) {
    // An empty text stands for a pop-up that is hidden or has no child. Storing it lets the same
    // count be told again later: "3", "3", "", "3" gives two lines.
    const std::string text = popup_ && popup_->active_in_hierarchy() && popup_->child_count() > 0
                                 ? LabelText(popup_->child(0))
                                 : std::string();
    if (!text.empty() && text != popupText_) say(Line("pickup", "pop-up: {count}").with("count", text), Detail::Normal);
    popupText_ = text;
}

void FreeRoamWatch::watch_butterflies(const Say& say) {
    for (std::size_t i = 0; i < butterflies_.size(); ++i) {
        // A butterfly that no longer exists reads as not caught, which also keeps the line below
        // from reaching through an empty reference.
        const bool caught = butterflies_[i] && butterflies_[i]->caught;
        if (caught && !butterflyCaught_[i])
            say(Line("butterfly_caught", "butterfly caught ({name})").with("name", butterflies_[i]->object().name()),
                Detail::Normal);
        butterflyCaught_[i] = caught;
    }
}

void FreeRoamWatch::watch_chasers(const Say& say) {
    const bool shown = caught_ && caught_->active_in_hierarchy();
    // The message is read only on the frame it appears; a change of its text while it stays up is
    // not told.
    if (shown && !caughtShown_) say(Line("caught", "caught: {text}").with("text", LabelText(*caught_)), Detail::Normal);
    caughtShown_ = shown;
    for (std::size_t i = 0; i < chasers_.size(); ++i) {
        const bool pending = chasers_[i] && chasers_[i]->resetPending;
        // Told when the pending flag drops, not when it is raised.
        if (!pending && resetPending_[i])
            say(Line("caught_reset", "taken back to where you entered the area ({chaser} goes home)")
                    .with("chaser", chasers_[i]->object().name()),
                Detail::Normal);
        resetPending_[i] = pending;
    }
}

// The lift as a rider notices it: setting off up or down, and coming to rest at an end.
void FreeRoamWatch::watch_lift(const Say& say) {
    if (!lift_) return;
    const float height = lift_->transform().position().y;
    // Exact comparison: the smallest change of height since the last frame counts as moving.
    const bool moving = height != liftHeight_;
    if (moving && !liftMoving_) {
        const bool up = height > liftHeight_;
        say(Line("lift_start", up ? "lift: going up" : "lift: going down").with("height", height), Detail::Normal);
    } else if (!moving && liftMoving_) {
        // A stop shows one frame late, when a height repeats: 0, 1, 2, 2 says "going up" at the 1
        // and the stop at the second 2. A reversal with no still frame between says nothing.
        const char* where = height >= Lifter::topHeight ? "lift: arrived at the top"
                            : height <= Lifter::bottomHeight ? "lift: arrived at the bottom"
                                                             : "lift: stopped";
        say(Line("lift_stop", where).with("height", height), Detail::Normal);
    }
    liftMoving_ = moving;
    liftHeight_ = height;
}

}  // namespace app
