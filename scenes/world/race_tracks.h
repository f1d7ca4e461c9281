#pragma once
// The race tracks of the areas: the way a race, an obstacle race or a checkpoint race runs, as
// long as the data sheet's times ask. A track is a closed line of straight legs on the east side
// of its area, in the area's own coordinates, run clockwise (the reversed races run it the other
// way round); the runners keep to lanes beside the line. Each track is as long as a steady jog
// runs in the event's Gold time, a little less, so the Bronze, Silver and Gold times fall to a
// slow, a lighter and a steady jog. A lap too long for the area goes round the line several
// times.

#include <vector>

#include "engine/math/types.h"

namespace scenes::world {

struct TrackPose {
    engine::Vec3 at{0.0f};
    /// Degrees about the vertical: 0 faces +z (north), 90 faces +x (east).
    float yaw = 0.0f;
};

class RaceTrack {
public:
    /// Metres a second that a steady jog (2.5 steps a second) makes; the tracks are laid out by
    /// it. At each corner the avatar turns for the next one a little early and at the last it
    /// is home a little before the line: each corner saves it about `cornerCut` metres.
    static constexpr float steadyJogSpeed = 4.74f;
    static constexpr float cornerCut = 2.9f;
    /// The share of the Gold time that a steady jog takes on its track.
    static constexpr float steadyShareOfGold = 0.96f;

    /// The track of a race mode (3, 4, 5, 19, 20, 21) in `area`.
    static RaceTrack Of(int mode, int area);

    /// Sideways offset from the line of route `route`, to the right of the way: route 0 is the
    /// line itself, the avatar's, whose nodes are the checkpoint rings of the checkpoint races.
    static float RouteOffset(int route);
    /// Where character slot 1..4 starts, sideways from the line, beside and behind the avatar.
    static float StartOffset(int slot);

    /// The nodes of the route at `offset` in running order, for every time round the line in a
    /// lap; the last node is the start.
    std::vector<engine::Vec3> Nodes(float offset) const;
    /// The start place `offset` to the right of the line and `behind` metres back along the way,
    /// facing along it.
    TrackPose Start(float offset, float behind) const;
    /// A gate across the way at the middle of every leg, in running order, every time round.
    std::vector<TrackPose> Gates() const;
    /// Three places for the obstacles of an obstacle race, each in the middle of a long leg,
    /// facing the way.
    std::vector<TrackPose> ObstaclePlaces() const;
    /// Metres round the line in one lap.
    float LapLength() const;
    /// How many times a lap goes round the line.
    int Circuits() const { return circuits_; }

private:
    /// The corners in running order.
    std::vector<engine::Vec3> Running() const;

    /// One time round clockwise from the start corner; the last leg returns to it.
    std::vector<engine::Vec3> corners_;
    bool reversed_ = false;
    int circuits_ = 1;
};

}  // namespace scenes::world
