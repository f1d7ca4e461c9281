/*
 * Reads the menu's sky from which of its objects are active, and tells it when the reading differs
 * from the last one. SkyWatch keeps that last view; reset finds the menu, and without one
 * after_frame does nothing.
 */
#include "app/transcript_sky.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "game/menus/main_menu.h"
#include "game/menus/option_defaults.h"

namespace app {

namespace {

// An object that is missing counts the same as one that is hidden.
bool Out(const engine::Ref<engine::Object>& o) { return o && o->active_in_hierarchy(); }

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
    // may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

SkyView ReadSky(const DaytimeLook& look) {
    SkyView view;
    const auto& roots = look.dayNightRoots;
    // Night is tested first and wins if both roots are active.
    if (roots.size() > 1 && Out(roots[1])) view.time = "night";
    else if (!roots.empty() && Out(roots[0])) view.time = "day";
    view.sun = Out(look.sunObject);
    view.stars = Out(look.nightSkyObject);
    if (look.clouds) {
        // The total counts the whole layer even while it is hidden; clouds then stays 0.
        view.cloudsOf = static_cast<int>(look.clouds->child_count());
        if (look.clouds->active_in_hierarchy())
            for (const engine::Object* cloud : look.clouds->children()) view.clouds += cloud->active_self() ? 1 : 0;
    }
    // The heavy weathers 3 and 4 each have an effect of their own.
    constexpr std::size_t firstHeavy = 3, heavyCount = 2;
    // Effect 0 takes weather name 3 and effect 1 name 4. The limit of two keeps the index within
    // those names, and if both effects show, the later one is kept.
    for (std::size_t i = 0; i < std::min(look.weatherEffectObjects.size(), heavyCount); ++i)
        if (Out(look.weatherEffectObjects[i])) view.weather = Lower(OptionDefaults::weatherNames[firstHeavy + i]);
    return view;
}

std::string SkyText(const SkyView& v) {
    std::string text = v.time.empty() ? "no daytime" : v.time;
    if (v.sun) text += ", sun";
    if (v.stars) text += ", stars";
    text += v.clouds == 0 ? std::string(", no clouds")
                          : ", " + std::to_string(v.clouds) + " of " + std::to_string(v.cloudsOf) + " clouds";
    if (!v.weather.empty()) text += ", " + v.weather;
    return text;
}

void SkyWatch::reset(engine::World& world) {
    menu_ = world.find_object_of_type<MainMenu>();
    // The old view may stay in place, as it is not compared until a new one has been stored.
    seen_ = false;
}

void SkyWatch::after_frame(engine::World&, const Say& say) {
    if (!menu_) return;
    const SkyView view = ReadSky(*menu_);
    if (seen_ && view == view_) return;
    const bool first = !seen_;
    seen_ = true;
    view_ = view;
    // The first reading is the sky the menu opens with, so it is stored but not told.
    if (first) return;
    say(Line("menu_sky", "menu sky: {sky}")
            .with("sky", SkyText(view))
            .with("time", view.time)
            .with("sun", view.sun)
            .with("stars", view.stars)
            .with("clouds", view.clouds)
            .with("weather", view.weather),
        Detail::Normal);
}

}  // namespace app
