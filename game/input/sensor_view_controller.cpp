/*
 * Each frame turns sensor readings into pitch, roll and a heading, adds the player's yaw offset
 * and writes the result to the rig. The order matters: gravity is smoothed first, the mode's
 * source updates its heading next, then a turn made by other code is detected against the last
 * written rotation before a new one is written. Image mode keeps the previous camera picture,
 * tries a grid of shifts against the new one and turns yawObject by the best horizontal shift.
 * Mode changes only raise a flag, which the next frame acts on.
 */
#include "game/input/sensor_view_controller.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "engine/store/store.h"
#include "game/input/view_input.h"
#include "game/state/store_keys.h"

namespace {
constexpr int kImageModeSize = 32;

// The camera image as luminance 3 R + 6 G + B, row by row.
std::vector<int> Luminance(const std::vector<engine::Color32>& pixels) {
    // The weights add up to 10, so channels of 0..255 give 0..2550: pure green becomes 1530.
    // Staying in integers keeps the later sums exact.
    std::vector<int> out;
    out.reserve(pixels.size());
    for (const engine::Color32& p : pixels) out.push_back(3 * p.r + 6 * p.g + p.b);
    return out;
}
}  // namespace

void SensorViewController::on_start() {
    mode = world().store().get_int(StoreKeys::viewMode, 0);
    // One cell for each pair of shifts, 9 by 9 with the default lists. The table is sized only
    // here, so the shift lists must not grow afterwards.
    differences.assign(shiftsX.size(), std::vector<std::int64_t>(shiftsY.size(), 0));
    if (mode == 1) {
        world().input().start_location();
        world().input().set_compass_enabled(true);
    }
    if (mode >= 1 && mode <= 4) {
        zFilter.emplace(filterTimeConstant);
        xFilter.emplace(filterTimeConstant);
        headingFilter.emplace(filterTimeConstant);
    }
    if (mode == 2) {
        // Mode 2 replaces the header's defaults of all three. A picture 32 wide then gives 32 / 32
        // = 1, raised to a shiftScale of 2, so the shifts tried reach from -8 to 8 pixels.
        cameraSize = imageTurnGain = shiftDivisor = kImageModeSize;
        OpenCamera();
    }
}

void SensorViewController::OpenCamera() {
    engine::Input& input = world().input();
    const std::vector<std::string> cameras = input.camera_devices();
    auto open = [&](std::size_t which) {
        // The camera that was running is stopped before another takes its place.
        if (cameraTexture) cameraTexture->stop();
        cameraTexture.emplace(input.open_camera(engine::at(cameras, static_cast<std::ptrdiff_t>(which)), cameraSize,
                                                cameraSize));
        cameraTexture->play();
    };
    if (useFirstCamera) open(0);
    // With both flags set the second camera replaces the first, so only one feed is held; with
    // neither set, cameraTexture stays as it was.
    if (useSecondCamera) open(1);
}

void SensorViewController::frame_step() {
    const float dt = world().time().delta_time;
    // A start mode outside 1..4 made no filters: the view is left as it is.
    if (!zFilter || !xFilter || !headingFilter) return;

    const engine::Vec3 accel = engine::normalized(world().input().acceleration());
    gravity = FollowGravity(world(), gravity, gravityRate, dt);
    // For now roll and pitch hold filtered gravity components, not angles. Mode 3 reads pitch in
    // that sense below, before AngleStep overwrites both with degrees.
    roll = zFilter->NextStep(dt, gravity.z);
    pitch = xFilter->NextStep(dt, gravity.x);

    if (restartCamera) {
        if (mode == 2) OpenCamera();
        restartCamera = false;
    }

    switch (mode) {
        case 1:
            // Blending as an angle takes the short way round: from 350 toward 10 degrees the
            // heading passes through 0, not back through 180.
            smoothedHeading = engine::lerp_angle(smoothedHeading, world().input().true_heading(), gravityRate * dt);
            headingYaw = headingFilter->NextStep(dt, smoothedHeading);
            break;
        case 2:
            // Without an open camera the view is left as it is.
            if (!cameraTexture) return;
            EstimateImageMotion(dt);
            break;
        case 3: {
            // The unsmoothed sideways reading decides whether to turn, while the filtered
            // component sets how far. Readings strictly between the two thresholds turn nothing.
            const float n = accel.x;
            const float t = pitch * tiltTurnGain;
            if (n >= tiltTurnThreshold || n <= -tiltTurnThreshold)
                yawObject->transform().rotate(engine::kUp, t * 0.11f, engine::Space::Self);
            break;
        }
        default:
            break;
    }

    // The game turned the rig since the last frame: keep that turn in the player's offset.
    if (wrote_ && TurnedFromOutside(transform().rotation(), written_))
        yaw += engine::delta_angle(engine::to_euler(written_).y, engine::to_euler(transform().rotation()).y);

    // The angle step runs twice each frame, as the view always has.
    AngleStep(dt);
    // Each call adds the look input to yaw again, so removing one halves the turning speed: an
    // input of 1 at a sensitivity of 100 and a dt of 0.02 gives 4 degrees a frame, not 2.
    AngleStep(dt);
    transform().set_euler_angles({pitch, viewYaw, roll});
    // Read back from the transform, so the next frame compares like with like. Until wrote_ is
    // set, the rotation the scene gave the rig is not taken for an outside turn.
    written_ = transform().rotation();
    wrote_ = true;
}

void SensorViewController::AngleStep(float dt) {
    const GravityAngles angles = AnglesOf(gravity);
    pitch = angles.pitch;
    roll = angles.roll;
    // This also stores the current button direction in turnDirection, which is passed by
    // reference.
    yaw = TurnedYaw(world(), *inputManager, yaw, turnDirection, dt);
    switch (mode) {
        case 1: viewYaw = yaw + headingYaw; break;
        case 2:
        case 3: viewYaw = yawObject->transform().euler_angles().y + yaw; break;
        case 4: viewYaw = yaw; break;
        // Mode 0, reached by stepping down, keeps the last viewYaw while pitch and roll go on
        // following gravity.
        default: break;
    }
}

void SensorViewController::EstimateImageMotion(float dt) {
    const engine::CameraFeed& camera = *cameraTexture;
    const int w = camera.width();
    const int h = camera.height();
    const std::vector<engine::Color32>& pixels = camera.pixels();
    // A picture whose pixel count does not match its size is skipped, and the previous one stays
    // for the next comparison.
    if (w <= 0 || h <= 0 || pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return;
    std::vector<int> image = Luminance(pixels);
    // Two pictures of different sizes cannot be compared: the new one starts afresh.
    if (previousImage.empty() || w != previousWidth_ || h != previousHeight_) {
        previousImage = std::move(image);
        previousWidth_ = w;
        previousHeight_ = h;
        return;
    }
    // The inner maximum prevents a division by zero. A picture 640 wide with a divisor of 32 gives
    // a scale of 20, so a shift of 4 means 80 pixels.
    shiftScale = std::max(w / std::max(shiftDivisor, 1), 2);
    for (std::size_t i = 0; i < shiftsX.size(); ++i)
        for (std::size_t j = 0; j < shiftsY.size(); ++j)
            engine::at(engine::at(differences, static_cast<std::ptrdiff_t>(i)), static_cast<std::ptrdiff_t>(j)) =
                DifferenceMeasure(image, previousImage, w, h, shiftScale * shiftsX[i], shiftScale * shiftsY[j],
                                  rowStep);
    // Starting from the largest value lets real differences replace it. The comparison is strict,
    // so among equal differences the earliest pair of shifts wins.
    bestDifference = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < shiftsX.size(); ++i)
        for (std::size_t j = 0; j < shiftsY.size(); ++j)
            if (differences[i][j] < bestDifference) {
                bestDifference = differences[i][j];
                bestX = static_cast<int>(i);
                bestY = static_cast<int>(j);
            }
    // On a plain, even picture every shift gives 0 and the first one, -4, would win; treating 0 as
    // no motion keeps the view from drifting.
    imageMotion = bestDifference == 0 ? 0.0f : static_cast<float>(engine::at(shiftsX, bestX));
    // With a dt of 0.02 this keeps 0.8 of the old motion and takes 0.2 of the new: from rest, a
    // shift of 4 gives 0.8. From a dt of 0.1 upward the old motion is dropped entirely.
    const float s = engine::clamp01(1.0f - 10.0f * dt) * smoothedImageMotion + engine::clamp01(10.0f * dt) * imageMotion;
    smoothedImageMotion = imageMotion = s;
    yawObject->transform().rotate(engine::kUp, imageMotion * dt * static_cast<float>(imageTurnGain),
                                  engine::Space::Self);
    previousImage = std::move(image);
}

std::int64_t SensorViewController::DifferenceMeasure(const std::vector<int>& current, const std::vector<int>& previous,
                                                     int w, int h, int dx, int dy, int rowStep) {
    const std::int64_t length = static_cast<std::int64_t>(w) * h;
    if (w <= 0 || h <= 0 || static_cast<std::int64_t>(current.size()) < length ||
        static_cast<std::int64_t>(previous.size()) < length)
        return 0;
    // A step of 0 would never leave the row, and the loop would not end.
    const int step = std::max(rowStep, 1);
    std::int64_t sum = 0;
    // Starting at 1 avoids dividing by zero when no pixel is compared. Two pixels differing by 30
    // and 50 give 80 * 1000 / 3 = 26666.
    std::int64_t count = 1;
    std::int64_t y = 0;
    std::int64_t x = 0;
    for (;;) {
        if (x >= w) {
            y += step;
            x = 0;
        }
        const std::int64_t i1 = y * w + x;
        // Both indices only grow along the walk, so the first to pass the end finishes it.
        if (i1 >= length) break;
        const std::int64_t i2 = (y + dy) * w + (x + dx);
        if (i2 >= length) break;
        if (x + dx > w) {
            y += step;
            x = 0;
            continue;
        }
        if (x + dx < 0) {
            // Jumps past the columns without a counterpart: with dx = -8, column 0 goes to column
            // 9, which is compared with column 1.
            x = x - dx + 1;
            continue;
        }
        if (y + dy > h) {
            y += step;
            x = 0;
            continue;
        }
        if (y + dy < 0) {
            // With dy = -8, row 0 jumps to row 8, and a step of 16 counts on from there: 8, 24 and
            // so on.
            y = y - dy;
            x = x + 1;
            continue;
        }
        if (i1 >= 0 && i2 >= 0) {
            sum += std::abs(current[static_cast<std::size_t>(i1)] - previous[static_cast<std::size_t>(i2)]);
            ++count;
        }
        ++x;
    }
    return sum * 1000 / count;
}

void SensorViewController::SetCamsUp() {
    if (mode > 3) return;
    // The upper limit is 4. The camera is not touched here; frame_step reopens it if the new mode
    // is 2.
    ++mode;
    restartCamera = true;
}

void SensorViewController::SetCamsDown() {
    if (mode <= 0) return;
    --mode;
    restartCamera = true;
}

const engine::HandlerTable* SensorViewController::handlers() const {
    // Built once and shared by all instances; the strings are the names under which the methods
    // are registered.
    static const auto table = engine::HandlerTable()
                                  .add("SetCamsUp", &SensorViewController::SetCamsUp)
                                  .add("SetCamsDown", &SensorViewController::SetCamsDown);
    return &table;
}
