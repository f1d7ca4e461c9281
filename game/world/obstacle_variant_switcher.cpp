/*
 * A drawn number ends up in Show, which sets all four objects of a group together. Tags and groups
 * are paired by a shared number from 1 to 7.
 */
#include "game/world/obstacle_variant_switcher.h"

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

void ObstacleVariantSwitcher::on_start() {
    const int coin = world().random().range(0, 2);
    for (int k = 1; k <= groupCount; ++k) Show(GroupAt(k), coin);
}

void ObstacleVariantSwitcher::on_trigger_enter(engine::Collider& other) {
    for (int k = 1; k <= groupCount; ++k) {
        if (!other.object().compare_tag(TagOf(k))) continue;
        // The first matching tag ends the walk, so of two groups with equal tags the lower number
        // is redrawn. The draw may repeat the variant already shown.
        Show(GroupAt(k), world().random().range(0, 2));
        return;
    }
}

void ObstacleVariantSwitcher::Show(Group& g, int coin) {
    // With coin 0, item 0 gives true == false and goes off, while item 3 gives false == false and
    // goes on.
    for (std::size_t i = 0; i < g.size(); ++i) g[i]->set_active((i < 2) == (coin == 1));
}

ObstacleVariantSwitcher::Group& ObstacleVariantSwitcher::GroupAt(int k) {
    Group* groups[] = {&variantGroup1, &variantGroup2, &variantGroup3, &variantGroup4,
                       &variantGroup5, &variantGroup6, &variantGroup7};
    return *engine::at(groups, k - 1);
}

const std::string& ObstacleVariantSwitcher::TagOf(int k) const {
    const std::string* tags[] = {&groupTag1, &groupTag2, &groupTag3, &groupTag4, &groupTag5, &groupTag6, &groupTag7};
    return *engine::at(tags, k - 1);
}
