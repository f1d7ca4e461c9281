#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "game/state/store_keys.h"

namespace {

using e2e::Game;

/// The transcript's lines that start (after their times) with `head`, from the first line
/// holding `from` on.
std::vector<std::string> Lines(const e2e::Run& r, const std::string& head, const std::string& from = "") {
    std::vector<std::string> found;
    std::istringstream lines(r.out);
    bool on = from.empty();
    for (std::string line; std::getline(lines, line);) {
        const std::string text = line.size() > 11 ? line.substr(11) : line;
        on = on || text.find(from) != std::string::npos;
        if (on && text.rfind(head, 0) == 0) found.push_back(text);
    }
    return found;
}

// The avatar screen gives the avatar the second hair and a navy top and keeps the look; the race
// that follows builds the avatar in it and shows the four opponents' drawn looks.
TEST(AvatarLook, TheAvatarScreensLookIsTheLookTheRaceBuilds) {
    Game g;
    const e2e::Run r = g.Play("avatar_look.script");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.Says("panel: Avatar")) << r.out;
    const std::string look =
        "avatar look: body type 1, hair 2 (brown), eyes +0, skin fair, top navy, bottom navy, shoes white, extra white";
    // Told as the screen opens on the first look and as it changes it, then when the world builds
    // the avatar.
    const auto told = Lines(r, "avatar look:");
    ASSERT_EQ(told.size(), 4u) << r.out;
    EXPECT_EQ(told[0], "avatar look: body type 1, hair 1 (brown), eyes +0, skin fair, top red, bottom navy, shoes white, extra white");
    EXPECT_EQ(Lines(r, "avatar look:", "scene loaded: World"), std::vector<std::string>{look}) << r.out;
    const auto opponents = Lines(r, "opponent look:", "intro:");
    ASSERT_EQ(opponents.size(), 4u) << r.out;
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(opponents[static_cast<std::size_t>(slot - 1)].rfind("opponent look: Character " + std::to_string(slot) + ": body type ", 0), 0u);
    EXPECT_TRUE(r.Says("results board:")) << r.out;
    EXPECT_EQ(g.StoredInt(std::string(StoreKeys::hairType)), 1);
    EXPECT_EQ(g.StoredInt(std::string(StoreKeys::topColorIndex)), 1);

    // A later run of the game finds the look kept.
    const e2e::Run again = g.Play("race_from_menu.script");
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(Lines(again, "avatar look:"), std::vector<std::string>{look}) << again.out;
}

}  // namespace
