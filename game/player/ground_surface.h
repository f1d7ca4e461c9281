#pragma once
// Marks a ground object with the kind of surface it is. The ground probe, the footsteps and the
// tints know a surface by its name: the text of its kind's member name.

#include <array>
#include <string_view>

#include "engine/core/component.h"

class GroundSurface : public engine::Component {
public:
    enum class SurfaceKind { Road = 0, Gravel, Room, Track, Trackb, Ice, Sand, Wood };

    /// Surface names by kind, in the order of SurfaceKind.
    static constexpr std::array<std::string_view, 8> surfaceNames = {"Road", "Gravel", "Room", "Track",
                                                                     "Trackb", "Ice", "Sand", "Wood"};
    /// The name of a kind outside the eight; it matches no surface.
    static constexpr std::string_view fallbackName = "Unknown";

    SurfaceKind kind = SurfaceKind::Road;

    /// The surface name of `kind`, or the fallback name for a value outside the eight kinds.
    std::string_view GetTerrainType() const { return NameOf(kind); }
    static std::string_view NameOf(SurfaceKind kind);
    static std::string_view NameOf(int kind);

    /// An avatar that starts touching this ground takes its surface name.
    void on_collision_enter(const engine::Collision& c) override;
};
