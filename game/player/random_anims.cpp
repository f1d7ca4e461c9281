/*
 * Draws a random index into the value list, testing for an empty list first because it has no
 * index to draw.
 */
#include "game/player/random_anims.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/math/random.h"

void Randomanims::on_group_enter(engine::Animator& animator, std::string_view group, int layer) {
    const int value =
        paramsa.empty() ? 0 : paramsa[static_cast<std::size_t>(animator.world().random().range(0, static_cast<int>(paramsa.size())))];
    animator.set_integer(paramn, value);
}
