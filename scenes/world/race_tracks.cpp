// The race tracks' ground plan and their length from the data sheet.
//
// The tracks lie east of the host row, x from 50 to 94 and z from -82 to 90 in the area's own
// coordinates (metres, +z north). The line starts at its south-west corner and runs north: two
// legs make a rectangle; four or six legs wind up and down between the ends, turning 12 m above
// the south side at the bottom, and come back along the south side to the start.

#include "scenes/world/race_tracks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/missing.h"
#include "game/data/level_data_tables.h"
#include "game/state/game_mode.h"

namespace scenes::world {

namespace {

using engine::Vec3;

constexpr float kWest = 50.0f;
constexpr float kEastSpan = 44.0f;
constexpr float kSouth = -82.0f;
constexpr float kNorthmost = 90.0f;
/// A rectangle's width, and the room between the south side and the turns of a winding line.
constexpr float kRectangleWidth = 20.0f;
constexpr float kTurnRoom = 12.0f;
constexpr float kShortestLeg = 30.0f;
constexpr int kLegChoices[] = {2, 4, 6};

float Spacing(int legs) { return legs == 2 ? kRectangleWidth : kEastSpan / static_cast<float>(legs - 1); }

/// The length once round a line of `legs` legs reaching `height` north of the south side.
float LineLength(int legs, float height) {
    const float s = Spacing(legs);
    if (legs == 2) return 2.0f * height + 2.0f * s;
    return 2.0f * height + static_cast<float>(legs - 2) * (height - kTurnRoom) +
           2.0f * static_cast<float>(legs - 1) * s;
}

/// The height that makes a line of `legs` legs `length` metres round.
float HeightFor(int legs, float length) {
    const float s = Spacing(legs);
    if (legs == 2) return (length - 2.0f * s) / 2.0f;
    return (length + static_cast<float>(legs - 2) * kTurnRoom - 2.0f * static_cast<float>(legs - 1) * s) /
           static_cast<float>(legs);
}

std::vector<Vec3> Corners(int legs, float height) {
    const float s = Spacing(legs);
    const float north = kSouth + height, turn = kSouth + kTurnRoom;
    std::vector<Vec3> corners = {{kWest, 0.0f, kSouth}, {kWest, 0.0f, north}};
    float z = north;
    for (int i = 1; i < legs; ++i) {
        const float x = kWest + s * static_cast<float>(i);
        corners.push_back({x, 0.0f, z});
        z = i == legs - 1 ? kSouth : (z == north ? turn : north);
        corners.push_back({x, 0.0f, z});
    }
    return corners;
}

Vec3 Direction(const Vec3& from, const Vec3& to) { return glm::normalize(to - from); }
/// To the right of the way: facing +z, +x.
Vec3 RightOf(const Vec3& d) { return {d.z, 0.0f, -d.x}; }
float YawOf(const Vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); }

bool IsReversed(int mode) { return mode >= GameMode::ObstacleRaceReversed; }
/// The forward race whose times a reversed race shares.
int ForwardMode(int mode) {
    return IsReversed(mode) ? mode - (GameMode::ObstacleRaceReversed - GameMode::ObstacleRace) : mode;
}

}  // namespace

RaceTrack RaceTrack::Of(int mode, int area) {
    const float gold = LevelDataTables::SheetThreshold(0, 1, ForwardMode(mode), area);
    const float lap = steadyJogSpeed * steadyShareOfGold * std::max(gold, 1.0f);
    // The way a round of `legs` legs asks for `run` metres of running: its corners cut some.
    auto lineFor = [](int legs, float run) { return run + 2.0f * static_cast<float>(legs) * cornerCut; };
    const float tallest = kNorthmost - kSouth;
    const int mostLegs = kLegChoices[std::size(kLegChoices) - 1];
    const float longestRun = LineLength(mostLegs, tallest) - lineFor(mostLegs, 0.0f);

    RaceTrack track;
    track.circuits_ = std::max(1, static_cast<int>(std::ceil(lap / longestRun)));
    const float round = lap / static_cast<float>(track.circuits_);
    int legs = mostLegs;
    for (int choice : kLegChoices)
        if (LineLength(choice, tallest) >= lineFor(choice, round)) {
            legs = choice;
            break;
        }
    const float height = std::clamp(HeightFor(legs, lineFor(legs, round)), kShortestLeg, tallest);
    track.corners_ = Corners(legs, height);
    track.reversed_ = IsReversed(mode);
    return track;
}

float RaceTrack::RouteOffset(int route) {
    // The racers take any of them at each node: on average they keep a little outside the line.
    static constexpr float offsets[] = {0.0f, 1.2f, -1.2f, -2.4f};
    return engine::at(offsets, static_cast<std::size_t>(route));
}

float RaceTrack::StartOffset(int slot) {
    static constexpr float offsets[] = {1.2f, -1.2f, -2.4f, 2.4f};
    return engine::at(offsets, static_cast<std::size_t>(slot - 1));
}

std::vector<Vec3> RaceTrack::Running() const {
    std::vector<Vec3> corners = corners_;
    if (reversed_) std::reverse(corners.begin() + 1, corners.end());
    return corners;
}

std::vector<Vec3> RaceTrack::Nodes(float offset) const {
    const std::vector<Vec3> corners = Running();
    const std::size_t n = corners.size();
    std::vector<Vec3> once;
    for (std::size_t k = 1; k <= n; ++k) {
        const Vec3& corner = corners[k % n];
        const Vec3 in = Direction(corners[k - 1], corner), out = Direction(corner, corners[(k + 1) % n]);
        // Every turn is a right angle: the lane's corner lies off both legs by the offset.
        once.push_back(corner + (RightOf(in) + RightOf(out)) * offset);
    }
    std::vector<Vec3> nodes;
    for (int c = 0; c < circuits_; ++c) nodes.insert(nodes.end(), once.begin(), once.end());
    return nodes;
}

TrackPose RaceTrack::Start(float offset, float behind) const {
    const std::vector<Vec3> corners = Running();
    const Vec3 way = Direction(corners[0], corners[1]);
    return {corners[0] + RightOf(way) * offset - way * behind, YawOf(way)};
}

std::vector<TrackPose> RaceTrack::Gates() const {
    const std::vector<Vec3> corners = Running();
    std::vector<TrackPose> once;
    const std::size_t n = corners.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Vec3& a = corners[k];
        const Vec3& b = corners[(k + 1) % n];
        once.push_back({(a + b) * 0.5f, YawOf(Direction(a, b))});
    }
    std::vector<TrackPose> gates;
    for (int c = 0; c < circuits_; ++c) gates.insert(gates.end(), once.begin(), once.end());
    return gates;
}

std::vector<TrackPose> RaceTrack::ObstaclePlaces() const {
    // On the way out: the first leg, a little short of its middle (away from the start); the
    // middle leg (a rectangle's north side) and the last leg before the way back. Legs are
    // every second side of the line; a reversed race meets them the other way round.
    const std::size_t n = corners_.size(), legs = n / 2;
    const std::size_t sides[] = {0, legs == 2 ? 1 : legs, n - 2};
    const float shares[] = {0.4f, 0.5f, 0.5f};
    std::vector<TrackPose> places;
    for (int i = 0; i < 3; ++i) {
        const Vec3& a = corners_[sides[i]];
        const Vec3& b = corners_[(sides[i] + 1) % n];
        places.push_back({a + (b - a) * shares[i], YawOf(Direction(a, b)) + (reversed_ ? 180.0f : 0.0f)});
    }
    return places;
}

float RaceTrack::LapLength() const {
    float length = 0.0f;
    for (std::size_t k = 0; k < corners_.size(); ++k)
        length += glm::length(corners_[(k + 1) % corners_.size()] - corners_[k]);
    return length * static_cast<float>(circuits_);
}

}  // namespace scenes::world
