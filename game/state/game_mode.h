#pragma once
// The game modes: the number in GameState::gameMode that the whole game branches on.

struct GameMode {
    static constexpr int Unset = 0;
    static constexpr int FreeRoam = 1;
    static constexpr int RingFlight = 2;
    static constexpr int ObstacleRace = 3;
    static constexpr int Race = 4;
    static constexpr int CheckpointRace = 5;
    static constexpr int JumpDuel = 6;
    static constexpr int CrouchDuel = 7;
    static constexpr int CrouchDuelB = 8;
    static constexpr int JumpDuelB = 9;
    static constexpr int SitupDuel = 10;
    static constexpr int RingFlightB = 11;
    static constexpr int PlatformStages = 12;
    static constexpr int JumpDuckCourse = 13;
    static constexpr int PlatformChallenge = 14;
    static constexpr int PyramidCourse = 15;
    static constexpr int PendulumChallenge = 16;
    static constexpr int FreeFlight = 17;
    static constexpr int ObstacleRaceReversed = 19;
    static constexpr int RaceReversed = 20;
    static constexpr int CheckpointRaceReversed = 21;
    static constexpr int count = 22;

    /// True when bit `mode` of `mask` is set; a mode outside 0..31 is in no mask.
    static constexpr bool InMask(int mode, unsigned mask) {
        return mode >= 0 && mode < 32 && ((mask >> mode) & 1u) != 0;
    }
    /// The modes flown as the bird.
    static constexpr bool IsBirdMode(int mode) {
        return mode == RingFlight || mode == RingFlightB || mode == FreeFlight;
    }
    /// The area part of the keys and threshold columns of an event: the stage in
    /// PlatformStages, the area in every other mode.
    static constexpr int AreaOrStage(int mode, int area, int stage) {
        return mode == PlatformStages ? stage : area;
    }
    /// The area a challenge (modes 12..16) is played in; -1 for a mode that is no challenge.
    static constexpr int ChallengeArea(int mode) {
        constexpr int areas[] = {1, 3, 6, 4, 2};
        return mode >= PlatformStages && mode <= PendulumChallenge ? areas[mode - PlatformStages] : -1;
    }
};
