/*
 * Recomputes a child's local rotation every frame from where the target stands relative to this
 * object.
 */
#include "game/world/look_rotation_corrector.h"

#include "engine/core/transform.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"

void LookRotationCorrector::CalculateRot() {
    const engine::Quat q =
        engine::look_rotation(engine::normalized(lookTarget->transform().position() - transform().position()));
    // Own angles (10, 90, 0) less look angles (0, 30, 0) give (10, 60, 0).
    correctedChild->transform().set_local_rotation(engine::euler(transform().euler_angles() - engine::to_euler(q)));
}
