#pragma once
// The characters' looks for the transcript: the avatar's look when its build in the world
// dresses it, as the avatar screen opens and each time it changes while that screen is open,
// and the looks of an event's characters as its intro shows them (once for each look they were
// drawn, so a look drawn while the intro stands is told when it is done).

#include <array>
#include <string>
#include <vector>

#include "app/transcript_line.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class World;
}
class CharacterCombiner;
class CharacterCustomizer;

namespace app {

/// "avatar look: body type 1, hair 2 (brown), eyes +3, skin tan, top navy, ..." (numbered from
/// 1, as a player counts).
Line AvatarLookLine(const CharacterCustomizer& look);
/// "opponent look: Character 2: body type 2 (strong), head 1, hair style 3 (red), ...".
Line OpponentLookLine(const CharacterCombiner& character);

class LookWatch {
public:
    /// A new scene: everything in it is new.
    void reset();
    void after_frame(engine::World& world, const Say& say);

private:
    struct Built {
        engine::Ref<CharacterCombiner> character;
        int builds = 0;
        /// The build whose look was told as an opponent's.
        int told = 0;
    };
    /// What a look shows, compared each frame (its line is made only when it changes).
    struct Shown {
        int body = 0, hair = 0;
        float eyes = 0.0f;
        std::array<engine::Color, 6> colors{};
        bool operator==(const Shown&) const = default;
    };
    static Shown Of(const CharacterCustomizer& look);
    struct Dressed {
        engine::Ref<CharacterCustomizer> look;
        Shown told;
    };
    /// The scene's characters are found once: a scene makes them all as it loads.
    void find(engine::World& world);

    bool found_ = false;
    engine::Ref<engine::Object> intro_, avatarPanel_;
    bool introShown_ = false;
    bool screenShown_ = false;
    std::vector<Built> built_;
    /// The customisers that no build dresses (the avatar screen's).
    std::vector<Dressed> dressed_;
};

}  // namespace app
